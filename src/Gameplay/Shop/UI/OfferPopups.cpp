/*
 * Draws and runs the starter-pack and gift popups. For a starter pack, the popup view binds its
 * drawer, which fills the texts, reward views and background and passes the pack to the in-app
 * button; the popup closes itself when the purchasing manager reports that pack as consumed or
 * already bought. For a gift, the view chooses its buttons by VIP status and the view model claims
 * the reward once, while RewardCardInstance builds the card through an environment. The layouts at
 * the end create the child objects that the drawers and views expect.
 */
#include "Gameplay/Shop/UI/OfferPopups.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Gameplay/Shop/UI/ProductPrices.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Shop::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;
namespace Builders = ::UI::uGUIManager::LayoutBuilders;

// What a drawer that is given something else than a starter pack logs.
std::string Describe(const Configs::IProductConfig& product) {
    // typeid is applied to a reference, so the log names the object's actual class, not the
    // interface.
    return Engine::FullTypeName(typeid(product)) + " " + product.Id();
}

// Empty references in the list are skipped, so a layout may leave some of the texts unset.
void SetTerm(const std::vector<Engine::Ref<Engine::Localize>>& texts, const std::string& term) {
    for (const auto& text : texts)
        if (auto* live = text.Get()) live->SetTerm(term);
}

}  // namespace

// ---- cards ----

RewardVisualDataDrawer* RewardCardInstance::Show(IGiftCardEnvironment& environment,
                                                 Engine::Transform* container, const std::string& visual,
                                                 std::uint32_t count,
                                                 std::vector<Items::InventoryItemPair> items,
                                                 const std::string& owner) {
    // The old card goes before anything can fail, so after an early return the container holds no
    // stale card and _drawer is null.
    if (auto* previous = _instantiated.Get()) environment.DestroyObject(previous);
    _instantiated = nullptr;
    _drawer = nullptr;
    if (!container) return nullptr;
    std::optional<Configs::RewardWithCountConfig> reward;
    try {
        // A failure to build the reward is logged under the owner's name and ends in an empty
        // container; it does not reach the drawer that asked.
        reward = environment.RewardConfig(visual, count, std::move(items));
    } catch (const std::exception& failure) {
        Engine::Debug::LogError(owner + " " + failure.what());
        return nullptr;
    }
    // No reward and no exception is the quiet case, as when the app environment has no reward
    // controller; nothing is logged.
    if (!reward) return nullptr;
    // The template is looked up by the visual of the built reward, which need not be the visual
    // passed in.
    const auto templateId = environment.CardTemplate(reward->Visual());
    auto* card = templateId.empty() ? nullptr : environment.CreateObject(templateId, container);
    if (!card) {
        Engine::Debug::LogError(owner + " no reward card for " + reward->Visual());
        return nullptr;
    }
    // Remembered before the drawer is looked for, so that a card without a drawer is still
    // destroyed by the next Show.
    _instantiated = card;
    _drawer = card->GetComponentInChildren<RewardVisualDataDrawer>(true);
    // The reward is moved into the card's data here, so it must not be read after this point.
    if (auto* drawer = _drawer.Get())
        drawer->Bind(
            std::make_shared<const Configs::RewardVisualData>(std::move(*reward), std::nullopt, false, ""));
    // Null also when the card was created but has no drawer among its children; the card stays in
    // the container in that case.
    return _drawer.Get();
}

void ClientGiftStaticDrawer::Draw(
    const std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>& gift) {
    // A null gift leaves the previous count and card in place instead of clearing them.
    if (!gift) return;
    _visual = gift->Visual;
    if (auto* text = countText.Get()) text->SetText(std::to_string(gift->Count));
    // The visual and the count text need no environment; the card does, so without one the drawing
    // ends here.
    if (!_environment) return;
    std::vector<Items::InventoryItemPair> items;
    // The card takes inventory pairs, so each item of the gift's reward is converted into one
    // first.
    for (const auto& item : gift->Reward.Items) items.emplace_back(item);
    _card.Show(*_environment, rewardContainer.Get(), gift->Visual, gift->Count, std::move(items),
               "ClientGiftStaticDrawer");
}

std::optional<Configs::RewardWithCountConfig> AppGiftCardEnvironment::RewardConfig(
    const std::string& visual, std::uint32_t count, std::vector<Items::InventoryItemPair> items) {
    const auto rewards = GameplayFlow::TryGameplayService<Items::RewardController>();
    if (!rewards) return std::nullopt;
    return rewards->GetRewardWithCountConfig(visual, count, std::move(items), 0, false);
}

// A missing global configuration, shop module or reward visual gives an empty id, which
// RewardCardInstance::Show logs as a missing card.
std::string AppGiftCardEnvironment::CardTemplate(const std::string& rewardVisual) {
    const auto global = ::Core::App::GlobalConfig();
    const auto module = global ? global->GetConfigOfType<Configs::InAppModuleConfig>() : nullptr;
    const auto visual = module ? module->GetRewardVisual(rewardVisual) : nullptr;
    return visual ? visual->_prefabReference : std::string();
}

Engine::GameObject* AppGiftCardEnvironment::CreateObject(const std::string& id, Engine::Transform* parent) {
    const auto assets = ::Core::App::AssetsManager();
    return assets ? assets->CreateObject(id, parent) : nullptr;
}

// Cards come from the assets manager's CreateObject, so they are given back to the same manager.
void AppGiftCardEnvironment::DestroyObject(Engine::GameObject* object) {
    if (const auto assets = ::Core::App::AssetsManager()) assets->DestroyObject(object);
}

void StarterPackDrawer::Draw(const std::shared_ptr<const Configs::IProductConfig>& target) {
    if (!target) return;
    auto pack = std::dynamic_pointer_cast<const Configs::StarterPackConfig>(target);
    // Any product can be bound through the common interface, but the fields below exist on starter
    // packs. Another type is logged and the earlier drawing stays.
    if (!pack) {
        Engine::Debug::LogError(Engine::Format("{0} is not StarterPackConfig", Describe(*target)));
        return;
    }
    // Kept for OnBuyClicked, which reports this pack's id. It is set after the type check, so it
    // is not replaced by a product that was not drawn.
    _starterPackConfig = pack;
    const auto price = pack->LocalizedPrice();
    const auto priceText = ProductPrices::PriceText(price, pack->IsoCurrencyCode());
    const auto fullPrice = ProductPrices::FullPriceText(price, pack->Sale());
    // Each localized text gets the full set of parameters, so a translation may use whichever of
    // them it needs.
    for (const auto& holder : localizationParams) {
        auto* live = holder.Get();
        if (!live) continue;
        live->SetParameterValue("sale", ProductPrices::SaleValue(pack->Sale()));
        live->SetParameterValue("price", priceText);
        live->SetParameterValue("price_localized", pack->LocalizedPriceString());
        live->SetParameterValue("full_price", fullPrice);
    }
    SetTerm(nameTexts, pack->Name());
    SetTerm(descriptionTexts, pack->Description());
    if (auto* text = saleText.Get()) text->SetText(ProductPrices::SaleText(pack->Sale()));
    const auto& rewards = pack->Rewards();
    // The layout fixes the number of views and the pack the number of rewards. With 5 views and 3
    // rewards, views 0 to 2 are bound and views 3 and 4 hidden; with 7 rewards, the last two are
    // not shown. Hidden views are set active again when a later pack fills them.
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        auto* view = rewardViews[i].Get();
        if (!view) continue;
        const bool shown = i < rewards.size();
        view->GetGameObject()->SetActive(shown);
        if (shown)
            view->Bind(
                std::make_shared<const Configs::RewardVisualData>(rewards[i], std::nullopt, false, ""));
    }
    if (auto* background = backgroundSpriteDrawer.Get())
        background->Bind(Items::View::NamedSprite(pack->Background()));
    // A card of an already bought pack has no in-app button, so this step is skipped for it.
    if (auto* button = buyIapButton.Get()) {
        button->SetProduct(pack);
        button->GetGameObject()->SetActive(true);
    }
}

// Adds the same _buyClick object that Unsubscribe removes, so the two calls must stay paired.
void StarterPackDrawer::Subscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    if (auto* button = buyButton.Get()) button->OnClick().AddListener(_buyClick);
}

void StarterPackDrawer::Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    if (auto* button = buyButton.Get()) button->OnClick().RemoveListener(_buyClick);
}

// Reports the start of a purchase to analytics and nothing more; buying is the work of the in-app
// button.
void StarterPackDrawer::OnBuyClicked() {
    using Services::Analytics::AnaliticParameterId;
    const auto analytics = ::Core::App::AnalyticManager();
    if (!analytics || !_starterPackConfig) return;
    analytics->FireEvent(Services::Analytics::AnalyticEventId::PurchaseStart,
                         {{AnaliticParameterId::PurchaseId, _starterPackConfig->Id()},
                          {AnaliticParameterId::ButtonId, std::string(BuyButtonId)},
                          {AnaliticParameterId::WindowId, std::string(BuyWindowId)}});
}

// ---- the starter-pack popups ----

void StarterPackPopupView::OnBind(const std::shared_ptr<StarterPackPopupViewModel>& model) {
    const auto& pack = model ? model->StarterPackConfig() : nullptr;
    // A pack whose sound is None opens without one being requested from here.
    if (pack && pack->ShowSound() != ::Core::Media::SoundId::None)
        ::Core::UI::ViewModel::Detail::PlayViewSound(pack->ShowSound());
}

void StarterPackPopupView::Draw(const std::shared_ptr<StarterPackPopupViewModel>& model) {
    auto* drawer = starterPackDrawer.Get();
    if (!drawer || !model) return;
    // The drawer is bound through the product interface and checks for a starter pack itself in
    // Draw.
    drawer->Bind(std::shared_ptr<const Configs::IProductConfig>(model->StarterPackConfig()));
}

void StarterPackPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    const auto purchasing = GameplayFlow::TryGameplayService<PurchasingManager>();
    // Outside a play session the popup still works, but purchase events do not close it.
    if (!purchasing) return;
    // The model is asked for when the event comes, not captured now, so the popup compares with
    // the pack it shows at that moment.
    _consumed = purchasing->OnConsumeProduct.Subscribe([this](const PurchasingManager::ProductPtr& product) {
        const auto model = Target();
        if (model && model->StarterPackConfig() && product == model->StarterPackConfig()) ProcessClickClose();
    });
    // This event carries a store product instead of a config, so the match is made by definition
    // id. A pack without a store product does not match.
    _alreadyBought =
        purchasing->OnProductAlreadyBought.Subscribe([this](const Engine::StoreProductPtr& product) {
            const auto model = Target();
            const auto& pack = model ? model->StarterPackConfig() : nullptr;
            const auto own = pack ? pack->Product() : nullptr;
            if (own && product && product->definitionId == own->definitionId) ProcessClickClose();
        });
}

// Both handlers capture this view, so they must be dropped when it stops listening; otherwise a
// later purchase would call into a view that is closed or gone.
void StarterPackPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    _consumed.Unsubscribe();
    _alreadyBought.Unsubscribe();
}

StarterPackPurchasedPopupViewModel::StarterPackPurchasedPopupViewModel(const std::string& id,
                                                                       Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)) {
    const auto global = ::Core::App::GlobalConfig();
    const auto module = global ? global->GetConfigOfType<Configs::InAppModuleConfig>() : nullptr;
    // The pack is looked up by id once, at construction. The result is null without a global
    // configuration or shop module, and the drawer then ignores the bind and keeps its layout's
    // look.
    _config = module ? module->GetStarterPackConfig(id) : nullptr;
}

void StarterPackPurchasedPopupView::Draw(const std::shared_ptr<StarterPackPurchasedPopupViewModel>& model) {
    if (auto* drawer = starterPackDrawer.Get(); drawer && model)
        drawer->Bind(std::shared_ptr<const Configs::IProductConfig>(model->Config()));
}

// ---- the gift popup ----

GiftPopupViewModel::GiftPopupViewModel(
    std::shared_ptr<IOffersService> offersService,
    std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> clientGiftStatic,
    Callback afterHideCallback)
    : BasePopupViewModel(nullptr, std::move(afterHideCallback)),
      _offersService(std::move(offersService)),
      _clientGiftStatic(std::move(clientGiftStatic)) {}

// The flag guards against a second tap: while a claim runs, or after the popup has asked to close,
// both buttons do nothing. The task is not awaited, so TakeReward handles the outcome itself.
void GiftPopupViewModel::ProcessClickGetButton() {
    if (_rewardTaken) return;
    TakeReward(false).Forget();
}

void GiftPopupViewModel::ProcessClickGetX2Button() {
    if (_rewardTaken) return;
    TakeReward(true).Forget();
}

Tasks::Task<void> GiftPopupViewModel::TakeReward(bool watchAd) {
    // The popup may close (and the screen manager drop it) while the claim runs.
    const auto self = weak_from_this().lock();
    // Set before the first co_await, so a tap that arrives while the claim is pending already
    // finds it. Paths that leave the popup open clear it again; paths that close the popup leave
    // it set.
    _rewardTaken = true;
    if (!_offersService || !_clientGiftStatic) {
        _rewardTaken = false;
        co_return;
    }
    // A gift that was already received closes the popup without another claim.
    if (_offersService->IsGiftReceived(*_clientGiftStatic)) {
        ProcessClickClose();
        co_return;
    }
    bool received = false;
    try {
        // watchAd is passed through from the button that was tapped; the service decides whether
        // the gift was given.
        received = co_await _offersService->TryGiveClientGift(_clientGiftStatic, watchAd);
    } catch (const GameShared::ExceptionWithCode& error) {
        // NotAllowed closes the popup, since the claim was refused. With other codes the popup
        // stays open and the flag is cleared, so the player can tap again.
        if (error.Code == GameShared::RpcErrorCode::NotAllowed) {
            ProcessClickClose();
        } else {
            _rewardTaken = false;
        }
        co_return;
    }
    if (received) {
        ProcessClickClose();
    } else {
        // Not received and no error: the popup stays open for another try.
        _rewardTaken = false;
    }
}

void GiftPopupView::Draw(const std::shared_ptr<GiftPopupViewModel>& model) {
    if (!model) return;
    if (auto* card = giftCard.Get()) card->Bind(model->ClientGiftStatic());
    // Without an offers service the player counts as not VIP. Then the plain and the X2 containers
    // show; for a VIP the single X2 VIP container replaces both.
    const bool vip = model->OffersService() && model->OffersService()->IsVipFree();
    if (auto* live = _getContainer.Get()) live->SetActive(!vip);
    if (auto* live = _getX2Container.Get()) live->SetActive(!vip);
    if (auto* live = _getX2VipContainer.Get()) live->SetActive(vip);
}

void GiftPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // Shared by the plain button and the VIP one. The VIP button therefore claims with watchAd
    // false, although it stands in the X2 container; the X2 button below is the one that passes
    // true.
    const auto plain = [this] {
        if (auto model = Target()) model->ProcessClickGetButton();
    };
    SubscribeButton(_getButton.Get(), plain);
    SubscribeButton(_getX2VipButton.Get(), plain);
    SubscribeButton(_getX2Button.Get(), [this] {
        if (auto model = Target()) model->ProcessClickGetX2Button();
    });
}

// ---- layouts ----

void OfferPopupLayouts::StarterPackCard(StarterPackDrawer& drawer, int rewardViews) {
    drawer.nameTexts = {LocalizedLabel(Under(drawer), "Name")};
    drawer.descriptionTexts = {LocalizedLabel(Under(drawer), "Description")};
    auto* price = LocalizedLabel(Under(drawer), "Price");
    // The price label keeps this fixed term; what changes per pack are the parameters that Draw
    // sets on it, which is why the label goes into localizationParams.
    price->SetTerm("purchases/starter_pack_price");
    drawer.localizationParams = {price};
    drawer.saleText = ChildWith<Engine::Text>(Under(drawer), "Sale");
    auto* rewards = Under(Child(Under(drawer), "Rewards"));
    // The children are named by index, so rewardViews = 5 gives Reward0 to Reward4, in the order
    // in which Draw pairs them with the pack's rewards.
    for (int i = 0; i < rewardViews; ++i) {
        auto* view = ChildWith<RewardVisualDataDrawer>(rewards, "Reward" + std::to_string(i));
        view->countText = ChildWith<Engine::Text>(Under(*view), "Count");
        drawer.rewardViews.emplace_back(view);
    }
    drawer.backgroundSpriteDrawer = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(drawer), "Background");
    auto* buy = Child(Under(drawer), "BuyIapButton");
    auto* button = buy->AddComponent<Engine::Button>();
    // The button is handed over explicitly, so the in-app button uses the one just added to this
    // object.
    drawer.buyIapButton = AddInAppButton(*buy, button);
}

// The card is built before the view refers to it, and its five reward slots set how many rewards
// the popup can show.
void OfferPopupLayouts::StarterPackPopup(StarterPackPopupView& view) {
    auto* card = ChildWith<StarterPackDrawer>(Under(view), "StarterPack");
    StarterPackCard(*card, 5);
    view.starterPackDrawer = card;
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

void OfferPopupLayouts::StarterPackPurchasedPopup(StarterPackPurchasedPopupView& view) {
    auto* card = ChildWith<StarterPackDrawer>(Under(view), "StarterPack");
    StarterPackCard(*card, 5);
    // Bought: the card shows what was bought, without a buy button.
    if (auto* buy = card->buyIapButton.Get()) buy->GetGameObject()->SetActive(false);
    // Hiding the object is not enough: Draw activates the button it finds in this field, so the
    // field is emptied as well.
    card->buyIapButton = nullptr;
    view.starterPackDrawer = card;
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

// Builds the gift card and one container per claim button, so that GiftPopupView::Draw can switch
// whole containers.
void OfferPopupLayouts::GiftPopup(GiftPopupView& view) {
    auto* card = ChildWith<ClientGiftStaticDrawer>(Under(view), "Gift");
    card->countText = ChildWith<Engine::Text>(Under(*card), "Count");
    card->rewardContainer = Under(Child(Under(*card), "Reward"));
    // Without an environment the card would show the count but no reward.
    card->SetEnvironment(std::make_shared<AppGiftCardEnvironment>());
    view.giftCard = card;
    // Each container is stored before its button is made, because the button is created under the
    // object read back from that field.
    view._getContainer = Child(Under(view), "GetContainer");
    view._getButton = Builders::Button(Under(view._getContainer.Get()), "GetButton");
    view._getX2Container = Child(Under(view), "GetX2Container");
    view._getX2Button = Builders::Button(Under(view._getX2Container.Get()), "GetX2Button");
    view._getX2VipContainer = Child(Under(view), "GetX2VipContainer");
    view._getX2VipButton = Builders::Button(Under(view._getX2VipContainer.Get()), "GetX2VipButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Shop::UI
