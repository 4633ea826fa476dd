#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Location/ILocationControllerEnvironment.h"

namespace Gameplay::Progression::Quest {
class IQuestScreens;
class IQuestService;
}  // namespace Gameplay::Progression::Quest

namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::DailyCheckIn {
class IDailyCheckInService;
}

namespace Gameplay::Location {

class LocationManager;

// What the location's frame step asks of the running app: the screen manager's input block, the quest
// completion popups, the location manager's completion and expiry checks, the alliances' blood reminders, the
// daily check-in's offer, and the save record's refresh from the player character, its camera and the player
// actor. Main thread.
class AppLocationControllerEnvironment final : public ILocationControllerEnvironment {
public:
    // Whether the screen of that id is shown now.
    using ScreenShown = std::function<bool(const std::string& screenId)>;

    // The quests of the session and their completion popups.
    struct Quests {
        std::shared_ptr<Progression::Quest::IQuestService> service;  // none: no quest popup is due
        std::shared_ptr<Progression::Quest::IQuestScreens> screens;  // none: no quest popup is due
        // The gameplay module configuration's showMissionCompleted.
        bool showMissionCompleted = true;
    };

    // Empty screenShown: the app's screen manager is asked. Without alliances no blood reminder is due;
    // without a check-in service nothing is offered.
    AppLocationControllerEnvironment(
        std::shared_ptr<LocationManager> manager, Quests quests, ScreenShown screenShown = {},
        std::shared_ptr<Unions::IUnionManager> unions = nullptr,
        std::shared_ptr<DailyCheckIn::IDailyCheckInService> dailyCheckIn = nullptr);

    // False without a screen manager. Also notes whether the quest popup it queued has been shown.
    bool RefreshInputBlockedByUI() override;
    // The quests of the current location with a reward to take, in order: a hidden one is rewarded without
    // a popup; the first visible one, with showMissionCompleted, queues "MissionCompletedPopupView" when it
    // is completed; without it, its completed missions are rewarded and, once all are, it queues
    // "QuestCompletedPopupView" (once per session). A queued popup starts the quest's reward claim. Without
    // the quest service or its screens only the hidden quests' and the missions' rewards are taken.
    bool TryOpenQuestComplete() override;
    // Holds (true, nothing opened again) while the current location's completion is under way or a quest
    // completion popup it queued is waiting to be shown or is shown; otherwise the manager's check of every
    // stored location.
    bool CheckLocationAutocomplete() override;
    bool CheckCurrentLocationExpired() override;
    // Opens at most one blood reminder; true when it did.
    bool TryShowShareBloodPopup() override;
    // The check-in popup opens when a reward can be taken and its conditions hold.
    void TryShowDailyCheckIn() override;
    // Nothing without a player character or a player actor.
    void SaveLocationState(Saving::Data::LocationSaveData& saveData,
                           const Core::Effects::IEffectsController* effects) override;

    // The current location's complete popup is shown, or its finish has started in this run.
    bool IsCompletionPending() const;
    // The quest completion popup queued last is still queued or shown.
    bool IsQuestPopupPending();

private:
    std::shared_ptr<LocationManager> _manager;
    Quests _quests;
    ScreenShown _screenShown;
    std::shared_ptr<Unions::IUnionManager> _unions;
    std::shared_ptr<DailyCheckIn::IDailyCheckInService> _dailyCheckIn;
    struct QuestPopup {
        std::string screenId;
        bool seen = false;
        // Set by the screens once it is on screen: a popup answered between two polls was seen too.
        std::shared_ptr<bool> shown = std::make_shared<bool>(false);
    };
    std::optional<QuestPopup> _questPopup;
};

}  // namespace Gameplay::Location
