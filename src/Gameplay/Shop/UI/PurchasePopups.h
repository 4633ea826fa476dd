#pragma once

// The purchase popups outside the shop's card list: the product purchase popup (its buy button, and the way
// to the VIP shop for a product VIP players get free), the promo popup (follows the promo's link, then
// claims it), the promo-exchange popup (hands the click to the token reward service), the VIP product card
// popup and the use popup (uses a product the player holds). Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Purchasing.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Promo/PromoProducts.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Network/ClientEnums/InAppShopCategory.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop {
class PurchasingManager;
}

namespace Gameplay::Shop::UI {

// What the purchase popups reach outside themselves; the running client's is AppPurchasePopupsEnvironment.
class IPurchasePopupsEnvironment {
public:
    virtual ~IPurchasePopupsEnvironment() = default;
    // nullptr outside a play session.
    virtual std::shared_ptr<PurchasingManager> Purchasing() = 0;
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() = 0;
    virtual std::optional<GameShared::User::Data::VipCategory> CurrentVipCategory() = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
    virtual void PlaySound(::Core::Media::SoundId sound) = 0;
    // The shop window "InAppShopPopupView" on the category, with the store check and no close callback.
    virtual void OpenShop(::Core::Purchases::InAppShopCategory category, const std::string& buttonId,
                          const std::string& windowId) = 0;
    // The address named so in the client configuration "urls"; std::out_of_range for an unknown name.
    virtual std::string ConfiguredAddress(const std::string& name) = 0;
    // The platform's open-address call.
    virtual void OpenAddress(const std::string& address) = 0;
    // PurchasingManager.ApplyPromoProductAsync under the loading overlay ("loading", transparent).
    virtual Tasks::Task<void> ApplyPromoProductWithLoading(std::shared_ptr<Promo::PromoProduct> promo) = 0;
    // The token reward service's click on the entry of the kind (no repeat index); nothing without one.
    virtual void ClickOnExchangeReward(GameShared::Nft::Data::ZylReward kind) = 0;
};

using PopupsEnvironment = std::shared_ptr<IPurchasePopupsEnvironment>;

// Opens the address named so in "urls" when it is an https:// address; anything else (an unknown name
// included) is logged as an error under caller and not opened. True when it was opened.
bool OpenConfiguredSecureLink(IPurchasePopupsEnvironment& environment, const std::string& name,
                              const std::string& caller);

class InAppPurchasePopupView;
class InAppPromoPopupView;
class InAppPromoExchangePopupView;
class ProductCardVipPopupView;
class UseAmuletPopupView;

class InAppPurchasePopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<InAppPurchasePopupView, InAppPurchasePopupViewModel> {
public:
    // std::invalid_argument without an environment or a product.
    InAppPurchasePopupViewModel(PopupsEnvironment environment,
                                std::shared_ptr<const Configs::IProductConfig> product, std::string buttonId,
                                std::string windowId, Callback closeCallback, Callback afterHideCallback);

    const std::shared_ptr<const Configs::IProductConfig>& Product() const { return _product; }
    const PopupsEnvironment& Env() const { return _environment; }
    // True unless the player is a Platinum VIP.
    bool ShowVipButton() const;
    // Reports "purchase_start"; the in-app button buys.
    void ProcessClickBuy();
    // The shop at the VIP category with this popup's ids, then this popup closes.
    void ProcessClickVIP();

private:
    PopupsEnvironment _environment;
    std::shared_ptr<const Configs::IProductConfig> _product;
    std::string _buttonId;
    std::string _windowId;
};

// Closes itself when its very product object is consumed or the store finds its product already bought.
class InAppPurchasePopupView final
    : public ::Core::UI::ViewModel::BasePopupView<InAppPurchasePopupView, InAppPurchasePopupViewModel> {
public:
    static constexpr const char* ScreenId = "InAppPurchasePopupView";
    Engine::Ref<InAppButton> buyIapButton;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> vipButton;
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig>> productCard;

    void ProcessClickBuy();
    void ProcessClickVIP();
    void OnConsumeProduct(const std::shared_ptr<const Configs::IProductConfig>& config);
    void OnProductAlreadyBought(const Engine::StoreProductPtr& product);

protected:
    void OnBind(const std::shared_ptr<InAppPurchasePopupViewModel>& model) override;
    void Draw(const std::shared_ptr<InAppPurchasePopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Subscription _consumed;
    Engine::Subscription _alreadyBought;
};

class InAppPromoPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<InAppPromoPopupView, InAppPromoPopupViewModel>,
      public std::enable_shared_from_this<InAppPromoPopupViewModel> {
public:
    InAppPromoPopupViewModel(PopupsEnvironment environment, std::shared_ptr<Promo::IPromoProduct> promo,
                             std::string actionText);
    const PopupsEnvironment& Env() const { return _environment; }
    // Follows the promo's link (only an https:// one; a refused address is logged and the claim still
    // runs), claims a promo product, then closes. A failure of the claim leaves the popup open.
    Tasks::Task<void> ProcessClickJoinAsync();

    std::shared_ptr<Promo::IPromoProduct> promo;
    std::string actionText;

private:
    PopupsEnvironment _environment;
};

class InAppPromoPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<InAppPromoPopupView, InAppPromoPopupViewModel> {
public:
    static constexpr const char* ScreenId = "InAppPromoPopupView";
    Engine::Ref<::Core::UI::Drawers::UIDrawer<Promo::IPromoProduct>> promoDrawer;
    Engine::Ref<Engine::Button> joinButton;
    void OnJoinButtonClicked();

protected:
    void OnBind(const std::shared_ptr<InAppPromoPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<InAppPromoPopupViewModel>& model) override;
    void OnSubscribe() override;
};

class InAppPromoExchangePopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<InAppPromoExchangePopupView,
                                                       InAppPromoExchangePopupViewModel> {
public:
    InAppPromoExchangePopupViewModel(PopupsEnvironment environment,
                                     std::shared_ptr<Promo::PromoExchangeProduct> promoExchangeProduct);
    const std::shared_ptr<Promo::PromoExchangeProduct>& Product() const { return _product; }
    // Hands the click to the token reward service, which may close the popup; this does not.
    void ProcessClick();

private:
    PopupsEnvironment _environment;
    std::shared_ptr<Promo::PromoExchangeProduct> _product;
};

class InAppPromoExchangePopupView final
    : public ::Core::UI::ViewModel::BasePopupView<InAppPromoExchangePopupView,
                                                  InAppPromoExchangePopupViewModel> {
public:
    static constexpr const char* ScreenId = "InAppPromoExchangePopupView";
    Engine::Ref<::Core::UI::Drawers::UIDrawer<Promo::IPromoProduct>> drawer;
    Engine::Ref<Engine::Button> joinButton;
    void OnJoinButtonClicked();

protected:
    void Draw(const std::shared_ptr<InAppPromoExchangePopupViewModel>& model) override;
    void OnSubscribe() override;
};

class ProductCardVipPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<ProductCardVipPopupView,
                                                       ProductCardVipPopupViewModel> {
public:
    ProductCardVipPopupViewModel(PopupsEnvironment environment,
                                 std::shared_ptr<const Configs::IProductConfig> product)
        : BasePopupViewModel(nullptr), product(std::move(product)), _environment(std::move(environment)) {}
    const PopupsEnvironment& Env() const { return _environment; }
    std::shared_ptr<const Configs::IProductConfig> product;

private:
    PopupsEnvironment _environment;
};

class ProductCardVipPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ProductCardVipPopupView, ProductCardVipPopupViewModel> {
public:
    static constexpr const char* ScreenId = "ProductCardVipPopupView";
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig>> productCard;

protected:
    void OnBind(const std::shared_ptr<ProductCardVipPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<ProductCardVipPopupViewModel>& model) override;
};

class UseAmuletPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<UseAmuletPopupView, UseAmuletPopupViewModel> {
public:
    UseAmuletPopupViewModel(PopupsEnvironment environment,
                            std::shared_ptr<const Configs::IProductConfig> product, Callback useCallback,
                            Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)),
          _environment(std::move(environment)),
          _product(std::move(product)),
          _useCallback(std::move(useCallback)) {}
    const std::shared_ptr<const Configs::IProductConfig>& Product() const { return _product; }
    const PopupsEnvironment& Env() const { return _environment; }
    // Uses, then closes (which runs the close callback).
    void ProcessClickUse();
    void ClearCallbacks() override;

private:
    PopupsEnvironment _environment;
    std::shared_ptr<const Configs::IProductConfig> _product;
    Callback _useCallback;
};

class UseAmuletPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<UseAmuletPopupView, UseAmuletPopupViewModel> {
public:
    static constexpr const char* ScreenId = "UseAmuletPopupView";
    Engine::Ref<Engine::Button> useButton;
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig>> productCard;
    void ProcessClickUse();

protected:
    void OnBind(const std::shared_ptr<UseAmuletPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<UseAmuletPopupViewModel>& model) override;
    void OnSubscribe() override;
};

// The popups' layouts, built in code on their prefab objects (see UI/uGUIManager/ViewPrefabs). The product
// card of each is the shop's card drawer, placed under "ProductCard" by whoever builds the cards.
struct PurchasePopupLayouts {
    static void InAppPurchasePopup(InAppPurchasePopupView& view);
    static void PromoPopup(InAppPromoPopupView& view);
    static void PromoExchangePopup(InAppPromoExchangePopupView& view);
    static void ProductCardVipPopup(ProductCardVipPopupView& view);
    static void UseAmuletPopup(UseAmuletPopupView& view);
};

}  // namespace Gameplay::Shop::UI
