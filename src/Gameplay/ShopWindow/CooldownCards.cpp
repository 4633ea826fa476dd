/*
 * Draws the card of a product whose blood price moves in steps within a period, and starts its
 * purchase. Subscribe listens to the count bought in the period, and Draw asks the models for the
 * time left and the current price. A changed count or the timer's callback leads back to Redraw.
 * The models come from a function called at each use, since they may be absent, and the pointer it
 * returns is not stored.
 */
#include "Gameplay/ShopWindow/CooldownCards.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::ShopWindow {

namespace {

void SetState(std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>>& visuals,
              ItemCooldownState state) {
    for (auto& visual : visuals) visual.SetState(state);
}

// The period of the item's price steps; zero when the static data do not know it.
std::chrono::milliseconds ProgressionPeriod(const std::string& itemId) {
    auto global = ::Core::App::GlobalConfig();
    const auto* statics = global ? global->StaticConfigs().get() : nullptr;
    const auto item =
        statics ? statics->TryGet<GameShared::Static::Core::ItemWithPriceProgressionStatic>(itemId) : nullptr;
    // Zero also covers a missing global configuration.
    return item ? std::chrono::duration_cast<std::chrono::milliseconds>(item->ProgressionPeriod)
                : std::chrono::milliseconds::zero();
}

}  // namespace

ProductWithPriceProgressionDrawer::ProductWithPriceProgressionDrawer(Models models)
    : _models(std::move(models)) {
    // This tests that there is a function to call, not that it finds models; a null result is
    // handled at each call.
    if (!_models) throw std::invalid_argument("ProductWithPriceProgressionDrawer needs the player's models");
}

void ProductWithPriceProgressionDrawer::Subscribe(
    const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    // Buttons are connected for every product, so OnBuyButtonClicked makes its own checks on the
    // target and the models.
    for (const auto& button : buyButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_buy);
    auto* models = _models();
    if (!product || !models ||
        product->ProductType() != Shop::Configs::ProductConfigType::ItemWithPriceProgression)
        return;
    // The model is kept while the card is bound, because the subscription below listens to a value
    // inside it.
    _itemWithPriceProgression = models->GetItemWithProgression(product->ItemWithPriceProgressionId());
    _itemChanged = _itemWithPriceProgression->ItemBuyInPeriod.OnValueChanged.Subscribe(
        [this](const std::int64_t& count) { OnItemChanged(count); });
}

void ProductWithPriceProgressionDrawer::Unsubscribe(
    const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    for (const auto& button : buyButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_buy);
    // Ends the subscription before letting go of the model that owns the value.
    _itemChanged.Unsubscribe();
    _itemWithPriceProgression.reset();
}

void ProductWithPriceProgressionDrawer::Draw(
    const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    if (!product) return;
    // The wrapped card is bound even if the product turns out to be of another kind; the cooldown
    // parts are then left untouched.
    if (auto* inner = productConfigDrawer.Get()) inner->Bind(product);
    if (product->ProductType() != Shop::Configs::ProductConfigType::ItemWithPriceProgression) {
        Engine::Debug::LogError("Item " + product->Id() + " is not item with price progression");
        return;
    }
    auto* models = _models();
    if (!models) return;
    const auto& itemId = product->ItemWithPriceProgressionId();
    // The time left first: it starts a new period's count.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        models->GetItemWithProgressionTimeToUnlock(itemId));
    // Adds up the blood entries of the price and skips other currencies: blood entries of 30 and
    // 20 show as 50. A price without blood shows as 0.
    std::int64_t blood = 0;
    for (const auto& pair : models->GetItemWithProgressionCurrentPrice(itemId))
        if (pair.Id() == "currency_blooddrop") blood += pair.Count();
    for (const auto& text : bloodPriceTexts)
        if (auto* live = text.Get()) live->SetText(std::to_string(blood));
    // With 5 s left, left is 5000 ms and the card is in Cooldown; zero or less makes it Ready.
    _state =
        left > std::chrono::milliseconds::zero() ? ItemCooldownState::Cooldown : ItemCooldownState::Ready;
    SetState(stateVisuals, _state);
    // The timer takes the full period along with the time left; its callback runs the whole Draw
    // again, so price and state are refreshed together.
    if (auto* timer = itemWithPriceProgressionTimerView.Get())
        timer->Init(left, ProgressionPeriod(itemId), [this] { Redraw(); });
}

void ProductWithPriceProgressionDrawer::OnBuyButtonClicked() {
    // The target is read at the click, so the purchase is for the product bound at that moment.
    auto product = Target();
    auto* models = _models();
    if (!product || !models) return;
    // Nothing here waits for the purchase or reads its result; the card redraws when the count in
    // the period changes.
    models->BuyItemWithPriceProgression(product->ItemWithPriceProgressionId()).Forget();
}

}  // namespace Gameplay::ShopWindow
