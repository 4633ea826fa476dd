#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/UIState.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Location/UI/ILocationUiEnvironment.h"

namespace Gameplay::Location::UI {

// A state of the location's screen flow: the flow hands it the environment.
class LocationUiStateBase : public Core::Flow::UIState {
public:
    void SetEnvironment(std::shared_ptr<ILocationUiEnvironment> environment) {
        _environment = std::move(environment);
    }
    // The elements the state shows (filled on entry).
    const std::vector<Engine::Ref<Core::UI::UIElement>>& UiElements() const { return uiElements; }

protected:
    ILocationUiEnvironment& Environment() const;

private:
    std::shared_ptr<ILocationUiEnvironment> _environment;
};

// Sets the controls up switched off, the navigation bar hidden and the gameplay camera on, then moves on to
// the main loop.
class StartLocationState final : public LocationUiStateBase {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

// Free movement with the location HUD panels.
class MainLoopState final : public LocationUiStateBase {
public:
    static const std::vector<std::string>& PanelIds();

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
};

// The battle HUD of the battle under way.
class NewBattleState final : public LocationUiStateBase {
public:
    static constexpr const char* PvpBattleUiId = "PvpNewBattleUI";
    static constexpr const char* DungeonBattleUiId = "DungeonsNewBattleUI";
    static constexpr const char* BattleUiId = "NewBattleUI";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
};

// No panels of its own.
class MetagameState final : public LocationUiStateBase {};
class EmptyLocationState final : public LocationUiStateBase {};

// The screen flow of a loaded location: start, main loop, battle, metagame and empty states. The location's
// frame step only counts time in the main loop. Hold it in a std::shared_ptr. Main thread.
class LocationUiFlow final : public Core::Flow::BaseFlow, public ILocationUiFlow {
public:
    static constexpr const char* ToMainLoopTransitionKey = "ToMainLoop";
    static constexpr const char* ToNewBattleTransitionKey = "ToNewBattle";
    static constexpr const char* ToMetagameTransitionKey = "ToMetagame";
    static constexpr const char* ToEmptyTransitionKey = "Empty";

    LocationUiFlow(bool startOnEmptyState, std::shared_ptr<ILocationUiEnvironment> environment,
                   Tasks::CancellationToken token);

    // Logs "LocationUiFlow Build", makes the five states and their transitions; the entry is the empty
    // state when startOnEmptyState, else the start state.
    void Build(bool startOnEmptyState);

    // Start the transition without awaiting it; a key the current state lacks fails in that task and the
    // flow stays where it was.
    void SwitchToMainLoop() { ExecuteTransition(ToMainLoopTransitionKey); }
    void SwitchToNewBattle() { ExecuteTransition(ToNewBattleTransitionKey); }
    void SwitchToMetagame() { ExecuteTransition(ToMetagameTransitionKey); }
    void SwitchToEmpty() { ExecuteTransition(ToEmptyTransitionKey); }

    // The current state is the main loop.
    bool IsInMainLoop() const override;
    void Stop() override { BaseFlow::Stop(); }

    const std::shared_ptr<StartLocationState>& Start() const { return _start; }
    const std::shared_ptr<MainLoopState>& MainLoop() const { return _mainLoop; }
    const std::shared_ptr<NewBattleState>& Battle() const { return _battle; }
    const std::shared_ptr<MetagameState>& Metagame() const { return _metagame; }
    const std::shared_ptr<EmptyLocationState>& Empty() const { return _empty; }

private:
    std::shared_ptr<ILocationUiEnvironment> _environment;
    std::shared_ptr<StartLocationState> _start;
    std::shared_ptr<MainLoopState> _mainLoop;
    std::shared_ptr<NewBattleState> _battle;
    std::shared_ptr<MetagameState> _metagame;
    std::shared_ptr<EmptyLocationState> _empty;
};

}  // namespace Gameplay::Location::UI
