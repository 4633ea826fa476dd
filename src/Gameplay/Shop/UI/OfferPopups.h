#pragma once

// The offers' screens: the starter-pack card (StarterPackDrawer) and its two popups, the offer popup
// ("StarterPackPopupView", also each pack's own purchase popup) that closes itself once the pack's purchase
// is granted or found already bought, and the purchased popup ("StarterPackPurchasedPopupView"); the gift
// popup ("OfferGiftPopupView") that claims a gift plainly, after a rewarded ad, or multiplied for VIP.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Shop/Configs/RewardVisualData.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
class ClientGiftStatic;
}
namespace Gameplay::Shop {
class IOffersService;
class PurchasingManager;
}  // namespace Gameplay::Shop
namespace Gameplay::Shop::Configs {
class IProductConfig;
class StarterPackConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop::UI {

// What a gift card makes its reward card with; the running client's is AppGiftCardEnvironment.
class IGiftCardEnvironment {
public:
    virtual ~IGiftCardEnvironment() = default;
    // The reward card's configuration of a gift (the reward controller's GetRewardWithCountConfig); none
    // outside a play session.
    virtual std::optional<Configs::RewardWithCountConfig> RewardConfig(
        const std::string& visual, std::uint32_t count, std::vector<Items::InventoryItemPair> items) = 0;
    // The card template of a reward visual; "" for a visual of none.
    virtual std::string CardTemplate(const std::string& rewardVisual) = 0;
    virtual Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) = 0;
    virtual void DestroyObject(Engine::GameObject* object) = 0;
};

// The reward card a card shows inside it: the template of the reward's visual made under a container, in
// place of the one made before, with its RewardVisualDataDrawer bound to the reward. A visual the reward
// controller refuses, or one without a template, logs "<owner> ..." and leaves no card.
class RewardCardInstance {
public:
    RewardVisualDataDrawer* Show(IGiftCardEnvironment& environment, Engine::Transform* container,
                                 const std::string& visual, std::uint32_t count,
                                 std::vector<Items::InventoryItemPair> items, const std::string& owner);
    Engine::GameObject* Object() const { return _instantiated.Get(); }
    RewardVisualDataDrawer* Drawer() const { return _drawer.Get(); }

private:
    Engine::Ref<Engine::GameObject> _instantiated;
    Engine::Ref<RewardVisualDataDrawer> _drawer;
};

// A gift's card: its visual and its count, and, with an environment and a container, the reward card of its
// visual's template bound to the gift's reward.
class ClientGiftStaticDrawer
    : public ::Core::UI::Drawers::UIDrawer<const GameShared::Static::Core::ClientGiftStatic> {
public:
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Transform> rewardContainer;
    const std::string& ShownVisual() const { return _visual; }
    void SetEnvironment(std::shared_ptr<IGiftCardEnvironment> environment) {
        _environment = std::move(environment);
    }
    RewardVisualDataDrawer* InstantiatedDrawer() const { return _card.Drawer(); }

protected:
    void Draw(const std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>& gift) override;

private:
    std::string _visual;
    std::shared_ptr<IGiftCardEnvironment> _environment;
    RewardCardInstance _card;
};

// The running client's: the play session's reward controller, the app's shop configuration and assets.
class AppGiftCardEnvironment final : public IGiftCardEnvironment {
public:
    std::optional<Configs::RewardWithCountConfig> RewardConfig(
        const std::string& visual, std::uint32_t count, std::vector<Items::InventoryItemPair> items) override;
    std::string CardTemplate(const std::string& rewardVisual) override;
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override;
    void DestroyObject(Engine::GameObject* object) override;
};

// A starter pack's card: name, description, price texts ("sale", "price", "price_localized", "full_price"),
// sale mark, reward cards, background, and the in-app button that buys it. Bound to another product it logs
// "{0} is not StarterPackConfig" and leaves the card as it was.
class StarterPackDrawer : public ::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig> {
public:
    static constexpr const char* BuyButtonId = "Starter Pack Button";
    static constexpr const char* BuyWindowId = "Starter Pack";

    std::vector<Engine::Ref<Engine::Localize>> nameTexts;
    std::vector<Engine::Ref<Engine::Localize>> descriptionTexts;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;
    Engine::Ref<Engine::Text> saleText;
    std::vector<Engine::Ref<RewardVisualDataDrawer>> rewardViews;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> backgroundSpriteDrawer;
    Engine::Ref<InAppButton> buyIapButton;
    Engine::Ref<Engine::Button> buyButton;

    const std::shared_ptr<const Configs::StarterPackConfig>& StarterPack() const {
        return _starterPackConfig;
    }

protected:
    void Draw(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Subscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;

private:
    void OnBuyClicked();

    std::shared_ptr<const Configs::StarterPackConfig> _starterPackConfig;
    Engine::Action<> _buyClick{[this] { OnBuyClicked(); }};
};

class StarterPackPopupView;
class StarterPackPurchasedPopupView;
class GiftPopupView;

class StarterPackPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<StarterPackPopupView, StarterPackPopupViewModel> {
public:
    StarterPackPopupViewModel(std::shared_ptr<const Configs::StarterPackConfig> starterPackConfig,
                              Callback closeCallback, Callback afterHideCallback)
        : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
          _starterPackConfig(std::move(starterPackConfig)) {}
    const std::shared_ptr<const Configs::StarterPackConfig>& StarterPackConfig() const {
        return _starterPackConfig;
    }

private:
    std::shared_ptr<const Configs::StarterPackConfig> _starterPackConfig;
};

// Plays the pack's show sound when bound, draws the pack, and while shown closes itself when the
// purchasing manager grants this very pack or finds its store product already bought.
class StarterPackPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<StarterPackPopupView, StarterPackPopupViewModel> {
public:
    static constexpr const char* ScreenId = "StarterPackPopupView";
    Engine::Ref<StarterPackDrawer> starterPackDrawer;

protected:
    void OnBind(const std::shared_ptr<StarterPackPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<StarterPackPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Subscription _consumed;
    Engine::Subscription _alreadyBought;
};

class StarterPackPurchasedPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<StarterPackPurchasedPopupView,
                                                       StarterPackPurchasedPopupViewModel> {
public:
    // The pack looked up with the shop configuration's GetStarterPackConfig (none without one).
    StarterPackPurchasedPopupViewModel(const std::string& id, Callback closeCallback);
    StarterPackPurchasedPopupViewModel(std::shared_ptr<const Configs::StarterPackConfig> config,
                                       Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), _config(std::move(config)) {}
    const std::shared_ptr<const Configs::StarterPackConfig>& Config() const { return _config; }

private:
    std::shared_ptr<const Configs::StarterPackConfig> _config;
};

class StarterPackPurchasedPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<StarterPackPurchasedPopupView,
                                                  StarterPackPurchasedPopupViewModel> {
public:
    static constexpr const char* ScreenId = "StarterPackPurchasedPopupView";
    Engine::Ref<StarterPackDrawer> starterPackDrawer;

protected:
    void Draw(const std::shared_ptr<StarterPackPurchasedPopupViewModel>& model) override;
};

class GiftPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<GiftPopupView, GiftPopupViewModel>,
      public std::enable_shared_from_this<GiftPopupViewModel> {
public:
    // No close callback; the after-hide callback runs whenever the popup has been hidden.
    GiftPopupViewModel(std::shared_ptr<IOffersService> offersService,
                       std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> clientGiftStatic,
                       Callback afterHideCallback);

    const std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>& ClientGiftStatic() const {
        return _clientGiftStatic;
    }
    const std::shared_ptr<IOffersService>& OffersService() const { return _offersService; }
    bool RewardTaken() const { return _rewardTaken; }
    // Claims without an ad (the plain and the VIP button), respectively after an ad; nothing while a claim
    // runs or after one succeeded.
    void ProcessClickGetButton();
    void ProcessClickGetX2Button();
    // A received or refused (NotAllowed) claim closes the popup; any other outcome leaves it open with the
    // buttons live again. A failure other than the server's is passed on.
    Tasks::Task<void> TakeReward(bool watchAd);

private:
    std::shared_ptr<IOffersService> _offersService;
    std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> _clientGiftStatic;
    bool _rewardTaken = false;
};

// With VIP only the VIP claim container shows; without, the plain and the ad containers.
class GiftPopupView final : public ::Core::UI::ViewModel::BasePopupView<GiftPopupView, GiftPopupViewModel> {
public:
    static constexpr const char* ScreenId = "OfferGiftPopupView";
    Engine::Ref<ClientGiftStaticDrawer> giftCard;
    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::Button> _getX2Button;
    Engine::Ref<Engine::Button> _getX2VipButton;
    Engine::Ref<Engine::GameObject> _getContainer;
    Engine::Ref<Engine::GameObject> _getX2Container;
    Engine::Ref<Engine::GameObject> _getX2VipContainer;

protected:
    void Draw(const std::shared_ptr<GiftPopupViewModel>& model) override;
    void OnSubscribe() override;
};

// The layouts of the three popups, built in code on their prefab objects (see UI/uGUIManager/ViewPrefabs).
struct OfferPopupLayouts {
    static void StarterPackCard(StarterPackDrawer& drawer, int rewardViews);
    static void StarterPackPopup(StarterPackPopupView& view);
    static void StarterPackPurchasedPopup(StarterPackPurchasedPopupView& view);
    static void GiftPopup(GiftPopupView& view);
};

}  // namespace Gameplay::Shop::UI
