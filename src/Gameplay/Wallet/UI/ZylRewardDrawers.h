#pragma once

// The drawers of one token reward entry: a list row and a card, and the card collection of the rewards
// page. A drawer redraws on every change of its entry's state and passes the change on. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Wallet/UI/IZylRewardScreensEnvironment.h"
#include "Services/Wallets/ZylRewardTransaction.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Gameplay::Wallet::UI {

using Services::Wallets::ZylRewardTransaction;
using Services::Wallets::ZylTransactionState;

// What the row and the card share: the claim button's tap to the reward service, the state watch.
class ZylRewardTransactionDrawer : public ::Core::UI::Drawers::UIDrawer<ZylRewardTransaction> {
public:
    Engine::Ref<Engine::Button> claimButton;

    // Given by whoever builds the drawer (the catalogue, a collection); a new one redraws.
    void SetEnvironment(std::shared_ptr<IZylRewardScreensEnvironment> value);
    const std::shared_ptr<IZylRewardScreensEnvironment>& Environment() const { return _environment; }

protected:
    void Subscribe(const std::shared_ptr<ZylRewardTransaction>& target) override;
    void Unsubscribe(const std::shared_ptr<ZylRewardTransaction>& target) override;
    virtual void OnEnvironmentSet() {}
    // After the redraw of a state change.
    virtual void RaiseStateChanged() = 0;

private:
    std::shared_ptr<IZylRewardScreensEnvironment> _environment;
    Engine::Subscription _stateChanged;
    Engine::Action<> _claim{[this] {
        if (auto target = Target(); target && _environment) _environment->ClickOnReward(target);
    }};
};

class RewardTransactionView final : public ZylRewardTransactionDrawer {
public:
    std::function<void(RewardTransactionView&)> OnTransactionStateChanged;
    void Init(std::function<void(RewardTransactionView&)> onTransactionStateChanged) {
        OnTransactionStateChanged = std::move(onTransactionStateChanged);
    }

    std::vector<::Core::UI::Drawers::UIContentStateVisual<ZylTransactionState>> stateVisuals;
    std::vector<Engine::Ref<Engine::Localize>> nameTexts;
    std::vector<Engine::Ref<Engine::Localize>> zylAmountTexts;
    std::vector<Engine::Ref<Engine::Text>> dateTexts;
    std::vector<Engine::Ref<Engine::GameObject>> bloodRewardObjects;
    std::vector<Engine::Ref<Engine::GameObject>> zylRewardObjects;
    std::vector<Engine::Ref<Engine::Text>> bloodRewardTexts;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;
    std::vector<Engine::Ref<Engine::GameObject>> expireObjects;

protected:
    void Draw(const std::shared_ptr<ZylRewardTransaction>& target) override;
    void RaiseStateChanged() override {
        if (OnTransactionStateChanged) OnTransactionStateChanged(*this);
    }
};

class WalletRewardCardView final : public ZylRewardTransactionDrawer {
public:
    std::function<void(WalletRewardCardView&)> OnTransactionStateChanged;
    void Init(std::function<void(WalletRewardCardView&)> onTransactionStateChanged) {
        OnTransactionStateChanged = std::move(onTransactionStateChanged);
    }

    std::vector<Engine::Ref<Engine::GameObject>> claimStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> expiredStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> inProgressStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> successStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> expiresTextObjects;
    std::vector<Engine::Ref<Engine::GameObject>> expiredTextObjects;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> _backgroundDrawer;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Localize> _title;
    Engine::Ref<Engine::Localize> _description;
    std::vector<Engine::Ref<Engine::Localize>> _expireDate;
    Engine::Ref<Items::View::RewardsView> _rewardsView;
    std::vector<Engine::Ref<Utils::ValueChangers::ColorChanger>> _colorChangers;
    Engine::Color _notActiveColor{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    void OnEnable() override;
    void OnEnvironmentSet() override;
    void Draw(const std::shared_ptr<ZylRewardTransaction>& target) override;
    void RaiseStateChanged() override {
        if (OnTransactionStateChanged) OnTransactionStateChanged(*this);
    }

private:
    void CacheConfigs();
    // Read when the card is enabled.
    std::vector<Services::Wallets::ZylRewardTransactionConfig> _configs;
};

// The cards of the rewards page; every card it makes reports its state changes to the collection's
// callback, and gets the collection's environment.
class WalletRewardCardsCollection final : public ::Core::UI::Drawers::UICollectionDrawer {
public:
    std::shared_ptr<IZylRewardScreensEnvironment> environment;

    void Init(std::function<void(WalletRewardCardView&)> onTransactionStateChanged) {
        _onTransactionStateChanged = std::move(onTransactionStateChanged);
    }

protected:
    void OnDrawerCreate(::Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    std::function<void(WalletRewardCardView&)> _onTransactionStateChanged;
};

}  // namespace Gameplay::Wallet::UI
