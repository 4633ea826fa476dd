#pragma once

// The result splashes of a location battle: "SplashEndWin" with the battle's reward, and "SplashEndLose",
// which tells the player what is left of their health and offers the ways on (replay the location,
// restore health with blood, the blood shop, or leave an event location for the lobby). The lose splash is
// also what the location shows when the player dies outside a battle. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::View::UI::Popups {

// What the splashes do in the game; the gameplay services implement it.
class IBattleSplashEnvironment {
public:
    virtual ~IBattleSplashEnvironment() = default;

    // Grants the rewards (notified, no healing, no equipment), not awaited.
    virtual void GiveReward(const std::vector<Items::InventoryItemPair>& rewards) = 0;
    // Announces them only.
    virtual void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& rewards) = 0;

    virtual std::uint32_t CurrentHealth() const = 0;
    virtual std::uint32_t MaxHealth() const = 0;
    virtual std::uint32_t HealthLimit() const = 0;
    // The current location has a scenario (an event location).
    virtual bool IsScenarioLocation() const = 0;
    // The player's "currency_blooddrop" count, and a handler of its changes (until the handle goes).
    virtual std::int32_t BloodDrops() const = 0;
    virtual Engine::Subscription OnBloodDropsChanged(std::function<void()> handler) = 0;
    // Replays the location from its checkpoint with its progress cleared, not awaited.
    virtual void ReplayLocation() = 0;
    // As much health as the blood allows, with its sound.
    virtual void RestoreHealth() = 0;
    // The shop on its blood category (button "OpenShop", window "SplashLosePopupView").
    virtual void OpenBloodShop() = 0;
    // The player's progress refreshed from the server, then the way to the lobby.
    virtual Tasks::Task<void> LeaveLocationAsync() = 0;
};

// The win splash's model, shared by the win splashes of every kind of battle.
template <class TView, class TViewModel>
class BaseSplashWinPopupViewModel : public ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel> {
public:
    using Callback = typename ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::Callback;

    // The popup base gets no close callback and the after-hide callback.
    BaseSplashWinPopupViewModel(Callback afterShowCallback, Callback afterHideCallback,
                                std::vector<Items::InventoryItemPair> rewards, bool giveRewardsOnClose,
                                std::shared_ptr<IBattleSplashEnvironment> environment)
        : ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>(nullptr, std::move(afterHideCallback)),
          _afterShowCallback(std::move(afterShowCallback)),
          _rewards(std::move(rewards)),
          _giveRewardsOnClose(giveRewardsOnClose),
          _environment(std::move(environment)) {}

    const std::vector<Items::InventoryItemPair>& Rewards() const { return _rewards; }
    bool GiveRewardsOnClose() const { return _giveRewardsOnClose; }

    // Then the after-show callback.
    void AfterShow() override {
        ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::AfterShow();
        if (_afterShowCallback) _afterShowCallback();
    }
    // Then the rewards, granted or announced.
    void OnHide() override {
        ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::OnHide();
        GetRewards();
    }
    void ClearCallbacks() override {
        ::Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::ClearCallbacks();
        _afterShowCallback = nullptr;
    }
    void GetRewards() {
        if (!_environment) return;
        if (_giveRewardsOnClose)
            _environment->GiveReward(_rewards);
        else
            _environment->ShowRewardNotification(_rewards);
    }

private:
    Callback _afterShowCallback;
    std::vector<Items::InventoryItemPair> _rewards;
    bool _giveRewardsOnClose;
    std::shared_ptr<IBattleSplashEnvironment> _environment;
};

class SplashWinPopupView;

class SplashWinPopupViewModel final
    : public BaseSplashWinPopupViewModel<SplashWinPopupView, SplashWinPopupViewModel> {
public:
    static constexpr const char* ViewId = "SplashEndWin";
    using BaseSplashWinPopupViewModel::BaseSplashWinPopupViewModel;
};

// The reward count-up of the win splash: "+N" from 0 to the reward's count over _calculatingRewardDuration.
class SplashWinAnimations : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _popupAnimator;
    Engine::Ref<Engine::Animator> _buttonAnimator;
    Engine::Ref<Engine::Animator> _rewardAnimator;
    float _calculatingRewardDuration = 0.85f;
    Engine::Ref<Engine::Text> _bloodText;

    void SetRewardCount(int count) { _rewardCount = count; }
    int RewardCount() const { return _rewardCount; }
    bool IsCalculating() const { return _calculatingReward; }
    void ShowClaws();
    void ShowButton();
    // Starts the count-up.
    void ShowReward();
    void HideButtonAndRewards();

protected:
    void Update() override;

private:
    void DrawCount(float now);

    bool _calculatingReward = false;
    float _calculatingRewardStartTime = 0.0f;
    float _calculatingRewardEndTime = 0.0f;
    int _rewardCount = 0;
};

// The win splash's view, shared like its model.
template <class TView, class TViewModel>
class BaseSplashWinPopupView : public ::Core::UI::ViewModel::BasePopupView<TView, TViewModel> {
public:
    Engine::Ref<SplashWinAnimations> splashWinAnimations;
    // The first reward, drawn as an item (name, icon, count).
    Engine::Ref<Items::View::InventoryItemPairDrawer> reward;

protected:
    // Only the first reward is shown and counted up to.
    void Draw(const std::shared_ptr<TViewModel>& model) override {
        const auto& rewards = model->Rewards();
        const bool any = !rewards.empty();
        if (auto* drawer = reward.Get())
            drawer->Bind(any ? std::make_shared<Items::InventoryItemPair>(rewards.front()) : nullptr);
        if (auto* animations = splashWinAnimations.Get())
            animations->SetRewardCount(any ? rewards.front().Count() : 0);
    }
    void AfterShow() override {
        // Headless: the splash's own animation would call these at its events.
        if (auto* animations = splashWinAnimations.Get()) {
            animations->ShowClaws();
            animations->ShowReward();
            animations->ShowButton();
        }
        ::Core::UI::ViewModel::BasePopupView<TView, TViewModel>::AfterShow();
    }
};

class SplashWinPopupView final : public BaseSplashWinPopupView<SplashWinPopupView, SplashWinPopupViewModel> {
};

class SplashLosePopupView;

class SplashLosePopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<SplashLosePopupView, SplashLosePopupViewModel> {
public:
    static constexpr const char* ViewId = "SplashEndLose";

    // restoreAvailable and shopAvailable: the battle configuration's afterBattleRestoreAvailable and
    // afterBattleShowShopAvailable.
    SplashLosePopupViewModel(Callback afterShowCallback, Callback afterHideCallback,
                             std::shared_ptr<IBattleSplashEnvironment> environment, bool restoreAvailable,
                             bool shopAvailable);

    std::uint32_t CurrentHealth() const { return _environment->CurrentHealth(); }
    std::uint32_t MaxHealth() const { return _environment->MaxHealth(); }
    std::uint32_t HealthLimit() const { return _environment->HealthLimit(); }
    bool IsScenarioLocation() const { return _environment->IsScenarioLocation(); }
    bool IsLeftAvailable() const { return IsScenarioLocation(); }
    bool IsReplayAvailable() const { return !IsScenarioLocation(); }
    bool IsRestoreAvailable() const;
    bool IsShopAvailable() const;
    IBattleSplashEnvironment& Environment() const { return *_environment; }

    // Each logs "SplashLosePopupViewModel <what>" first.
    void Restart();
    void RestoreHealth();
    void OpenShop();
    void LeftLocation();

    void AfterShow() override;
    void ClearCallbacks() override;

private:
    Callback _afterShowCallback;
    std::shared_ptr<IBattleSplashEnvironment> _environment;
    bool _restoreAvailable;
    bool _shopAvailable;
};

class SplashLosePopupView
    : public ::Core::UI::ViewModel::BasePopupView<SplashLosePopupView, SplashLosePopupViewModel> {
public:
    // The health widget (optional): current, maximum and limit.
    Engine::Ref<Engine::Text> counter;
    Engine::Ref<Engine::GameObject> scenarioGroup;
    Engine::Ref<Engine::GameObject> baseGroup;
    Engine::Ref<Engine::Button> restartLevelButton;
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::Button> restoreHealthButton;
    Engine::Ref<Engine::Button> leftButton;

protected:
    // Hides both groups and the four buttons.
    void OnEnable() override;
    void Subscribe(const std::shared_ptr<SplashLosePopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<SplashLosePopupViewModel>& model) override;
    void OnSubscribe() override;
    void Draw(const std::shared_ptr<SplashLosePopupViewModel>& model) override;

private:
    Engine::Subscription _bloodDrops;
};

}  // namespace Gameplay::NewBattle::View::UI::Popups
