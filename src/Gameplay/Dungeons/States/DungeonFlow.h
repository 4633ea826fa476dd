#pragma once

#include <memory>
#include <string>

#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/FlowState.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Dungeons/States/IDungeonFlowEnvironment.h"

namespace Core::UI {
class IScreenOperations;
}

namespace Gameplay::Dungeons {

class DungeonService;

// What every dungeon state reaches: the service that owns the flow, the game and the screens.
struct DungeonStateContext {
    DungeonService* service = nullptr;
    std::shared_ptr<IDungeonFlowEnvironment> environment;
    std::shared_ptr<::Core::UI::IScreenOperations> screens;
};

// The resting state: a station battle may start.
class NotInDungeonState final : public ::Core::Flow::FlowState {};

// Unloads the location and loads the current station's battle scene.
class DungeonLoadingState final : public ::Core::Flow::FlowState {
public:
    static constexpr const char* LoadingLocationTextKey = "loading_location";

    void Bind(DungeonStateContext context) { _context = std::move(context); }
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    // The scene references of the location, the first single and the others additively one frame apart,
    // then its triggers.
    static Tasks::Task<void> LoadScene(const DungeonStateContext& context, std::string locationKey,
                                       Tasks::CancellationToken token);

private:
    DungeonStateContext _context;
};

// Plays the station's cinematic (not for a resumed battle) and runs the station battle to its end.
class DungeonBattleState final : public ::Core::Flow::FlowState {
public:
    void Bind(DungeonStateContext context) { _context = std::move(context); }
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // The count of enemies that ended with zero health, reported to the service; the saved battle is
    // dropped.
    void OnViewBattleSequenceFinished(const StationBattleResult& result);

private:
    Tasks::Task<void> ShowDungeonCinematic(Tasks::CancellationToken token);
    void FireEvent(int eventId);

    DungeonStateContext _context;
    DungeonClientConfig _dungeonConfig;
    std::shared_ptr<IDungeonCinematic> _playable;
};

// The nested state machine of a station battle: NotInDungeonState, DungeonLoadingState and
// DungeonBattleState, entered at NotInDungeonState. Runs on the service's lifetime token.
class DungeonFlow final : public ::Core::Flow::BaseFlow {
public:
    static constexpr const char* NotInDungeonTransition = "NotInDungeonTransition";
    static constexpr const char* DungeonLoadingTransition = "DungeonLoadingTransition";
    static constexpr const char* DungeonBattleTransition = "DungeonBattleTransition";

    DungeonFlow(DungeonStateContext context, Tasks::CancellationToken token);

    bool IsNotInDungeon() const;

private:
    void Build(const DungeonStateContext& context);
};

}  // namespace Gameplay::Dungeons
