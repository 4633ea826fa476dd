#pragma once

// The popups shown when the player finishes a location or runs out of its time: the location's main
// missions, the time left, the rewards of the run, and a button to complete the location or a way out.
// Main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Location/TemporaryLocationState.h"
#include "Gameplay/Location/UI/MissionEntries.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/UIElements/UITimer.h"

namespace Gameplay::Location::UI {

class LocationCompletePopupView;
class LocationIncompletePopupView;

// What both popups show of a location run.
struct LocationPopupContents {
    using TimeSpan = std::chrono::milliseconds;

    std::vector<LocationQuestInfo> Missions;
    // The same missions as the list the mission drawer binds.
    std::shared_ptr<std::vector<std::shared_ptr<LocationQuestInfo>>> MissionList;
    std::vector<Items::InventoryItemPair> Rewards;
    TimeSpan Time{};

    // Collect-items missions first, the later ones before the earlier; the others keep their order.
    static void ReorderMissions(std::vector<LocationQuestInfo>& missions);
    static LocationPopupContents Make(std::vector<LocationQuestInfo> missions,
                                      const std::shared_ptr<LocationData::LocationScenario>& scenario,
                                      const std::shared_ptr<TemporaryLocationState>& temporaryState);
};

// The mission list of the popups: each quest drawn by the entry template of the kind of its condition.
class LocationIncompleteMissionsDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    struct MissionTypeDrawerPair {
        std::string MissionType;
        Engine::Ref<MissionEntry> MissionEntryPrefab;
        Engine::Ref<Engine::Transform> MissionEntryContainer;
    };

    std::vector<MissionTypeDrawerPair> missionTypeDrawerPairs;

    // The kind of the quest's condition; the kind of its missions' conditions when they all share the
    // first one's.
    static std::string MissionTypeOf(const LocationQuestInfo& quest);
    // The first pair of that kind (exact, case-sensitive) with a template; nullptr for the default one.
    const MissionTypeDrawerPair* PairFor(const LocationQuestInfo& quest) const;

    // The pair of the quest's kind, or the default template and container. std::bad_cast for an item that
    // is not a quest.
    const MissionTypeDrawerPair* DrawerForTarget(const Core::UI::Drawers::DrawerTarget& target) const;
    Core::UI::Drawers::UIDrawer<>* PrefabForTarget(const Core::UI::Drawers::DrawerTarget& target);
    Engine::Transform* ContainerForTarget(const Core::UI::Drawers::DrawerTarget& target) override;

protected:
    Core::UI::Drawers::UIDrawer<>* TemplateForTarget(const Core::UI::Drawers::DrawerTarget& target) override {
        return PrefabForTarget(target);
    }
};

class LocationCompletePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LocationCompletePopupView,
                                                     LocationCompletePopupViewModel> {
public:
    // The location id is not kept.
    LocationCompletePopupViewModel(const std::string& locationId,
                                   std::shared_ptr<LocationData::LocationScenario> scenario,
                                   std::shared_ptr<TemporaryLocationState> temporaryState,
                                   std::vector<LocationQuestInfo> missions, Callback completeCallback,
                                   Callback closeCallback);

    const std::vector<LocationQuestInfo>& Missions() const { return _contents.Missions; }
    const auto& MissionList() const { return _contents.MissionList; }
    const std::vector<Items::InventoryItemPair>& Rewards() const { return _contents.Rewards; }
    LocationPopupContents::TimeSpan Time() const { return _contents.Time; }

    // Runs the complete callback (once), drops the callbacks and hides the view.
    void ProcessClickComplete();
    void ClearCallbacks() override;

private:
    LocationPopupContents _contents;
    Callback _completeCallback;
};

class LocationIncompletePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LocationIncompletePopupView,
                                                     LocationIncompletePopupViewModel> {
public:
    LocationIncompletePopupViewModel(const std::string& locationId,
                                     std::shared_ptr<LocationData::LocationScenario> scenario,
                                     std::shared_ptr<TemporaryLocationState> temporaryState,
                                     std::vector<LocationQuestInfo> missions, Callback closeCallback,
                                     std::string titleText, std::string descriptionText,
                                     std::string buttonText);

    const std::vector<LocationQuestInfo>& Missions() const { return _contents.Missions; }
    const auto& MissionList() const { return _contents.MissionList; }
    const std::vector<Items::InventoryItemPair>& Rewards() const { return _contents.Rewards; }
    LocationPopupContents::TimeSpan Time() const { return _contents.Time; }
    const std::string TitleText;
    const std::string DescriptionText;
    const std::string ButtonText;

    // The end of the popup's timer: an event run opened with time left is replaced by the expiry popup.
    void OnTimeExpired();
    // The expiry check the end of the timer runs; the gameplay services' location manager's when unset.
    void SetExpiredCheck(std::function<void()> check) { _expiredCheck = std::move(check); }

private:
    LocationPopupContents _contents;
    std::shared_ptr<LocationData::LocationScenario> _scenario;
    std::function<void()> _expiredCheck;
};

// The reward counter of the complete popup of event locations: counts "+N" up over a short time.
class LocationEventCompleteAnimation : public Engine::Component {
public:
    static constexpr const char* ShowTrigger = "show";
    static constexpr const char* IsCalculatingBool = "isCalculating";
    static constexpr const char* IsCompleteBool = "isComplete";

    Engine::Ref<Engine::Animator> rewardIconAnimator;
    Engine::Ref<Core::Transition::TransitionsGroup> activeTimerTransition;
    Engine::Ref<Engine::Animator> bloodRewardAnimator;
    Engine::Ref<Engine::Text> bloodRewardText;
    float _calculatingRewardDuration = 0.85f;

    void ShowTimer();
    void HideTimer();
    void ShowCompleteAnimation();
    // Counts blood when there is at least 1, else glory.
    void SetRewardCount(std::int32_t bloodReward, std::int32_t gloryReward);

    bool IsCalculating() const { return _calculatingReward; }
    std::int32_t RewardCount() const { return _rewardCount; }

protected:
    void Update() override;

private:
    std::int32_t _rewardCount = 0;
    bool _calculatingReward = false;
    double _calculatingRewardStartTime = 0.0;
    double _calculatingRewardEndTime = 0.0;
};

class LocationCompletePopupView
    : public Core::UI::ViewModel::BasePopupView<LocationCompletePopupView, LocationCompletePopupViewModel> {
public:
    static constexpr const char* DefaultId = "LocationGeneralCompletePopupView";

    Engine::Ref<Engine::Button> createButton;
    Engine::Ref<LocationIncompleteMissionsDrawer> missions;
    Engine::Ref<::UI::UIElements::UITimer> activeTimer;
    Engine::Ref<Items::View::RewardsView> rewardsView;
    Engine::Ref<LocationEventCompleteAnimation> locationEventCompleteAnimation;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> blueprintCollectTarget;
    Engine::Ref<Core::Transition::TransitionsGroup> buttonsGroup;
    int animationStartDelayMilliseconds = 750;
    int showEntryDelayMilliseconds = 500;
    int blueprintShowDelayMilliseconds = 200;
    int blueprintAfterShowDelayMilliseconds = 1000;

    void ProcessClickComplete();

protected:
    void Draw(const std::shared_ptr<LocationCompletePopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Tasks::Task<void> AnimateAsync(std::shared_ptr<LocationCompletePopupViewModel> model,
                                   Tasks::CancellationToken token);
    void AnimateComplete(const LocationCompletePopupViewModel& model);

    Engine::Action<> _complete{[this] { ProcessClickComplete(); }};
    std::shared_ptr<Engine::Subscription> _itemsCollected;
};

class LocationIncompletePopupView
    : public Core::UI::ViewModel::BasePopupView<LocationIncompletePopupView,
                                                LocationIncompletePopupViewModel> {
public:
    static constexpr const char* DefaultId = "LocationGeneralIncompletePopupView";
    static constexpr const char* ShowBool = "Show";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<LocationIncompleteMissionsDrawer> missions;
    Engine::Ref<::UI::UIElements::UITimer> activeTimer;
    Engine::Ref<Items::View::RewardsView> rewardsView;
    Engine::Ref<Core::Transition::TransitionsGroup> buttonsGroup;
    Engine::Ref<Engine::Localize> titleText;
    Engine::Ref<Engine::Localize> descriptionText;
    Engine::Ref<Engine::Localize> buttonText;
    int showEntryDelayMilliseconds = 500;
    int blueprintShowDelayMilliseconds = 200;

protected:
    void Draw(const std::shared_ptr<LocationIncompletePopupViewModel>& model) override;
    void OnShow() override;
    void OnHide() override;

private:
    Tasks::Task<void> AnimateAsync(Tasks::CancellationToken token);
};

}  // namespace Gameplay::Location::UI
