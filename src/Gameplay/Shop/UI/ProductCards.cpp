/*
 * Fills the shop's cards from their configuration: the reward card, the product card with its
 * selectable form, the countdown, the promo card and the promo-exchange card. Cards nest by
 * binding: a product card wraps its reward in a fresh RewardVisualData and binds the reward card
 * to it, and the exchange card passes its promo product on to an inner promo card. Draw writes the
 * values known at that moment, while Subscribe and Unsubscribe bracket the part that follows live
 * data such as an inventory count, a completion flag or a transaction state. Widget references are
 * tested before use, so a prefab may leave out parts of a card.
 */
#include "Gameplay/Shop/UI/ProductCards.h"

#include <cmath>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Sprite.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/UI/ProductPrices.h"
#include "UI/UIElements/UITimer.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Shop::UI {

namespace {

using Items::InventoryItemPair;

// Entries whose widget is unset or gone are skipped, so one missing text doesn't keep the rest
// from getting the term.
void SetTerm(const std::vector<Engine::Ref<Engine::Localize>>& texts, const std::string& term) {
    for (const auto& text : texts)
        if (auto* live = text.Get()) live->SetTerm(term);
}

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// A group of texts with its frame: the frame shows only for a term.
void SetFramedTerm(const std::vector<Engine::Ref<Engine::GameObject>>& frame,
                   const std::vector<Engine::Ref<Engine::Localize>>& texts, const std::string& term) {
    // An empty term is still written to the texts, which clears the previous product's term, and
    // then the frame around them is hidden.
    SetTerm(texts, term);
    SetActive(frame, !term.empty());
}

// An empty name hides the holder without binding, so the drawer keeps its earlier sprite out of
// sight until a real name arrives.
void ShowSprite(const Engine::Ref<::Core::UI::Drawers::SpriteDrawer>& holder, const std::string& name) {
    auto* drawer = holder.Get();
    if (!drawer) return;
    drawer->GetGameObject()->SetActive(!name.empty());
    if (!name.empty()) drawer->Bind(Items::View::NamedSprite(name));
}

// Null when there is no global configuration yet; callers must then do without visuals and tags.
std::shared_ptr<const Configs::InAppModuleConfig> ShopModule() {
    auto global = ::Core::App::GlobalConfig();
    return global ? global->GetConfigOfType<Configs::InAppModuleConfig>() : nullptr;
}

}  // namespace

// ---- tags ----

void ProductTagDrawer::Draw(const std::shared_ptr<const Configs::ProductTag>& tag) {
    if (auto* text = _localize.Get(); text && tag) text->SetTerm(tag->Name());
}

// ---- the reward card ----

void RewardVisualDataDrawer::OnBind(const std::shared_ptr<const Configs::RewardVisualData>& data) {
    // The item is looked up only for a card that shows the owned amount. Draw and Subscribe both
    // read _inventoryItem, and Unsubscribe clears it, so it has to be looked up again for each
    // binding.
    if (!data || !showInventory || data->InventoryItemId.empty() || !_inventoryItems) return;
    _inventoryItem = _inventoryItems(data->InventoryItemId);
}

void RewardVisualDataDrawer::Draw(const std::shared_ptr<const Configs::RewardVisualData>& data) {
    if (!data) return;
    const auto& reward = data->RewardWithCountConfig;
    _visual = reward.Visual();
    // An injected module takes precedence over the app's. Without a module, or for a visual it
    // doesn't know, the name, sprites, colours, sound and tags are left as they were, while the
    // state, count and rewards are still drawn.
    const auto module = _module ? _module : ShopModule();
    const auto visual = module ? module->GetRewardVisual(reward.Visual()) : nullptr;

    // The states are flags and add up: a popular reward with a sale of 20 that can be bought ends
    // as Popular, OnSale and CanBuy together, and its sale texts read "-20%".
    auto state = RewardItemState::Default;
    if (reward.IsPopular()) state = state | RewardItemState::Popular;
    if (reward.Sale() > 0) state = state | RewardItemState::OnSale;
    if (data->CanBuy) state = state | RewardItemState::CanBuy;
    _state = state;
    for (auto& visualState : stateVisuals) visualState.SetState(state);
    if (reward.Sale() > 0)
        for (const auto& text : saleTexts)
            if (auto* live = text.Get()) live->SetText(Engine::Format("-{0}%", reward.Sale()));
    if (auto* text = countText.Get()) text->SetText(std::to_string(reward.Count()));

    if (visual) {
        SetTerm(nameLocalizations, visual->Name());
        SetFramedTerm(descriptionObjects, descriptionLocalizations, visual->Description());
        SetFramedTerm(infoDescriptionObjects, infoDescriptionLocalizations, visual->InfoDescription());
        SetFramedTerm(notationObjects, notationLocalizations, visual->Notation());
        ShowSprite(iconDrawer, visual->Icon());
        ShowSprite(backgroundDrawer, visual->Background());
    }

    // A dynamic reward wins over the configured items. With showInventory and no dynamic reward
    // the list stays empty, so rewardsView isn't touched here and is filled by OnCountChanged
    // instead.
    std::vector<InventoryItemPair> rewards;
    if (data->DynamicReward) {
        rewards = *data->DynamicReward;
    } else if (!showInventory) {
        rewards = reward.Items();
    }
    for (const auto& graphics : graphicsByItemIds) {
        // Pairs of the same item are summed, so entries of 3 and 2 give 5; the sum is 64-bit
        // because each count may use the full 32-bit range. Only whether it is above zero matters,
        // which is why this can run before the counts are multiplied.
        std::int64_t total = 0;
        for (const auto& pair : rewards)
            if (pair.Id() == graphics.ItemId) total += pair.Count();
        SetActive(graphics.Objects, !showInventory && total > 0);
    }
    if (auto* view = rewardsView.Get(); view && !rewards.empty()) {
        // The pairs hold the contents of one unit, so a reward with Count 3 and a pair of 50 shows
        // 150. The list is a local copy, so the configuration keeps its own counts. With an
        // inventory item bound the pairs are shown unmultiplied.
        if (!_inventoryItem && reward.Count() > 1)
            for (auto& pair : rewards)
                pair = InventoryItemPair(pair.Id(), pair.Count() * static_cast<std::int32_t>(reward.Count()));
        view->ShowRewards(rewards);
    }

    if (visual) {
        if (auto* handler = colorsPresetHandler.Get(); handler && visual->_colorsPreset)
            handler->ApplyValues(*visual->_colorsPreset);
        // A default sound id means no sound. The message goes out on each draw, so redrawing a
        // card plays its sound again.
        if (visual->ShowSoundId() != ::Core::Media::SoundId{})
            if (auto bus = ::Core::App::MessageBus())
                bus->SendMessage(::Core::Media::PlaySoundMessage(visual->ShowSoundId(), GetTransform()));
        // A visual can only have come from a module, so module needs no null check here. Unknown
        // tag ids are dropped, and the list is bound even when empty so that tags of the previous
        // reward don't stay on the card.
        if (auto* tags = tagsCollectionDrawer.Get()) {
            auto list = std::make_shared<::Core::UI::Drawers::ObjectList>();
            for (const auto& id : visual->Tags())
                if (const auto* tag = module->GetProductTag(id))
                    list->emplace_back(std::make_shared<const Configs::ProductTag>(*tag));
            tags->Bind(list);
        }
    }
}

void RewardVisualDataDrawer::Subscribe(const std::shared_ptr<const Configs::RewardVisualData>&) {
    if (!showInventory || !_inventoryItem || !rewardsView.Get()) return;
    _countChanged =
        _inventoryItem->OnCountChanged.Subscribe([this](std::int32_t count) { OnCountChanged(count); });
    // The event reports later changes only, so the current count is pushed once by hand.
    UpdateInventoryItem();
}

void RewardVisualDataDrawer::Unsubscribe(const std::shared_ptr<const Configs::RewardVisualData>&) {
    // The subscription goes first, while the item that raises the event is still held.
    _countChanged.Unsubscribe();
    _inventoryItem.reset();
}

void RewardVisualDataDrawer::UpdateInventoryItem() {
    if (_inventoryItem) OnCountChanged(_inventoryItem->Count());
}

// Shows the owned amount, not the reward's own count. At zero the view is hidden but still given
// the new count, so it holds no outdated number.
void RewardVisualDataDrawer::OnCountChanged(std::int32_t count) {
    auto* view = rewardsView.Get();
    if (!view || !_inventoryItem) return;
    view->GetGameObject()->SetActive(count != 0);
    view->ShowRewards({InventoryItemPair(_inventoryItem->Id(), count)});
}

// ---- the product card ----

void ProductConfigDrawer::Draw(const std::shared_ptr<const Configs::IProductConfig>& target) {
    if (!target) return;
    const auto product = std::dynamic_pointer_cast<const Configs::InAppProductConfig>(target);
    // The cast yields null for any other kind of product; the card then keeps what it showed
    // before. The null check on target has to come first because the message reads its id.
    if (!product) {
        Engine::Debug::LogError(Engine::Format("{0} is not InAppProductConfig", target->Id()));
        return;
    }
    const auto price = product->LocalizedPrice();
    const auto priceText = ProductPrices::PriceText(price, product->IsoCurrencyCode());
    const auto fullPrice = ProductPrices::FullPriceText(price, product->Sale());
    // All four parameters are set on each text, whichever of them its term uses, so the same code
    // serves any wording.
    for (const auto& holder : localizationParams) {
        auto* live = holder.Get();
        if (!live) continue;
        live->SetParameterValue("sale", ProductPrices::SaleValue(product->Sale()));
        live->SetParameterValue("price", priceText);
        live->SetParameterValue("price_localized", product->LocalizedPriceString());
        live->SetParameterValue("full_price", fullPrice);
    }
    if (auto* card = rewardVisualDataDrawer.Get())
        card->Bind(std::make_shared<const Configs::RewardVisualData>(product->Reward(), std::nullopt, canBuy,
                                                                     product->InventoryItemId()));
}

// ---- the selectable product card ----

void ProductConfigSelectorDrawer::OnBind(const std::shared_ptr<ProductSelectorModel>& model) {
    ::Core::UI::Selector::UISelector<const Configs::IProductConfig, ProductSelectController>::OnBind(model);
    // The base binding runs before this, and the button then gets the product itself. Only in
    // selector mode is its click replaced by Select; otherwise the button keeps its own click
    // action.
    auto* button = _inAppButton.Get();
    if (!button || !model) return;
    button->SetProduct(model->target);
    if (_isSelector) button->SetClickAction([this] { Select(); });
}

// ---- the countdown ----

void ShopCardTimerView::Init(std::chrono::milliseconds secondsLeft, std::chrono::milliseconds totalTime,
                             std::function<void()> onTimerFinished) {
    // With no time left nothing is started: the timers and the state visuals stay as they are, and
    // onTimerFinished isn't called from here.
    if (secondsLeft <= std::chrono::milliseconds::zero()) return;
    const auto left = std::chrono::duration_cast<::UI::UIElements::UITimer::TimeSpan>(secondsLeft);
    const auto total = std::chrono::duration_cast<::UI::UIElements::UITimer::TimeSpan>(totalTime);
    for (const auto& timer : timers)
        if (auto* live = timer.Get()) live->StartTimer(left, total, nullptr, onTimerFinished);
    // The layout follows the total time, not the time left, so it doesn't switch midway: a 48-hour
    // offer with 5 hours left still uses WithDays. Exactly 24 hours counts as WithSeconds.
    const auto state =
        totalTime > std::chrono::hours(24) ? ShopCardTimeState::WithDays : ShopCardTimeState::WithSeconds;
    for (auto& visual : stateVisuals) visual.SetState(state);
}

void ShopCardTimerView::OnDisable() {
    StopAll();
}

void ShopCardTimerView::OnDestroy() {
    StopAll();
}

// Runs on disable as well as on destroy, so a hidden card has no timer left running; showing it
// again needs a new Init.
void ShopCardTimerView::StopAll() {
    for (const auto& timer : timers)
        if (auto* live = timer.Get()) live->StopTimer();
}

// ---- the promo card ----

void PromoProductDrawer::Draw(const std::shared_ptr<Promo::IPromoProduct>& product) {
    if (!product) return;
    const auto config = product->Config();
    SetTerm(uncollectedNameTexts, config->UncollectedName());
    SetTerm(collectedNameTexts, config->CollectedName());
    SetTerm(infoTexts, config->DescriptionInfo());
    auto rewards = config->Rewards();
    // The token is shown by whole units only.
    const auto tokens = static_cast<std::int32_t>(std::trunc(config->ZylReward()));
    // Whole tokens replace the configured rewards rather than joining them. A value of 2.9 shows 2
    // tokens, while 0.7 truncates to 0 and leaves the configured rewards in place.
    if (tokens > 0) rewards = {InventoryItemPair("currency_zyl", tokens)};
    for (const auto& view : rewardsViews)
        if (auto* live = view.Get()) live->ShowRewards(rewards);
    if (auto* image = productImage.Get()) image->SetSprite(Items::View::NamedSprite(config->Icon()));
    if (auto* image = productBackground.Get())
        image->SetSprite(Items::View::NamedSprite(config->Background()));
    if (auto* handler = colorsPresetHandler.Get(); handler && config->ColorsPreset())
        handler->ApplyValues(*config->ColorsPreset());
    // Draws the completion as it stands now; the subscription made in Subscribe covers later
    // changes.
    UpdateCompletedState(product->IsCompleted().Value());
}

void PromoProductDrawer::Subscribe(const std::shared_ptr<Promo::IPromoProduct>& product) {
    if (product)
        _completed = product->IsCompleted().OnValueChanged.Subscribe(
            [this](const bool& completed) { OnCompletedChanged(completed); });
}

void PromoProductDrawer::Unsubscribe(const std::shared_ptr<Promo::IPromoProduct>&) {
    _completed.Unsubscribe();
}

// The two groups are opposites, so each call sets both and a card can't show them together.
void PromoProductDrawer::UpdateCompletedState(bool isCompleted) {
    SetActive(completedObjects, isCompleted);
    SetActive(notCompletedObjects, !isCompleted);
}

}  // namespace Gameplay::Shop::UI

namespace Gameplay::Shop::UI {

// ---- the promo-exchange card ----

void PromoExchangeProductDrawer::Draw(const std::shared_ptr<Promo::IPromoProduct>& product) {
    // The inner card draws and follows the completion state through its own binding; this class
    // adds only the transaction state on top.
    if (auto* inner = promoProductDrawer.Get()) inner->Bind(product);
}

void PromoExchangeProductDrawer::Subscribe(const std::shared_ptr<Promo::IPromoProduct>& product) {
    // A product of another kind, or an exchange without its typed configuration, gets no
    // transaction and leaves the claim objects untouched.
    const auto exchange = std::dynamic_pointer_cast<Promo::PromoExchangeProduct>(product);
    if (!exchange || !exchange->TypedConfig()) return;
    const auto kind = exchange->TypedConfig()->ZylRewardType();
    _zylRewardTransaction = _transactions ? _transactions(kind) : nullptr;
    // Logged rather than thrown: a throw here would stop the binding of every card after this one.
    if (!_zylRewardTransaction) {
        Engine::Debug::LogError("Failed to find zyl reward " +
                                std::to_string(static_cast<std::int32_t>(kind)));
        return;
    }
    // This reference points into the transaction, which _zylRewardTransaction keeps alive for as
    // long as the subscription lasts.
    auto& state = _zylRewardTransaction->Transaction.ZylTransactionState;
    _state = state.OnValueChanged.Subscribe(
        [this](const Services::Wallets::ZylTransactionState& now) { OnZylTransactionStateChanged(now); });
    // Applies the present state at once, since the event fires only on a change.
    OnZylTransactionStateChanged(state.Value());
}

void PromoExchangeProductDrawer::Unsubscribe(const std::shared_ptr<Promo::IPromoProduct>&) {
    // The subscription is dropped before the transaction that owns its event is released.
    _state.Unsubscribe();
    _zylRewardTransaction.reset();
}

// Each group is tied to one state, so in any state other than ReadyToClaim and InProgress both are
// hidden.
void PromoExchangeProductDrawer::OnZylTransactionStateChanged(Services::Wallets::ZylTransactionState state) {
    using Services::Wallets::ZylTransactionState;
    for (const auto& object : readyToClaimObjects)
        if (auto* live = object.Get()) live->SetActive(state == ZylTransactionState::ReadyToClaim);
    for (const auto& object : inProgressObjects)
        if (auto* live = object.Get()) live->SetActive(state == ZylTransactionState::InProgress);
}

}  // namespace Gameplay::Shop::UI
