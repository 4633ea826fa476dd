/*
 * Builds one ProtectionAmulet per configured entry and drives its state: UseAmulet starts the
 * spending, ActivateAsync leads the amulet from Passive through OnActivation to Active, and
 * Refresh returns it to Passive once the server clock has passed its end. HasDamageProtection
 * reads those states when asked. Impacts arrive through a subscription to the player properties
 * and may turn into purchase offers. After Dispose the amulets remain readable, but IsAvailable is
 * false and impacts no longer arrive.
 */
#include "Gameplay/Amulets/PlayerAmuletsController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Amulets {

namespace {

using AmuletState = Saving::Data::AmuletState;

// The item is counted down before the server answers; a refused spending gives it back and frees the
// amulet for another use.
Tasks::Task<void> ActivateAsync(std::shared_ptr<ProtectionAmulet> amulet,
                                std::shared_ptr<Inventory::InventoryItemModel> item,
                                std::shared_ptr<IPlayerAmuletsEnvironment> environment,
                                std::shared_ptr<::Core::UI::IScreenOperations> screens) {
    // OnActivation blocks a second use while the server is asked, since UseAmulet accepts only
    // Passive. It does not protect yet: HasDamageProtection counts only Active.
    amulet->SetState(AmuletState::OnActivation);
    item->SetCount(item->Count() - 1);
    try {
        co_await environment->SpendCurrencyAsync(item->Id(), 1);
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("PlayerAmuletsController the spending of " + item->Id() +
                                  " failed: " + error.what());
        // Adds one to the current count instead of restoring a remembered one, so changes during
        // the wait survive: 3 becomes 2, a gain makes it 3, and the refusal then gives 4.
        item->SetCount(item->Count() + 1);
        amulet->SetState(AmuletState::Passive);
        co_return;
    }
    // The end time is set here, after the server's answer, so the wait does not shorten the
    // protection.
    amulet->SetState(AmuletState::Active);
    screens->ShowTermToast(PlayerAmuletsController::TextProtectionActivated,
                           PlayerAmuletsController::ToastSeconds);
}

}  // namespace

PlayerAmuletsController::PlayerAmuletsController(Dependencies dependencies)
    : _playerInfo(std::move(dependencies.playerInfo)),
      _playerProperties(std::move(dependencies.playerProperties)),
      _environment(std::move(dependencies.environment)),
      _screens(std::move(dependencies.screens)) {
    if (!_playerInfo || !_environment || !_screens)
        throw std::invalid_argument(
            "PlayerAmuletsController needs a player model, an environment and the screen operations");
    // The handler captures this, so Dispose has to unsubscribe before the controller is gone.
    if (_playerProperties)
        _takeImpact = _playerProperties->OnTakeImpact.Subscribe(
            [this](const ::Core::Gameplay::Properties::ImpactResult& result) { OnTakeImpact(result); });
    auto config = _environment->AmuletsConfig();
    for (auto& entry : config.Amulets) {
        // Both lookups use entry.CurrencyId, so they must come before the entry is moved into the
        // amulet.
        auto currency = _playerInfo->Inventory().GetItemOrCreate(entry.CurrencyId);
        auto saveData = _playerInfo->GetAmuletState(entry.CurrencyId);
        _amulets.push_back(std::make_shared<ProtectionAmulet>(std::move(entry), std::move(currency),
                                                              std::move(saveData), _environment));
    }
    _healthRestore = _environment->HealthRestoreNotify();
    _environment->WatchUnlock(config.Unlock, [this] { OnRefreshAvailable.Invoke(); });
    // Set only once the watch has started, so Dispose and IsAvailable touch the environment only
    // after a complete construction.
    _watchingUnlock = true;
}

PlayerAmuletsController::~PlayerAmuletsController() {
    Dispose();
}

void PlayerAmuletsController::Refresh(float /*deltaTime*/) {
    // A controller made without dependencies has no environment to ask for the time.
    if (!_environment || _amulets.empty()) return;
    const auto now = _environment->ServerNow();
    for (const auto& amulet : _amulets) {
        // The comparison is strict: an amulet ending at 12:00:00 still protects at exactly that
        // time and ends at the first refresh after it.
        if (amulet->State() != AmuletState::Active || !(amulet->EndTime() < now)) continue;
        amulet->SetState(AmuletState::Passive);
        _screens->ShowTermToast(TextProtectionDone, ToastSeconds);
    }
}

void PlayerAmuletsController::Dispose() {
    _takeImpact.Unsubscribe();
    _playerProperties.reset();
    // The flag makes a repeated call, such as the destructor's after an explicit Dispose, skip the
    // stop. It also spares a controller without dependencies, whose environment is null.
    if (_watchingUnlock) {
        _watchingUnlock = false;
        _environment->StopWatchingUnlock();
    }
}

bool PlayerAmuletsController::HasDamageProtection(ImpactType impactType) const {
    // Stands before the VIP check, so even a VIP player takes Common damage.
    if (impactType == ImpactType::Common) return false;
    if (IsVipFree()) return true;
    return std::any_of(_amulets.begin(), _amulets.end(), [impactType](const auto& amulet) {
        return amulet->State() == AmuletState::Active && amulet->IsProtectionFrom(impactType);
    });
}

std::shared_ptr<ImpactProtectionAmulet> PlayerAmuletsController::GetAmulet(
    const std::string& currencyId) const {
    return IsAmulet(currencyId);
}

std::shared_ptr<ProtectionAmulet> PlayerAmuletsController::IsAmulet(const std::string& itemId) const {
    for (const auto& amulet : _amulets)
        if (amulet->CurrencyId() == itemId) return amulet;
    return nullptr;
}

bool PlayerAmuletsController::IsVipFree() const {
    if (!_playerInfo) return false;
    const auto& subscription = _playerInfo->Subscription();
    // Compares by enum order, so Platinum and each value above it qualify; a player without a
    // subscription does not.
    return subscription && subscription->VipCategory >= CategoryVipFree;
}

bool PlayerAmuletsController::IsAvailable() const {
    return _watchingUnlock && _environment->IsUnlocked();
}

void PlayerAmuletsController::UseAmulet(const std::shared_ptr<ImpactProtectionAmulet>& amulet,
                                        const std::shared_ptr<Inventory::InventoryItemModel>& currency,
                                        const std::string& buttonId, const std::string& windowId) {
    // Matches by pointer identity, not by currency, so an amulet from elsewhere is ignored. It
    // also yields the concrete type that the calls below need.
    auto own = FindOwn(amulet);
    if (!own || own->State() != AmuletState::Passive || !currency) return;
    const auto& types = own->ProtectImpacts();
    // One unprotected type is enough to allow the use. An empty list counts as fully protected, so
    // such an amulet is never spent. The check precedes the count, so nobody is offered a purchase
    // of protection they already have.
    if (std::all_of(types.begin(), types.end(),
                    [this](ImpactType type) { return HasDamageProtection(type); })) {
        _screens->ShowTermToast(TextProtectionAlreadyActivated, ToastSeconds);
        return;
    }
    // The count and the spent id come from the currency passed in, not from the amulet, so the
    // caller must pass the item that belongs to it.
    if (currency->Count() <= 0) {
        own->ShowAmuletPurchase(buttonId, windowId);
        return;
    }
    // The coroutine holds its own shared pointers, so the spending can finish after this
    // controller is destroyed.
    ActivateAsync(own, currency, _environment, _screens).Forget();
}

void PlayerAmuletsController::ShowAmuletPurchase(ImpactType impactType, const std::string& buttonId,
                                                 const std::string& windowId) {
    // Configuration order decides: when several amulets cover the type, the first one's product is
    // offered.
    auto found = std::find_if(_amulets.begin(), _amulets.end(), [impactType](const auto& amulet) {
        return amulet->IsProtectionFrom(impactType);
    });
    if (found == _amulets.end()) return;
    const auto& amulet = *found;
    if (IsVipFree()) {
        // The notice replaces the offer and is shown once: the flag records that the player has seen it.
        const auto& key = amulet->VipFreeTutorialKey();
        if (_environment->GetTutorialVariable(key)) return;
        _environment->SetTutorialVariable(key, true);
        amulet->ShowAmuletVip();
        return;
    }
    if (!HasDamageProtection(impactType)) amulet->ShowAmuletPurchase(buttonId, windowId);
}

void PlayerAmuletsController::ShowAmuletPurchase(const std::string& currencyId, const std::string& buttonId,
                                                 const std::string& windowId) {
    if (auto amulet = IsAmulet(currencyId)) amulet->ShowAmuletPurchase(buttonId, windowId);
}

void PlayerAmuletsController::OnTakeImpact(const ::Core::Gameplay::Properties::ImpactResult& result) {
    using ::Core::Gameplay::Properties::PropertyNames;
    if (IsAvailable()) {
        // Hits are counted only while the amulets are unlocked. The offer goes by impact type, so
        // it may show an earlier amulet than the one whose count came due.
        for (const auto& amulet : _amulets)
            if (amulet->CountHit(result))
                ShowAmuletPurchase(result.impactType, ButtonIdTakeImpact, WindowIdTakeImpact);
    }
    const std::int64_t threshold = _healthRestore.MaxHealth;
    // Fires only on crossing the threshold downwards, whether or not the amulets are unlocked.
    // With a threshold of 30, a change from 30 to 29 shows the popup, while 45 to 30 and 29 to 20
    // do not; rising to 30 again rearms it.
    if (result.property == PropertyNames::MaxHealth && result.oldValue >= threshold &&
        result.newValue < threshold)
        _environment->ShowPurchasePopup(_healthRestore.ProductID, ButtonIdTakeImpact, WindowIdTakeImpact);
}

std::shared_ptr<ProtectionAmulet> PlayerAmuletsController::FindOwn(
    const std::shared_ptr<ImpactProtectionAmulet>& amulet) const {
    for (const auto& own : _amulets)
        if (own == amulet) return own;
    return nullptr;
}

}  // namespace Gameplay::Amulets
