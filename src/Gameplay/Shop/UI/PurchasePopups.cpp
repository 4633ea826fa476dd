/*
 * Runs the shop's purchase, promo, promo-exchange, VIP card and use popups. A view draws its bound
 * view model into a card and buttons, and passes clicks back to that model; the model acts through
 * the popups' environment, which stands for analytics, the shop window, links and claims. Views
 * look the model up on each click or purchase event and do nothing when there is none. The layouts
 * at the end fill the views' button references, so they have to run before a view subscribes,
 * since subscribing reads those references.
 */
#include "Gameplay/Shop/UI/PurchasePopups.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Shop::UI {

namespace {

namespace Builders = ::UI::uGUIManager::LayoutBuilders;
using Builders::Child;
using Builders::Under;

bool IsSecureAddress(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size()) return false;
    std::string lowered = address.substr(0, scheme.size());
    // The unsigned char parameter matters: std::tolower is undefined for a negative value, which a
    // non-ASCII byte would give where char is signed.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered == scheme && address.find_first_of(" \t\r\n") == std::string::npos;
}

// None means the product has no show sound, so the environment is not called at all.
void PlayShowSound(IPurchasePopupsEnvironment& environment, ::Core::Media::SoundId sound) {
    if (sound != ::Core::Media::SoundId::None) environment.PlaySound(sound);
}

}  // namespace

bool OpenConfiguredSecureLink(IPurchasePopupsEnvironment& environment, const std::string& name,
                              const std::string& caller) {
    std::string address;
    // Only an unknown name is turned into a logged refusal; any other exception from the lookup
    // passes on to the caller.
    try {
        address = environment.ConfiguredAddress(name);
    } catch (const std::out_of_range&) {
        Engine::Debug::LogError(caller + ": no address is configured as '" + name + "'");
        return false;
    }
    if (!IsSecureAddress(address)) {
        Engine::Debug::LogError(caller + ": refused to open a non-https address '" + address + "'");
        return false;
    }
    environment.OpenAddress(address);
    return true;
}

// ---- the product purchase popup ----

InAppPurchasePopupViewModel::InAppPurchasePopupViewModel(
    PopupsEnvironment environment, std::shared_ptr<const Configs::IProductConfig> product,
    std::string buttonId, std::string windowId, Callback closeCallback, Callback afterHideCallback)
    : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
      _environment(std::move(environment)),
      _product(std::move(product)),
      _buttonId(std::move(buttonId)),
      _windowId(std::move(windowId)) {
    // Tests the members, not the parameters, which are already moved from and empty here. Because
    // of this check the rest of the model and its view use both without testing them again.
    if (!_environment || !_product)
        throw std::invalid_argument("InAppPurchasePopupViewModel needs its environment and product");
}

// A player with no VIP category also gets true, since an empty optional differs from Platinum.
bool InAppPurchasePopupViewModel::ShowVipButton() const {
    return _environment->CurrentVipCategory() != GameShared::User::Data::VipCategory::Platinum;
}

void InAppPurchasePopupViewModel::ProcessClickBuy() {
    using Services::Analytics::AnaliticParameterId;
    _environment->FireEvent(Services::Analytics::AnalyticEventId::PurchaseStart,
                            {{AnaliticParameterId::PurchaseId, _product->Id()},
                             {AnaliticParameterId::ButtonId, _buttonId},
                             {AnaliticParameterId::WindowId, _windowId}});
}

void InAppPurchasePopupViewModel::ProcessClickVIP() {
    // The shop is asked to open while this popup is still up; the close comes last.
    _environment->OpenShop(::Core::Purchases::InAppShopCategory::VIP, _buttonId, _windowId);
    ProcessClickClose();
}

void InAppPurchasePopupView::ProcessClickBuy() {
    if (auto model = Target()) model->ProcessClickBuy();
}

void InAppPurchasePopupView::ProcessClickVIP() {
    if (auto model = Target()) model->ProcessClickVIP();
}

void InAppPurchasePopupView::OnConsumeProduct(const std::shared_ptr<const Configs::IProductConfig>& config) {
    const auto model = Target();
    // Compares pointers, not ids: a different config object for the same product does not close
    // the popup.
    if (model && config && config == model->Product()) ProcessClickClose();
}

void InAppPurchasePopupView::OnProductAlreadyBought(const Engine::StoreProductPtr& product) {
    const auto model = Target();
    // The first Product() is the config, the second its store product, which may be empty. In that
    // case nothing matches and the popup stays open. Store products are matched by definition id,
    // so they may be different objects.
    const auto own = model ? model->Product()->Product() : nullptr;
    if (own && product && product->definitionId == own->definitionId) ProcessClickClose();
}

void InAppPurchasePopupView::OnBind(const std::shared_ptr<InAppPurchasePopupViewModel>& model) {
    if (model) PlayShowSound(*model->Env(), model->Product()->ShowSound());
}

void InAppPurchasePopupView::Draw(const std::shared_ptr<InAppPurchasePopupViewModel>& model) {
    if (!model) return;
    if (auto* button = buyIapButton.Get()) {
        // The product is set before the object is activated, so the button does not come up
        // without one.
        button->SetProduct(model->Product());
        button->GetGameObject()->SetActive(true);
    }
    // Both conditions are needed: the product is free for VIP players, and the player is not yet
    // Platinum.
    if (auto* button = vipButton.Get())
        button->GetGameObject()->SetActive(model->ShowVipButton() && model->Product()->IsVipFree());
    if (auto* card = productCard.Get()) card->Bind(model->Product());
}

void InAppPurchasePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(buyButton.Get(), [this] { ProcessClickBuy(); });
    SubscribeButton(vipButton.Get(), [this] { ProcessClickVIP(); });
    const auto model = Target();
    const auto purchasing = model ? model->Env()->Purchasing() : nullptr;
    // Without a purchasing manager the buttons above still work; the popup just does not close
    // itself on purchase events.
    if (!purchasing) return;
    // Both handlers capture this, so the subscriptions are kept in members and have to be dropped
    // in OnUnsubscribe.
    _consumed = purchasing->OnConsumeProduct.Subscribe(
        [this](const PurchasingManager::ProductPtr& product) { OnConsumeProduct(product); });
    _alreadyBought = purchasing->OnProductAlreadyBought.Subscribe(
        [this](const Engine::StoreProductPtr& product) { OnProductAlreadyBought(product); });
}

void InAppPurchasePopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    _consumed.Unsubscribe();
    _alreadyBought.Unsubscribe();
}

// ---- the promo popup ----

InAppPromoPopupViewModel::InAppPromoPopupViewModel(PopupsEnvironment environment,
                                                   std::shared_ptr<Promo::IPromoProduct> promo,
                                                   std::string actionText)
    : BasePopupViewModel(nullptr),
      promo(std::move(promo)),
      actionText(std::move(actionText)),
      _environment(std::move(environment)) {
    // The parameter hides the member of the same name and has been moved from, so a plain promo
    // here would be empty and the constructor would throw every time.
    if (!_environment || !this->promo)
        throw std::invalid_argument("InAppPromoPopupViewModel needs its environment and promo");
}

Tasks::Task<void> InAppPromoPopupViewModel::ProcessClickJoinAsync() {
    // Holds the model for the whole coroutine: the frame itself has just a raw this, and the click
    // handler's pointer is gone once it returns. The model must therefore be owned by a
    // shared_ptr, or this call throws.
    const auto self = shared_from_this();
    // A refused address does not keep the player from the claim.
    OpenConfiguredSecureLink(*_environment, promo->Config()->Link(), "InAppPromoPopup");
    // Another kind of promo gives null from the cast: nothing is claimed and the popup closes.
    if (auto product = std::dynamic_pointer_cast<Promo::PromoProduct>(promo))
        co_await _environment->ApplyPromoProductWithLoading(std::move(product));
    ProcessClickClose();
}

void InAppPromoPopupView::OnJoinButtonClicked() {
    // Nothing waits for the task; the click handler returns while the claim may still be running.
    if (auto model = Target()) model->ProcessClickJoinAsync().Forget();
}

void InAppPromoPopupView::OnBind(const std::shared_ptr<InAppPromoPopupViewModel>& model) {
    if (model) PlayShowSound(*model->Env(), model->promo->Config()->ShowSound());
}

void InAppPromoPopupView::Draw(const std::shared_ptr<InAppPromoPopupViewModel>& model) {
    if (auto* card = promoDrawer.Get(); card && model) card->Bind(model->promo);
}

void InAppPromoPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(joinButton.Get(), [this] { OnJoinButtonClicked(); });
}

// ---- the promo-exchange popup ----

InAppPromoExchangePopupViewModel::InAppPromoExchangePopupViewModel(
    PopupsEnvironment environment, std::shared_ptr<Promo::PromoExchangeProduct> promoExchangeProduct)
    : BasePopupViewModel(nullptr),
      _environment(std::move(environment)),
      _product(std::move(promoExchangeProduct)) {
    if (!_environment || !_product)
        throw std::invalid_argument("InAppPromoExchangePopupViewModel needs its environment and product");
}

void InAppPromoExchangePopupViewModel::ProcessClick() {
    // The reward kind comes from the product's own config, so the model keeps no copy of it.
    _environment->ClickOnExchangeReward(_product->TypedConfig()->ZylRewardType());
}

void InAppPromoExchangePopupView::OnJoinButtonClicked() {
    if (auto model = Target()) model->ProcessClick();
}

void InAppPromoExchangePopupView::Draw(const std::shared_ptr<InAppPromoExchangePopupViewModel>& model) {
    // Converts to the interface pointer the card is bound to; it shares ownership with the model's
    // pointer.
    if (auto* card = drawer.Get(); card && model)
        card->Bind(std::shared_ptr<Promo::IPromoProduct>(model->Product()));
}

void InAppPromoExchangePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(joinButton.Get(), [this] { OnJoinButtonClicked(); });
}

// ---- the VIP product card popup and the use popup ----

void ProductCardVipPopupView::OnBind(const std::shared_ptr<ProductCardVipPopupViewModel>& model) {
    // This model's constructor does not check the product, so it is tested before its sound is
    // read.
    if (model && model->product) PlayShowSound(*model->Env(), model->product->ShowSound());
}

void ProductCardVipPopupView::Draw(const std::shared_ptr<ProductCardVipPopupViewModel>& model) {
    if (auto* card = productCard.Get(); card && model) card->Bind(model->product);
}

void UseAmuletPopupViewModel::ProcessClickUse() {
    // Closing drops the callbacks: keep the use action first.
    const auto use = _useCallback;
    if (use) use();
    ProcessClickClose();
}

// Extends the base clearing to the use action, so that whatever it captured is released along with
// the other callbacks.
void UseAmuletPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _useCallback = nullptr;
}

void UseAmuletPopupView::ProcessClickUse() {
    if (auto model = Target()) model->ProcessClickUse();
}

void UseAmuletPopupView::OnBind(const std::shared_ptr<UseAmuletPopupViewModel>& model) {
    // The product may be empty here as well, since the constructor takes it unchecked.
    if (model && model->Product()) PlayShowSound(*model->Env(), model->Product()->ShowSound());
}

void UseAmuletPopupView::Draw(const std::shared_ptr<UseAmuletPopupViewModel>& model) {
    if (auto* card = productCard.Get(); card && model) card->Bind(model->Product());
}

void UseAmuletPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(useButton.Get(), [this] { ProcessClickUse(); });
}

// ---- layouts: the product card slot stays empty until the shop's product card drawer is laid out there ----

void PurchasePopupLayouts::InAppPurchasePopup(InAppPurchasePopupView& view) {
    auto* buy = Child(Under(view), "BuyIapButton");
    // One Button component plays two parts: the in-app button is built on it, and as buyButton its
    // click reports the purchase start.
    auto* button = buy->AddComponent<Engine::Button>();
    auto* iap = AddInAppButton(*buy, button);
    view.buyIapButton = iap;
    view.buyButton = button;
    view.vipButton = Builders::Button(Under(view), "VipButton");
    // Assigning replaces the whole list, leaving one close button.
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

void PurchasePopupLayouts::PromoPopup(InAppPromoPopupView& view) {
    view.joinButton = Builders::Button(Under(view), "JoinButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

void PurchasePopupLayouts::PromoExchangePopup(InAppPromoExchangePopupView& view) {
    view.joinButton = Builders::Button(Under(view), "JoinButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

void PurchasePopupLayouts::ProductCardVipPopup(ProductCardVipPopupView& view) {
    // The close button is the only one here; this popup shows a card and has no action of its own.
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

void PurchasePopupLayouts::UseAmuletPopup(UseAmuletPopupView& view) {
    // OnSubscribe connects this button to ProcessClickUse.
    view.useButton = Builders::Button(Under(view), "UseButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Shop::UI
