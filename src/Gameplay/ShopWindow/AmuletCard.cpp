/*
 * Draws the inventory card of an amulet and passes its use on to the game. Subscribe finds the
 * amulet by the product's inventory item id and keeps it with its currency; Draw and the use
 * buttons then work from these kept pointers until Unsubscribe drops them. A change of the
 * amulet's state or the timer's callback redraws the card, which compares the amulet's end time
 * with the server's clock.
 */
#include "Gameplay/ShopWindow/AmuletCard.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace Gameplay::ShopWindow {

using std::chrono::milliseconds;

AmuletCardInventoryDrawer::AmuletCardInventoryDrawer(std::shared_ptr<IAmuletCardEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("AmuletCardInventoryDrawer needs its environment");
}

void AmuletCardInventoryDrawer::Subscribe(
    const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    // Buttons are connected before the product is examined, so they may be live without an amulet;
    // OnUseClicked checks for that.
    for (const auto& button : useButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_use);
    const auto config = std::dynamic_pointer_cast<const Shop::Configs::InAppProductConfig>(product);
    if (!config) return;
    _amulet = _environment->GetAmulet(config->InventoryItemId());
    if (!_amulet) return;
    _model = _amulet->Currency();
    // The callback holds a bare this, so the subscription must end with the binding, as
    // Unsubscribe does.
    _stateChanged = _amulet->OnStateChanged.Subscribe(
        [this](Amulets::ImpactProtectionAmulet::AmuletState state) { OnChangeAmuletState(state); });
}

void AmuletCardInventoryDrawer::Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    for (const auto& button : useButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_use);
    // Listening stops before the amulet that raises the event is released.
    _stateChanged.Unsubscribe();
    _amulet.reset();
    _model.reset();
}

void AmuletCardInventoryDrawer::Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    if (!product) return;
    // Any product reaches the wrapped card, even one the next check rejects.
    if (auto* inner = productConfigDrawer.Get()) inner->Bind(product);
    if (!std::dynamic_pointer_cast<const Shop::Configs::InAppProductConfig>(product)) {
        Engine::Debug::LogError(product->Id() + " is not InAppProductConfig");
        return;
    }
    // Without an amulet there is no end time to compare, so the state, visuals and timer keep what
    // they had.
    if (!_amulet) return;
    // An end 20 s ahead of the server gives 20000 ms and Cooldown; a past end gives a negative
    // value and Ready. The cast cuts toward zero, so less than 1 ms left also counts as Ready.
    const auto left =
        std::chrono::duration_cast<milliseconds>(_amulet->EndTime() - _environment->ServerTime());
    _state = left > milliseconds::zero() ? ItemCooldownState::Cooldown : ItemCooldownState::Ready;
    for (auto& visual : stateVisuals) visual.SetState(_state);
    if (auto* timer = itemWithPriceProgressionTimerView.Get())
        timer->Init(left, std::chrono::duration_cast<milliseconds>(_amulet->Duration()),
                    [this] { Redraw(); });
}

void AmuletCardInventoryDrawer::OnUseClicked() {
    // _amulet is the guard against a click on a card with nothing to use; the two ids tell the
    // controller which button and window the use came from.
    if (_amulet) _environment->UseAmulet(_amulet, _model, ButtonIdUse, WindowIdUse);
}

// ---- the running app ----

std::shared_ptr<Amulets::ImpactProtectionAmulet> AppAmuletCardEnvironment::GetAmulet(
    const std::string& currencyId) {
    const auto amulets = GameplayFlow::TryGameplayService<Amulets::PlayerAmuletsController>();
    return amulets ? amulets->GetAmulet(currencyId) : nullptr;
}

void AppAmuletCardEnvironment::UseAmulet(const std::shared_ptr<Amulets::ImpactProtectionAmulet>& amulet,
                                         const std::shared_ptr<Inventory::InventoryItemModel>& currency,
                                         const std::string& buttonId, const std::string& windowId) {
    // Outside a play session the use is dropped without a message.
    if (const auto amulets = GameplayFlow::TryGameplayService<Amulets::PlayerAmuletsController>())
        amulets->UseAmulet(amulet, currency, buttonId, windowId);
}

Wire::DateTime AppAmuletCardEnvironment::ServerTime() {
    const auto network = ::Core::App::NetworkManager();
    // Without a network manager the device's clock stands in, cast to the wire's time unit so that
    // both branches give the same type.
    return network ? network->ServerTime().CurrentServerTime()
                   : std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

}  // namespace Gameplay::ShopWindow
