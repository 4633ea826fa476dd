/*
 * Shows a currency count against the amount the next power level needs, as texts and a fill image.
 * Enabling fetches the inventory item and the power service, subscribes to both and draws once;
 * after that each change of count or power level draws again. Disabling ends the subscriptions and
 * lets both objects go.
 */
#include "Gameplay/Items/View/GloryFragmentsDrawer.h"

#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"

namespace Gameplay::Items::View {

void GloryFragmentsDrawer::OnEnable() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!services) return;
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    _powerService = services->Services().TryGetService<Player::Power::IPowerService>();
    // A model left from an earlier enabling means live subscriptions; they end before new ones are
    // made.
    if (_model) Unsubscribe();
    if (!player || !_powerService) return;
    _model = player->Inventory().GetItemOrCreate(ItemID::CurrencyGloryFragments);
    _countChanged = _model->OnCountChanged.Subscribe([this](std::int32_t count) { Draw(count); });
    _powerLevelChanged = _powerService->PowerLevelObservable().OnValueChanged.Subscribe(
        [this](const std::uint32_t&) { Draw(_model->Count()); });
    Draw(_model->Count());
}

void GloryFragmentsDrawer::OnDisable() {
    // Subscriptions end first, because their handlers use _model and _powerService without a null
    // check.
    Unsubscribe();
    _model = nullptr;
    _powerService = nullptr;
}

void GloryFragmentsDrawer::Unsubscribe() {
    _countChanged.Unsubscribe();
    _powerLevelChanged.Unsubscribe();
}

void GloryFragmentsDrawer::Draw(std::int32_t count) {
    const auto next = _powerService->NextPowerLevelStatic();
    // At the last level nothing more is needed: the bar stays full.
    const std::uint32_t need = next ? next->GloryFragmentsForUpgrade : 0;
    if (auto* text = currentProgressText.Get()) text->SetText(std::to_string(count));
    if (auto* text = totalProgressText.Get()) text->SetText(std::to_string(need));
    if (auto* text = formatedProgressText.Get())
        text->SetText(Engine::Format(formatProgressText, count, need));
    // The casts keep the fraction that integer division would drop: 30 of 120 fills 0.25. A need
    // of 0 is answered with 1 before any division takes place.
    if (auto* image = progressImage.Get())
        image->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(need));
}

}  // namespace Gameplay::Items::View
