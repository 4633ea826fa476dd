/*
 * Fills the card of a subscription product and the purchase popup around it, and builds the
 * objects both are drawn on. The popup view passes its model's subscriptions manager to the card
 * and then binds the model's config to it. The card's Draw sets what depends on the config alone
 * and leaves price, button and subscribed state to UpdateButtonState, which the category
 * subscription calls again on a change. Widget references are filled by the layout functions and
 * checked for null before use, so a card lacking a part leaves just that part undrawn.
 */
#include "Gameplay/Shop/UI/SubscriptionScreens.h"

#include <typeinfo>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Prefab.h"
#include "Engine/TypeName.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/ProductPrices.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Shop::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;
namespace Builders = ::UI::uGUIManager::LayoutBuilders;

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// The feature line template of a card's list.
Engine::GameObject* FeatureLine(Engine::Transform* parent) {
    auto* line = ChildWith<SubscriptionFeatureDrawer>(parent, "Feature");
    line->icon = ChildWith<Engine::Image>(Under(*line), "Icon");
    line->text = LocalizedLabel(Under(*line), "Text");
    return line->GetGameObject();
}

}  // namespace

// A null feature leaves the line with the colour and text it had before; nothing is cleared.
void SubscriptionFeatureDrawer::Draw(const std::shared_ptr<const SubscriptionFeature>& feature) {
    if (!feature) return;
    if (auto* image = icon.Get()) image->SetColor(feature->Color);
    if (auto* live = text.Get()) live->SetTerm(feature->Text);
}

// ---- the card ----

std::shared_ptr<ISubscriptionsManager> SubscriptionConfigDrawer::Subscriptions() const {
    // A manager set by SetSubscriptions wins. The session lookup is repeated on each call and not
    // stored, and the result can be null, so callers check it.
    return _subscriptions ? _subscriptions : GameplayFlow::TryGameplayService<ISubscriptionsManager>();
}

void SubscriptionConfigDrawer::Draw(const std::shared_ptr<const Configs::IProductConfig>& target) {
    if (!target) return;
    const auto config = std::dynamic_pointer_cast<const Configs::SubscriptionConfig>(target);
    if (!config) {
        // typeid of the dereferenced target gives its dynamic class, so the log names the config
        // that was really bound. Returning here keeps the card's former contents, as nothing has
        // been set yet.
        Engine::Debug::LogError(Engine::Format("{0} is not SubscriptionConfig",
                                               Engine::FullTypeName(typeid(*target)) + " " + target->Id()));
        return;
    }
    if (auto* name = nameLocalize.Get()) name->SetTerm(config->Name());
    if (auto* title = featuresTitleObject.Get()) title->SetActive(config->NeedToShowFeaturesTitle());
    if (config->NeedToShowFeaturesTitle())
        if (auto* title = featuresTitle.Get()) title->SetTerm(config->FeaturesTitle());
    // White stays when the config has no preset or the preset has no "background_color" entry. The
    // one colour is shared by all feature lines of the card.
    Engine::Color colour = Engine::Color::White();
    if (const auto& preset = config->ColorsPreset())
        if (const auto* entry = preset->GetConfig(BackgroundColorId)) colour = entry->GetValue();
    if (auto* list = featuresCollectionDrawer.Get()) {
        // The vector is filled while mutable and then handed to Bind as a pointer to const. Three
        // terms give three features in the same order; no terms still bind an empty list, so lines
        // of an earlier product are not kept on purpose.
        auto features = std::make_shared<std::vector<std::shared_ptr<const SubscriptionFeature>>>();
        for (const auto& term : config->Features())
            features->push_back(std::make_shared<const SubscriptionFeature>(colour, term));
        list->Bind(std::shared_ptr<const std::vector<std::shared_ptr<const SubscriptionFeature>>>(features));
    }
    if (auto* handler = colorsPresetHandler.Get(); handler && config->ColorsPreset())
        handler->ApplyValues(*config->ColorsPreset());
    // These two groups are exact opposites. The subscribed and unsubscribed groups in
    // UpdateButtonState are both switched off for a coming soon product.
    SetActive(availableStateObjects, !config->IsComingSoon());
    SetActive(comingSoonObjects, config->IsComingSoon());
    const auto subscriptions = Subscriptions();
    // No manager counts as no category, which draws the card as unsubscribed. UpdateButtonState
    // takes its config from Target() and not from this method's argument, so Target() must already
    // be the product drawn here.
    UpdateButtonState(subscriptions ? subscriptions->CurrentVipCategory() : std::nullopt);
    if (auto* reward = rewardVisualDataDrawer.Get())
        reward->Bind(
            std::make_shared<const Configs::RewardVisualData>(config->Reward(), std::nullopt, true, ""));
}

void SubscriptionConfigDrawer::UpdateButtonState(
    const std::optional<GameShared::User::Data::VipCategory>& vipCategory) {
    const auto config = std::dynamic_pointer_cast<const Configs::SubscriptionConfig>(Target());
    if (!config) {
        if (const auto target = Target())
            Engine::Debug::LogError(Engine::Format(
                "{0} is not SubscriptionConfig", Engine::FullTypeName(typeid(*target)) + " " + target->Id()));
        return;
    }
    // Only an equal category counts as subscribed. A player holding another level, or none, gets
    // an enabled button on this card.
    const bool subscribed = vipCategory.has_value() && *vipCategory == config->VipCategory();
    if (auto* button = buyButton.Get()) button->SetInteractable(!subscribed);
    // Both parameters are blanked before the early return below, so a price from an earlier
    // product or state cannot stay on the label.
    for (const auto& holder : localizationParams)
        if (auto* live = holder.Get()) {
            live->SetParameterValue("price", "");
            live->SetParameterValue("price_localized", "");
        }
    SetActive(subscribedStateObjects, subscribed && !config->IsComingSoon());
    SetActive(unsubscribedStateObjects, !subscribed && !config->IsComingSoon());
    // A subscribed player, or a config whose Product() is null, ends here with the price
    // parameters blank.
    if (subscribed || !config->Product()) return;
    const auto price = ProductPrices::PriceText(config->LocalizedPrice(), config->IsoCurrencyCode());
    for (const auto& holder : localizationParams)
        if (auto* live = holder.Get()) {
            live->SetParameterValue("price", price);
            live->SetParameterValue("price_localized", config->LocalizedPriceString());
        }
}

void SubscriptionConfigDrawer::Subscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    const auto subscriptions = Subscriptions();
    if (!subscriptions) return;
    // The handler captures a bare this, so the subscription must end before the card does;
    // _categoryChanged keeps the handle for Unsubscribe. Draw reads the current category itself,
    // and this handler serves the changes.
    _categoryChanged = subscriptions->CurrentVipCategoryObservable().OnValueChanged.Subscribe(
        [this](const std::optional<GameShared::User::Data::VipCategory>& category) {
            UpdateButtonState(category);
        });
}

void SubscriptionConfigDrawer::Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    _categoryChanged.Unsubscribe();
}

// ---- the popup ----

SubscriptionPurchasePopupViewModel::SubscriptionPurchasePopupViewModel(
    std::shared_ptr<ISubscriptionsManager> subscriptions,
    std::shared_ptr<const Configs::SubscriptionConfig> config, std::string buttonId, std::string windowId,
    Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _subscriptions(std::move(subscriptions)),
      _config(std::move(config)),
      _buttonId(std::move(buttonId)),
      _windowId(std::move(windowId)) {}

void SubscriptionPurchasePopupViewModel::ProcessClickBuy() {
    if (_subscriptions && _config) _subscriptions->PurchaseSubscription(_config, _buttonId, _windowId);
    // The popup closes as soon as PurchaseSubscription returns, without looking at an outcome, and
    // also when the manager or config is null and nothing was bought.
    ProcessClickClose();
}

void SubscriptionPurchasePopupView::Draw(const std::shared_ptr<SubscriptionPurchasePopupViewModel>& model) {
    auto* card = subscriptionCardDrawer.Get();
    if (!card || !model) return;
    // The manager goes in before Bind because the card's Draw and Subscribe both look it up; set
    // afterwards, they could already have used the session's one.
    card->SetSubscriptions(model->Subscriptions());
    card->Bind(std::shared_ptr<const Configs::IProductConfig>(model->config()));
}

void SubscriptionPurchasePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(buyButton.Get(), [this] {
        // The model is fetched at the click and not captured, so the click reaches the model bound
        // at that moment and does nothing when there is none.
        if (auto model = Target()) model->ProcessClickBuy();
    });
}

// ---- layouts ----

void SubscriptionLayouts::SubscriptionCard(SubscriptionConfigDrawer& drawer) {
    drawer.nameLocalize = LocalizedLabel(Under(drawer), "Name");
    drawer.featuresTitleObject = Child(Under(drawer), "FeaturesTitle");
    // The label sits inside the FeaturesTitle object, which is the one Draw switches on and off.
    drawer.featuresTitle = LocalizedLabel(Under(drawer.featuresTitleObject.Get()), "Title");
    drawer.featuresCollectionDrawer = Builders::List(Under(drawer), "Features", &FeatureLine);
    drawer.availableStateObjects = {Child(Under(drawer), "Available")};
    drawer.subscribedStateObjects = {Child(Under(drawer), "Subscribed")};
    drawer.unsubscribedStateObjects = {Child(Under(drawer), "Unsubscribed")};
    drawer.comingSoonObjects = {Child(Under(drawer), "ComingSoon")};
    drawer.buyButton = Builders::Button(Under(drawer), "CardBuyButton");
    auto* price = LocalizedLabel(Under(drawer), "Price");
    price->SetTerm("purchases/shop_subscription_price");
    // UpdateButtonState reaches the price label only through this list; a label left out of it
    // would never receive its "price" and "price_localized" values.
    drawer.localizationParams = {price};
    auto* reward = ChildWith<RewardVisualDataDrawer>(Under(drawer), "Reward");
    reward->countText = ChildWith<Engine::Text>(Under(*reward), "Count");
    drawer.rewardVisualDataDrawer = reward;
}

void SubscriptionLayouts::SubscriptionPurchasePopup(SubscriptionPurchasePopupView& view) {
    auto* card = ChildWith<SubscriptionConfigDrawer>(Under(view), "Card");
    // The card gets its parts before the view refers to it, so the view's Draw finds it complete.
    SubscriptionCard(*card);
    view.subscriptionCardDrawer = card;
    view.buyButton = Builders::Button(Under(view), "BuyButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Shop::UI
