/*
 * Connects the location logic to the running app: the location manager, quests, unions, daily
 * check-in, the UI and saving. TryOpenQuestComplete claims rewards and queues at most one quest
 * popup per call, remembering it in _questPopup. IsQuestPopupPending follows that popup until it
 * has been shown and is gone, and then drops the record. While it is pending, or the location's
 * own completion is, CheckLocationAutocomplete does not ask the manager. RefreshInputBlockedByUI
 * has to run regularly, because it also polls the popup.
 */
#include "Gameplay/Location/AppLocationControllerEnvironment.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationConstants.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location {

namespace {

// Without a UI manager or an element of that id, the screen counts as not shown.
bool ShownByScreenManager(const std::string& screenId) {
    auto ui = Core::App::UIManager();
    auto* element = ui ? ui->GetUiElement<Core::UI::UIElement>(screenId, false) : nullptr;
    return element && element->IsVisible();
}

// The callback holds the flag weakly, so it may outlive the popup record: once _questPopup is
// reset or replaced, a late call does nothing.
std::function<void()> ShownFlag(const std::shared_ptr<bool>& shown) {
    return [weak = std::weak_ptr<bool>(shown)] {
        if (auto flag = weak.lock()) *flag = true;
    };
}

}  // namespace

// The manager is required, as methods use it without a test. Unions, check-in and the quest
// members may be null, and an empty screenShown falls back to asking the UI manager.
AppLocationControllerEnvironment::AppLocationControllerEnvironment(
    std::shared_ptr<Location::LocationManager> manager, Quests quests, ScreenShown screenShown,
    std::shared_ptr<Unions::IUnionManager> unions,
    std::shared_ptr<DailyCheckIn::IDailyCheckInService> dailyCheckIn)
    : _manager(std::move(manager)),
      _quests(std::move(quests)),
      _screenShown(screenShown ? std::move(screenShown) : ScreenShown(&ShownByScreenManager)),
      _unions(std::move(unions)),
      _dailyCheckIn(std::move(dailyCheckIn)) {}

bool AppLocationControllerEnvironment::TryShowShareBloodPopup() {
    auto* blood = _unions ? _unions->ShareBlood() : nullptr;
    return blood && blood->TryShowPopupIfAvailable();
}

void AppLocationControllerEnvironment::TryShowDailyCheckIn() {
    if (_dailyCheckIn) (void)_dailyCheckIn->TryShowDailyCheckIn();
}

bool AppLocationControllerEnvironment::RefreshInputBlockedByUI() {
    // Asked every frame, also while the popup blocks the checks: a queued quest popup is seen here.
    (void)IsQuestPopupPending();
    auto ui = Core::App::UIManager();
    if (!ui) return false;
    // Refreshed first, so the answer below is this call's state and not that of an earlier one.
    ui->RefreshBlockedByUI();
    return ui->IsInputBlockedByUI();
}

// Returns true once a popup is queued; quests further down the list wait for a later call. False
// means no popup, though rewards may still have been claimed on the way.
bool AppLocationControllerEnvironment::TryOpenQuestComplete() {
    std::string locationId;
    for (const auto& quest : _manager->CurrentLocationMissions(locationId, false)) {
        if (!quest.HasReward || _manager->IsQuestCompletedShown(quest.ID) || quest.RewardTaken) continue;
        // A quest without missions counts only when completed. One with two missions and one of
        // them done passes, so that mission's reward can be claimed below.
        if (quest.Missions.empty() && !quest.Completed) continue;
        if (!quest.IsVisible || !quest.IsQuest) {
            // A hidden quest is rewarded without a popup.
            _manager->TakeCompletedMissionReward(quest);
            continue;
        }
        const auto live = _quests.service ? _quests.service->GetQuest(quest.ID) : nullptr;
        if (live && _quests.screens && _quests.showMissionCompleted) {
            // Only a completed quest has a reward to claim: one whose missions are still open waits.
            if (!quest.Completed) continue;
            // The record must exist before queuing, because the callback is built from its shown
            // flag.
            _questPopup = QuestPopup{GameplayUIElements::MissionCompletedPopupView};
            _quests.screens->QueueMissionCompletedPopup(live, ShownFlag(_questPopup->shown));
            _quests.service->TakeQuestReward(quest.ID, false).Forget();
            return true;
        }
        _manager->TakeCompletedQuestMissions(quest);
        if (!live || !_quests.screens) continue;
        // The claims just started mark the missions' rewards taken at once.
        const auto& missions = live->Missions();
        // With one of three missions open, the quest is passed over without being marked as shown,
        // so a later call looks at it again. An empty list satisfies all_of, but only completed
        // quests get here without missions.
        if (!std::all_of(missions.begin(), missions.end(),
                         [](const auto& mission) { return mission->Completed() && mission->RewardTaken(); }))
            continue;
        _questPopup = QuestPopup{GameplayUIElements::QuestCompletedPopupView};
        _quests.screens->QueueQuestCompletedPopup(live, ShownFlag(_questPopup->shown));
        _quests.service->TakeQuestReward(quest.ID, false).Forget();
        // Makes the check at the top of the loop skip this quest from now on, even while the
        // reward claim is still running.
        _manager->AddShownQuestCompleted(quest.ID);
        return true;
    }
    return false;
}

bool AppLocationControllerEnvironment::IsCompletionPending() const {
    const auto& config = _manager->CurrentLocationConfig();
    if (!config) return false;
    if (_manager->IsFinishing(config->id)) return true;
    // A location without a complete screen is pending only while the manager is finishing it.
    return !config->locationCompleteScreenId.empty() && _screenShown(config->locationCompleteScreenId);
}

// Changes state as well as answering: it notes that the popup was seen and drops the record at the
// end.
bool AppLocationControllerEnvironment::IsQuestPopupPending() {
    if (!_questPopup) return false;
    if (_screenShown(_questPopup->screenId)) {
        _questPopup->seen = true;
        return true;
    }
    // Queued behind other popups until it is seen; answered once it went.
    if (!_questPopup->seen && !*_questPopup->shown) return true;
    // Reached when the popup was seen earlier and is no longer visible, or when it opened and
    // closed between two polls: then seen is false, but the callback has set shown.
    _questPopup.reset();
    return false;
}

bool AppLocationControllerEnvironment::CheckLocationAutocomplete() {
    // Asking again would open the complete popup once more over the one the player has not answered; a
    // quest popup not answered yet comes first.
    if (IsCompletionPending() || IsQuestPopupPending()) return true;
    return _manager->CheckLocationAutocomplete();
}

bool AppLocationControllerEnvironment::CheckCurrentLocationExpired() {
    return _manager->CheckCurrentLocationExpired();
}

// Leaves saveData untouched unless there is a session with a player character and the player's
// actor has an object.
void AppLocationControllerEnvironment::SaveLocationState(Saving::Data::LocationSaveData& saveData,
                                                         const Core::Effects::IEffectsController* effects) {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!services || !services->PlayerCharacter()) return;
    auto* player =
        ::Gameplay::GameplayFlow::GetGameplayService<::Core::Gameplay::ActorSystem::IActorManager>()
            ->GetPlayerActor();
    auto* object = player ? player->ActorObject() : nullptr;
    if (!object) return;
    // Starts from defaults: state stays as it is when the actor has no current state, and so do
    // the configured values without a configuration. Of the rotations only the y angle is kept.
    Saving::Data::ActorSaveData::Reading reading;
    reading.id = player->Id();
    reading.position = object->GetTransform()->Position();
    reading.rotationY = object->GetTransform()->EulerAngles().y;
    if (const auto* state = player->States().Current())
        reading.state = static_cast<std::int32_t>(state->Id());
    if (const auto& configuration = player->Configuration()) {
        reading.configuredPosition = configuration->Position();
        reading.configuredRotationY = configuration->Rotation().y;
    }
    saveData.Refresh(*::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Player::PlayerInfo>(),
                     services->PlayerCamera(), reading, effects);
}

}  // namespace Gameplay::Location
