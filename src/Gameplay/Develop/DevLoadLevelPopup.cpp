/*
 * Takes the tester to a chosen location, driven by one table of buttons that both the layout and
 * the click wiring walk. Layout must fill the button fields before Subscribe reads them. A press
 * looks up the view's current model and starts ProcessClickLoadLevel, which closes the popup,
 * travels through the environment and, for an online room, spawns the player there.
 */
#include "Gameplay/Develop/DevLoadLevelPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"
#include "Gameplay/Location/Configuration/LocationActorConfiguration.h"
#include "Gameplay/Location/LocationConstants.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Develop {

using Location::LocationConstants;

DevLoadLevelPopupViewModel::DevLoadLevelPopupViewModel(std::shared_ptr<IDevLoadLevelEnvironment> environment,
                                                       Engine::RandomSource* random)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _environment(std::move(environment)),
      _random(random ? random : &Engine::Random::Default()) {
    // The check reads the member because the parameter has already been moved from.
    if (!_environment) throw std::invalid_argument("DevLoadLevelPopupViewModel without an environment");
}

// The id is taken by value, so the coroutine keeps its own copy across the wait even if the click
// handler that passed it is gone by then.
Tasks::Task<void> DevLoadLevelPopupViewModel::ProcessClickLoadLevel(std::string locationId,
                                                                    bool isOnlineLocation) {
    // The popup is gone before the trip hides the screens; the model lives on in this task.
    auto environment = _environment;
    // Both members are copied to locals before the close, so the later steps read nothing from the
    // model.
    auto* random = _random;
    ProcessClickClose();
    // Being there already skips only the trip: pressing an online room while in it still goes on
    // to spawn the player below.
    if (locationId == environment->CurrentLocationId()) {
        environment->ClearLobbyTab();
    } else {
        co_await environment->TryMoveToLocationAsync(locationId, std::nullopt, LoadingLocalizationKey);
    }
    // An ordinary location is finished once the trip is done; the rest applies to online rooms
    // alone.
    if (!isOnlineLocation) co_return;

    // Read only after the trip, so that the points are those of the scene just arrived in. A null
    // list and an empty one are treated alike.
    const auto points = environment->SpawnPoints();
    if (!points || points->empty())
        throw std::runtime_error("DevLoadLevelPopupViewModel: the scene of " + locationId +
                                 " has no spawn point");
    // With 3 points the call is Range(0, 3) and the index must be 0, 1 or 2, so this relies on
    // Range excluding its upper bound. The check above keeps the range from being empty.
    const auto& point =
        (*points)[static_cast<std::size_t>(random->Range(0, static_cast<int>(points->size())))];
    environment->SpawnPlayer(std::make_shared<Location::Configuration::LocationActorConfiguration>(
        LocalPlayerStaticId, true, LocalPlayerStaticId, point.position, point.eulerAngles,
        Location::Configuration::StateNames::Main));
    // Set after the spawn and the same for both online rooms, whichever id was travelled to.
    environment->SetPlayerCurrentLocation(OnlineRoomsPlayerLocation);
}

// Built on the first call and shared from then on. Rows hold pointers to members rather than
// buttons, so one table serves any view instance. A new button needs a field in the view and a row
// here; without the row it is neither laid out nor wired. Only the coven and arena rows are marked
// online.
const std::vector<DevLoadLevelPopupView::LevelButton>& DevLoadLevelPopupView::LevelButtons() {
    using V = DevLoadLevelPopupView;
    using L = LocationConstants;
    static const std::vector<LevelButton> buttons{
        {&V::location01Button, "location01Button", L::FirstLocationKey, false},
        {&V::location02_00Button, "location02_00Button", L::SecondLocationKey_00, false},
        {&V::location02_01Button, "location02_01Button", L::SecondLocationKey_01, false},
        {&V::location03Button, "location03Button", L::ThirdLocationKey, false},
        {&V::location03CovenButton, "location03CovenButton", L::CovenLocationKey, true},
        {&V::location03ArenaButton, "location03ArenaButton", L::ArenaLocationKey, true},
        {&V::locationMainQuestClawedTraceButton, "locationMainQuestClawedTraceButton",
         L::MainQuestClawedTraceLocationKey, false},
        {&V::locationMainQuestAlleyCleanupButton, "locationMainQuestAlleyCleanupButton",
         L::MainQuestAlleyCleanupLocationKey, false},
        {&V::locationMainQuestGuardianButton, "locationMainQuestGuardianButton",
         L::MainQuestGuardianLocationKey, false},
        {&V::location04Button, "location04Button", L::MetroLocationKey, false},
        {&V::location06Button, "location06Button", L::LairLocationKey, false},
        {&V::locationTestButton, "locationTestButton", L::TestLocationKey, false},
        {&V::act1_scene0_Button, "act1_scene0_Button", L::Act1Scene0LocationKey, false},
        {&V::act1_scene1_Button, "act1_scene1_Button", L::Act1Scene1LocationKey, false},
        {&V::act1_scene2_Button, "act1_scene2_Button", L::Act1Scene2LocationKey, false},
        {&V::act1_scene3_var0_Button, "act1_scene3_var0_Button", L::Act1Scene3Var0LocationKey, false},
        {&V::act1_scene3_var1_Button, "act1_scene3_var1_Button", L::Act1Scene3Var1LocationKey, false},
        {&V::act1_scene4_Button, "act1_scene4_Button", L::Act1Scene4LocationKey, false},
        {&V::act1_scene5_Button, "act1_scene5_Button", L::Act1Scene5LocationKey, false},
    };
    return buttons;
}

void DevLoadLevelPopupView::Layout(DevLoadLevelPopupView& view) {
    using ::UI::uGUIManager::LayoutBuilders::Button;
    using ::UI::uGUIManager::LayoutBuilders::Under;
    // The dot binds tighter than the member-pointer operator, so level.button is read first and
    // then applied to the view.
    for (const auto& level : LevelButtons()) view.*level.button = Button(Under(view), level.name);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DevLoadLevelPopupView::Subscribe(const std::shared_ptr<DevLoadLevelPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    for (const auto& level : LevelButtons()) {
        // The handler copies the row's id and flag but asks for the model at press time, so a
        // press without a current model does nothing. The task is not awaited, and the press
        // returns without waiting for the trip.
        SubscribeButton((this->*level.button).Get(),
                        [this, id = std::string(level.locationId), online = level.isOnlineLocation] {
                            if (auto target = Target()) target->ProcessClickLoadLevel(id, online).Forget();
                        });
    }
}

}  // namespace Gameplay::Develop

#endif
