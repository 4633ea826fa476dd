/*
 * Drives which panels are on screen in a location through a small state machine. Build creates the
 * states once, gives them the shared environment and wires the transitions between them. The start
 * state prepares controls, navigation and camera and then moves on by itself to the main loop,
 * from which battle, metagame and empty states are reached. The main loop and battle states fill
 * uiElements on entry, open those panels, and close them on exit.
 */
#include "Gameplay/Location/UI/LocationUiFlow.h"

#include <stdexcept>

#include "Core/UI/UIElement.h"
#include "Engine/Debug.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"

namespace Gameplay::Location::UI {

using CharacterControl::ControllerPanelState;

// Throws instead of returning null, so a state must have received its environment from Build
// before it is entered.
ILocationUiEnvironment& LocationUiStateBase::Environment() const {
    if (!_environment) throw std::logic_error("Location screen state without an environment");
    return *_environment;
}

Tasks::Task<void> StartLocationState::OnEnter(Tasks::CancellationToken token) {
    co_await LocationUiStateBase::OnEnter(token);
    // The base step is awaited first, and cancellation may arrive meanwhile; a cancelled entry
    // leaves panels and camera untouched. The other states repeat this check.
    if (token.IsCancellationRequested()) co_return;
    if (auto* controls = Environment().InitCharacterControllerPanel())
        controls->SetupController(ControllerPanelState::Disabled);
    if (auto* navigation = Environment().InitNavigationPanel()) {
        navigation->SetInteractable(false);
        navigation->Hide();
    }
    Environment().EnableGameplayCamera();
    // Comes last, so controls, navigation and camera are set before the main loop takes over. This
    // is the one key the start state has a transition for.
    RequestTransition(LocationUiFlow::ToMainLoopTransitionKey);
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& MainLoopState::PanelIds() {
    static const std::vector<std::string> ids = {"InteractPanel", "SensePanel",      "BuildingPanel",
                                                 "ChatPanel",     "PlayerInfoPanel", "MissionsPanel",
                                                 "EncounterPanel"};
    return ids;
}

Tasks::Task<void> MainLoopState::OnEnter(Tasks::CancellationToken token) {
    co_await LocationUiStateBase::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    auto* controls = Environment().CharacterControllerPanel();
    if (controls) controls->SetupController(ControllerPanelState::LookAndMove);
    if (auto* navigation = Environment().NavigationPanel()) {
        navigation->Show();
        navigation->SetInteractable(true);
    }
    // The list is built aside and replaces the old one, so entering again does not pile up
    // duplicates. It holds one entry per id, seven in all, and an eighth for the controls when
    // that panel exists, so they open and close with the rest.
    std::vector<Engine::Ref<Core::UI::UIElement>> elements;
    for (const auto& id : PanelIds()) elements.emplace_back(Environment().GetUiElement(id));
    if (controls) elements.emplace_back(controls);
    uiElements = std::move(elements);
    OpenPanels();
}

Tasks::Task<void> MainLoopState::OnExit(Tasks::CancellationToken token) {
    co_await LocationUiStateBase::OnExit(token);
    // A cancelled exit returns before ClosePanels, so the panels are not closed by this state.
    if (token.IsCancellationRequested()) co_return;
    ClosePanels();
}

Tasks::Task<void> NewBattleState::OnEnter(Tasks::CancellationToken token) {
    co_await LocationUiStateBase::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* navigation = Environment().NavigationPanel()) navigation->Hide();
    // Stays null for BattleKind::None: navigation is still hidden, but the list ends up empty and
    // no battle panel is opened.
    const char* id = nullptr;
    switch (Environment().CurrentBattleKind()) {
        case ILocationUiEnvironment::BattleKind::Pvp:
            id = PvpBattleUiId;
            break;
        case ILocationUiEnvironment::BattleKind::Dungeon:
            id = DungeonBattleUiId;
            break;
        case ILocationUiEnvironment::BattleKind::Regular:
            id = BattleUiId;
            break;
        case ILocationUiEnvironment::BattleKind::None:
            break;
    }
    // The same state object serves every battle, so the previous battle's screen must go before
    // the new one is added.
    uiElements.clear();
    if (id) uiElements.emplace_back(Environment().GetUiElement(id));
    OpenPanels();
}

Tasks::Task<void> NewBattleState::OnExit(Tasks::CancellationToken token) {
    co_await LocationUiStateBase::OnExit(token);
    if (token.IsCancellationRequested()) co_return;
    ClosePanels();
    // Undoes the Hide of OnEnter, once the battle panels are closed.
    if (auto* navigation = Environment().InitNavigationPanel()) navigation->Show();
}

LocationUiFlow::LocationUiFlow(bool startOnEmptyState, std::shared_ptr<ILocationUiEnvironment> environment,
                               Tasks::CancellationToken token)
    : BaseFlow(std::move(token)), _environment(std::move(environment)) {
    // Runs after _environment is stored, because Build passes it to the states.
    Build(startOnEmptyState);
}

void LocationUiFlow::Build(bool startOnEmptyState) {
    Engine::Debug::Log("LocationUiFlow Build");
    _start = CreateState<StartLocationState>();
    _mainLoop = CreateState<MainLoopState>();
    _battle = CreateState<NewBattleState>();
    _metagame = CreateState<MetagameState>();
    _empty = CreateState<EmptyLocationState>();
    // The cast is unchecked, so each state created above must derive from LocationUiStateBase.
    for (const auto& state : AllStates())
        std::static_pointer_cast<LocationUiStateBase>(state)->SetEnvironment(_environment);

    _start->AddTransition(ToMainLoopTransitionKey, _mainLoop);

    // The main loop may transition to itself, as may the empty state below. Battle and metagame
    // lead only to the main loop or empty, so going from metagame to battle takes two steps.
    _mainLoop->AddTransition(ToMainLoopTransitionKey, _mainLoop);
    _mainLoop->AddTransition(ToNewBattleTransitionKey, _battle);
    _mainLoop->AddTransition(ToMetagameTransitionKey, _metagame);
    _mainLoop->AddTransition(ToEmptyTransitionKey, _empty);

    _battle->AddTransition(ToMainLoopTransitionKey, _mainLoop);
    _battle->AddTransition(ToEmptyTransitionKey, _empty);

    _metagame->AddTransition(ToMainLoopTransitionKey, _mainLoop);
    _metagame->AddTransition(ToEmptyTransitionKey, _empty);

    _empty->AddTransition(ToNewBattleTransitionKey, _battle);
    _empty->AddTransition(ToMainLoopTransitionKey, _mainLoop);
    _empty->AddTransition(ToEmptyTransitionKey, _empty);

    if (startOnEmptyState)
        SetEntryState(_empty);
    else
        SetEntryState(_start);
}

bool LocationUiFlow::IsInMainLoop() const {
    // Compares state objects, not keys; false while there is no current state.
    return CurrentState() && CurrentState() == std::static_pointer_cast<Core::Flow::FlowState>(_mainLoop);
}

}  // namespace Gameplay::Location::UI
