/*
 * Serves the world map by forwarding its questions and requests to the session's services. Only
 * the player model is held directly; the others are reached through getters called at each use, so
 * a service created after this object is picked up without rewiring. A missing getter or a null
 * service turns a query into false and a popup request into no action, while requesting scenario
 * locations throws instead. A tutorial takes two steps: the maker turns its id into an action, and
 * the tutorial manager then receives both.
 */
#include "Gameplay/GameplayFlow/AppMapServiceEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorials.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Lobby::Map {

namespace {

// The action lives in the frame for as long as it plays.
template <class Action>
Tasks::Task<void> Play(std::shared_ptr<Action> action) {
    co_await action->PlayTutorial({});
}

template <class Action>
AppMapServiceEnvironment::TutorialAction PanelAction() {
    // The action is built when the returned function is called, not when the id is looked up, so
    // each run gets a fresh action and the UI manager that App holds at that moment.
    return [] { return Play(std::make_shared<Action>(Core::App::UIManager())); };
}

}  // namespace

AppMapServiceEnvironment::TutorialActionMaker MapTutorialActions(
    AppMapServiceEnvironment::Later<Location::Dialog::IDialogManager> dialogManager) {
    // The getter is captured rather than the dialog manager itself, so the manager is asked for
    // only when the dialog tutorial plays. With an empty getter the action is built with a null
    // manager.
    return [dialogManager =
                std::move(dialogManager)](const std::string& id) -> AppMapServiceEnvironment::TutorialAction {
        using namespace Tutorials;
        if (id == "map_popup")
            return [dialogManager] {
                return Play(std::make_shared<ShowMapPopupDialogTutorialAction>(dialogManager ? dialogManager()
                                                                                             : nullptr));
            };
        if (id == "tutor_first_location_available") return PanelAction<ShowAvailableLocationTutorialAction>();
        if (id == "tutor_first_location_completed") return PanelAction<ShowCompletedLocationTutorialAction>();
        if (id == "tutor_basilica_unlocked") return PanelAction<ShowBasilicaUnlockedTutorialAction>();
        if (id == "tutor_coven_unlocked") return PanelAction<ShowCovenUnlockedTutorialAction>();
        if (id == "tutor_arena_unlocked") return PanelAction<ShowArenaUnlockedTutorialAction>();
        if (id == "tutor_dungeons_unlocked") return PanelAction<ShowDungeonsUnlockedTutorialAction>();
        if (id == "tutor_lair_unlocked") return PanelAction<ShowLairUnlockedTutorialAction>();
        if (id == "tutor_events_unlocked") return PanelAction<ShowEventsUnlockedTutorialAction>();
        // Ids are compared whole, so this one is not caught by the "tutor_events_unlocked" test
        // above although both begin alike.
        if (id == "tutor_events_locked_unlocked") return PanelAction<ShowEventsLockedTutorialAction>();
        // An id that matches none of the tests yields an empty std::function, which
        // TryShowTutorialAction checks for before it hands an action on.
        return nullptr;
    };
}

AppMapServiceEnvironment::AppMapServiceEnvironment(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                   Later<Location::LocationManager> locationManager,
                                                   Later<Tutorial::ITutorialManager> tutorialManager,
                                                   Later<Online::OnlineRoomsManager> onlineRooms,
                                                   TutorialActionMaker tutorialActions,
                                                   Later<Unions::IUnionManager> unions)
    : _playerInfo(std::move(playerInfo)),
      _locationManager(std::move(locationManager)),
      _tutorialManager(std::move(tutorialManager)),
      _onlineRooms(std::move(onlineRooms)),
      _tutorialActions(std::move(tutorialActions)),
      _unions(std::move(unions)) {
    // The check reads the member because the parameter of the same role has already been moved
    // from. IsLocationCompleted relies on it and dereferences the model without a test.
    if (!_playerInfo) throw std::invalid_argument("AppMapServiceEnvironment without a player model");
}

bool AppMapServiceEnvironment::IsOnlineRoomsAvailable() {
    // Two things can be missing: the getter, whose call would throw std::bad_function_call if it
    // were empty, and the service it returns.
    const auto rooms = _onlineRooms ? _onlineRooms() : nullptr;
    return rooms && rooms->IsAvailable();
}

bool AppMapServiceEnvironment::IsUnionsAvailable() {
    const auto unions = _unions ? _unions() : nullptr;
    return unions && unions->IsAvailable();
}

void AppMapServiceEnvironment::OpenUnionsPopup() {
    if (const auto unions = _unions ? _unions() : nullptr)
        unions->OpenUnionsPopup(Unions::UnionState::Active, 0);
}

void AppMapServiceEnvironment::OpenPvpHistory() {
    // The task is not awaited, so the caller gets control back without learning when or how the
    // opening ended.
    if (const auto rooms = _onlineRooms ? _onlineRooms() : nullptr) rooms->OpenPvpHistoryAsync().Forget();
}

bool AppMapServiceEnvironment::IsLocationCompleted(const std::string& locationId) {
    return _playerInfo->CompleteLocations.Contains(locationId);
}

Tasks::Task<void> AppMapServiceEnvironment::RequestScenarioLocationsAsync() {
    // The local pointer lives in the coroutine frame and so keeps the location manager alive while
    // the request is suspended.
    const auto locations = _locationManager ? _locationManager() : nullptr;
    if (!locations) throw std::logic_error("AppMapServiceEnvironment: the session has no location manager");
    co_await locations->RequestScenarioLocationsAsync();
}

Tasks::Task<bool> AppMapServiceEnvironment::TryShowTutorialAction(const std::string& tutorialId, bool force) {
    const auto tutorials = _tutorialManager ? _tutorialManager() : nullptr;
    // Leaves before the maker is asked, so no action is created when nothing could run it.
    if (!tutorials) co_return false;
    TutorialAction action = _tutorialActions ? _tutorialActions(tutorialId) : nullptr;
    // A tutorial without an action of its own ends at once.
    if (!action) action = []() -> Tasks::Task<void> { co_return; };
    co_return co_await tutorials->TryShowTutorialAction(tutorialId, std::move(action), force);
}

}  // namespace Gameplay::Lobby::Map
