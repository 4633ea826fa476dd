#pragma once

// The daily check-in screens: the check-in popup ("DailyCheckInPopupView") with the strip of reward cards
// and the progress line, which closes itself when the period ends, and the reward popup
// ("DailyRewardPopupView") that takes the one reward plainly, doubled by an ad, or doubled for VIP.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::DailyCheckIn::UI {

class DailyCheckInPopupView;
class DailyRewardPopupView;

class DailyCheckInPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<DailyCheckInPopupView, DailyCheckInPopupViewModel> {
public:
    // The current reward follows from the service's last taken index and missed periods; the opening
    // period is read on the device clock, which only times the automatic closing.
    DailyCheckInPopupViewModel(std::shared_ptr<IDailyCheckInService> service, Callback closeCallback);

    const std::shared_ptr<IDailyCheckInService>& DailyCheckInService() const { return _service; }
    const std::vector<std::shared_ptr<DailyCheckInReward>>& DailyCheckInRewards() const {
        return _service->GetRewards();
    }
    std::int32_t CurrentRewardIndex() const { return _currentRewardIndex; }
    bool WasReset() const { return _wasReset; }
    const std::shared_ptr<DailyCheckInReward>& CurrentReward() const { return _currentReward; }
    // The end of the opening period minus the device's UTC now.
    Wire::TimeSpan GetTimeUntilPeriodExpiration() const;
    // Closes this popup and shows "DailyRewardPopupView" for the current reward.
    void ProcessClickGetButton();

private:
    std::shared_ptr<IDailyCheckInService> _service;
    std::int32_t _currentRewardIndex = 0;
    bool _wasReset = false;
    std::shared_ptr<DailyCheckInReward> _currentReward;
    std::int64_t _openedAtPeriod = 0;
};

class DailyRewardPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<DailyRewardPopupView, DailyRewardPopupViewModel>,
      public std::enable_shared_from_this<DailyRewardPopupViewModel> {
public:
    DailyRewardPopupViewModel(std::shared_ptr<DailyCheckIn::DailyCheckInReward> reward,
                              std::shared_ptr<IDailyCheckInService> service, Callback closeCallback);

    const std::shared_ptr<DailyCheckIn::DailyCheckInReward>& DailyCheckInReward() const { return _reward; }
    const std::shared_ptr<IDailyCheckInService>& DailyCheckInService() const { return _service; }
    // True while a take runs and after one succeeded: the buttons do nothing meanwhile.
    bool RewardTaken() const { return _rewardTaken; }
    // Take without an ad (a VIP player still gets the doubled reward) / with an ad.
    void ProcessClickGetButton();
    void ProcessClickGetX2Button();
    // A granted take closes the popup; a refused one (NotAllowed) closes it too; any other outcome leaves
    // it open with the buttons live again. A failure other than the server's is passed on.
    Tasks::Task<void> TakeReward(bool watchAd);

private:
    std::shared_ptr<DailyCheckIn::DailyCheckInReward> _reward;
    std::shared_ptr<IDailyCheckInService> _service;
    bool _rewardTaken = false;
};

// One reward card of the strip or of the reward popup: the reward's visual (the card template of its
// visual in the container, always the plain amount), the count and the brightness.
class DailyRewardCardDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Transform> _rewardContainer;
    float _brightnessCollected = 0.3f;

    void SetEnvironment(std::shared_ptr<Shop::UI::IGiftCardEnvironment> environment) {
        _environment = std::move(environment);
    }
    void Draw(const DailyCheckIn::DailyCheckInReward& reward);
    // The reward visual made by the last draw; nullptr without one.
    Engine::GameObject* InstantiatedObject() const { return _card.Object(); }
    Shop::UI::RewardVisualDataDrawer* InstantiatedDrawer() const { return _card.Drawer(); }
    void SetCollected(bool isCollected) { _brightness = isCollected ? _brightnessCollected : 1.0f; }
    float Brightness() const { return _brightness; }

private:
    float _brightness = 1.0f;
    std::shared_ptr<Shop::UI::IGiftCardEnvironment> _environment;
    Shop::UI::RewardCardInstance _card;
};

// A day mark of the progress line.
class DailyCheckInCheckpoint : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _inactiveVisual;
    Engine::Ref<Engine::GameObject> _activeVisual;
    Engine::Ref<Engine::Text> _dayLabel;

    // The day label takes index + 1; the active visual shows for a collected day.
    void Setup(std::int32_t index, bool isActive);
    // Default colours (true) or the not-active colour (false), as the colour changers would be set.
    void SetColors(bool active) { _showsNotActiveColor = !active; }
    const std::string& DayValue() const { return _dayValue; }
    bool ShowsNotActiveColor() const { return _showsNotActiveColor; }

private:
    std::string _dayValue;
    bool _showsNotActiveColor = false;
};

// The line under the cards: the background between the first and the last card, one checkpoint per card
// and one segment per collected step.
class DailyRewardsProgressLine : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _backgroundLine;
    Engine::Ref<Engine::Transform> _checkpointsContainer;
    Engine::Ref<Engine::Transform> _segmentsContainer;

    void Setup(std::int32_t currentRewardIndex, const std::vector<DailyRewardCardDrawer*>& cards);
    void ClearAll();
    const std::vector<Engine::Ref<DailyCheckInCheckpoint>>& SpawnedCheckpoints() const {
        return _spawnedCheckpoints;
    }
    const std::vector<Engine::Ref<Engine::RectTransform>>& SpawnedSegments() const {
        return _spawnedSegments;
    }

private:
    std::vector<Engine::Ref<DailyCheckInCheckpoint>> _spawnedCheckpoints;
    std::vector<Engine::Ref<Engine::RectTransform>> _spawnedSegments;
};

class DailyCheckInPopupView final
    : public Core::UI::ViewModel::BasePopupView<DailyCheckInPopupView, DailyCheckInPopupViewModel> {
public:
    static constexpr const char* ScreenId = "DailyCheckInPopupView";
    static constexpr double ResetPopupDisplayDuration = 5.0;

    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<DailyRewardsProgressLine> _progressLine;
    Engine::Ref<Engine::GameObject> _resetPopup;
    // The card spacing of the strip's layout (editor data).
    float _cardSpacing = 240.0f;
    // What the strip's cards make their reward visuals with.
    std::shared_ptr<Shop::UI::IGiftCardEnvironment> _cardEnvironment;

    const std::vector<DailyRewardCardDrawer*>& Cards() const { return _cards; }
    float LeftPadding() const { return _leftPadding; }

protected:
    void Draw(const std::shared_ptr<DailyCheckInPopupViewModel>& model) override;
    void OnShow() override;
    void AfterShow() override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PositionButton(std::int32_t currentIndex);
    void CenterOnReward(std::int32_t index);
    void StopBackgroundActivity();

    std::vector<DailyRewardCardDrawer*> _cards;
    float _leftPadding = 0.0f;
    std::shared_ptr<Tasks::CancellationTokenSource> _periodCheckCts;
};

class DailyRewardPopupView final
    : public Core::UI::ViewModel::BasePopupView<DailyRewardPopupView, DailyRewardPopupViewModel> {
public:
    static constexpr const char* ScreenId = "DailyRewardPopupView";

    Engine::Ref<DailyRewardCardDrawer> _dailyRewardCardDrawer;
    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::Button> _getX2Button;
    Engine::Ref<Engine::Button> _getX2VipButton;
    Engine::Ref<Engine::GameObject> _getContainer;
    Engine::Ref<Engine::GameObject> _getX2Container;
    Engine::Ref<Engine::GameObject> _getX2VipContainer;

protected:
    void Draw(const std::shared_ptr<DailyRewardPopupViewModel>& model) override;
    void OnSubscribe() override;
};

// The layouts of both popups, built in code on their prefab objects (see UI/uGUIManager/ViewPrefabs).
struct DailyCheckInLayouts {
    static void CheckInPopup(DailyCheckInPopupView& view);
    static void RewardPopup(DailyRewardPopupView& view);
};

}  // namespace Gameplay::DailyCheckIn::UI
