/*
 * Keeps the power level together with the records of that level and the next, and derives from
 * them whether an upgrade can be bought. Initialize connects three sources of change: a new level
 * reloads the records, while a change of the glory fragments or completed locations only repeats
 * the availability test. An upgrade pays and raises the level locally first, then awaits the
 * server; on failure the level is taken again from the reloaded progress record.
 */
#include "Gameplay/Player/Power/PowerService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/ILocationCompletion.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerEnvironment.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Player::Power {

namespace {

using GameShared::Static::Core::PowerLevelStatic;

void Require(bool present, const char* what) {
    if (!present) throw std::invalid_argument(std::string("PowerService needs ") + what);
}

}  // namespace

// The level is initialised before the dependencies are moved from, because _powerLevel is declared
// before _dependencies in the class. Swapping those declarations would read startLevel from a
// moved-from struct.
PowerService::PowerService(Dependencies dependencies)
    : _powerLevel("PowerLevel", dependencies.startLevel), _dependencies(std::move(dependencies)) {
    Require(_dependencies.playerInfo != nullptr, "the player model");
    Require(_dependencies.locationManager != nullptr, "the location manager");
    Require(_dependencies.environment != nullptr, "its environment");
}

void PowerService::Initialize() {
    // Fetched before anything is subscribed, since RefreshAvailability reports false while this
    // pointer is null. Creating a missing item gives the subscription a target even when the
    // player holds no fragments.
    _gloryFragments =
        _dependencies.playerInfo->Inventory().GetItemOrCreate(Items::ItemID::CurrencyGloryFragments);
    _gloryChanged =
        _gloryFragments->OnCountChanged.Subscribe([this](std::int32_t) { RefreshAvailability(); });
    _levelChanged =
        _powerLevel.OnValueChanged.Subscribe([this](const std::uint32_t& level) { OnLevelChanged(level); });
    _locationsChanged = _dependencies.playerInfo->CompleteLocations.OnCollectionChanged.Subscribe(
        [this](CollectionChangeAction, std::size_t) { RefreshAvailability(); });
    // Subscribing does not load the records of the starting level, so the handler is run once by
    // hand.
    OnLevelChanged(_powerLevel.Value());
}

// The level can still be set after this, but the records and the availability no longer follow it.
void PowerService::Dispose() {
    _gloryChanged.Unsubscribe();
    _levelChanged.Unsubscribe();
    _locationsChanged.Unsubscribe();
}

void PowerService::OnLevelChanged(std::uint32_t level) {
    const auto& statics = _dependencies.statics;
    if (statics) {
        // The current level must have a record, whereas a missing next one is normal and marks the
        // top. At level 3 this loads records 3 and 4; if 4 does not exist, _next is null and no
        // upgrade is offered.
        _current = statics->Get<PowerLevelStatic>(level);
        _next = statics->TryGet<PowerLevelStatic>(level + 1);
    } else {
        _current = nullptr;
        _next = nullptr;
    }
    RefreshAvailability();
}

bool PowerService::CanReachNext(std::int64_t held) const {
    if (!_next) return false;
    const auto price = static_cast<std::int32_t>(_next->GloryFragmentsForUpgrade);
    // Holding exactly the price is enough: with a price of 50, 50 passes and 49 fails.
    return held >= price && IsLocationCompleted(_next->LocationRequired);
}

void PowerService::RefreshAvailability() {
    _isUpgradeAvailable.SetValue(_gloryFragments && CanReachNext(_gloryFragments->Count()));
}

bool PowerService::CanUpgradePower() const {
    if (!_next) return false;
    auto& inventory = _dependencies.playerInfo->Inventory();
    return inventory.ContainsItem(Items::ItemID::CurrencyGloryFragments,
                                  static_cast<std::int32_t>(_next->GloryFragmentsForUpgrade)) &&
           IsLocationCompleted(_next->LocationRequired);
}

bool PowerService::IsLocationCompleted(const std::string& locationId) const {
    if (locationId.empty()) return true;
    if (locationId == ComingSoonLocation) return false;
    return _dependencies.locationManager->IsCompleteLocation(locationId);
}

bool PowerService::IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const {
    if (!_current) return false;
    const auto& unlocks = _current->FeatureUnlocks;
    return std::find(unlocks.begin(), unlocks.end(), type) != unlocks.end();
}

Tasks::Task<bool> PowerService::UpgradePowerLevel() {
    // Keeps the service alive while the answer is awaited, also when the session ends meanwhile.
    auto self = shared_from_this();
    if (!_next) {
        // The top of the ladder: there is nothing to buy.
        Engine::Debug::LogError("There is no power level after the current one");
        co_return false;
    }
    const auto price = static_cast<std::int32_t>(_next->GloryFragmentsForUpgrade);
    auto& inventory = _dependencies.playerInfo->Inventory();
    if (!inventory.ContainsItem(Items::ItemID::CurrencyGloryFragments, price)) {
        Engine::Debug::LogError(
            Engine::Format("Doesn't have price for upgrade level. Need [{0}] Glory fragments", price));
        co_return false;
    }
    const std::uint32_t level = _powerLevel.Value();
    // Payment comes before the level change, so a count change raised here is still judged against
    // the old next record. Setting the level then moves both records on by one.
    inventory.RemoveItem(Items::ItemID::CurrencyGloryFragments, price);
    _powerLevel.SetValue(level + 1);

    // C++ forbids co_await inside a catch block, so the exception is only stored there and the
    // reload runs after it.
    std::exception_ptr failure;
    try {
        co_await _dependencies.environment->UpgradePowerLevelAsync(level + 1);
        if (_dependencies.messageBus) _dependencies.messageBus->SendMessage(PowerUpgradedMessage{});
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("Exception while upgrading power level: {0}", exception.what()));
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    // The reload replaces the optimistic level and refreshes the inventory the price was taken
    // from. It runs outside the try block, so its own exception leaves this coroutine instead of
    // becoming false.
    co_await UpgradeStateWithPlayerProgress();
    co_return false;
}

Tasks::Task<void> PowerService::UpgradeStateWithPlayerProgress() {
    auto self = shared_from_this();
    const std::uint32_t level = co_await _dependencies.environment->ReloadPowerLevelAsync();
    // Goes through the observable, so a differing level reloads the records as any other level
    // change does.
    _powerLevel.SetValue(level);
}

void PowerService::OpenPowerPanel() {
    // shared_from_this requires the service to be owned by a shared_ptr; the same holds for both
    // coroutines above.
    _dependencies.environment->OpenPowerPanel(shared_from_this());
}

}  // namespace Gameplay::Player::Power
