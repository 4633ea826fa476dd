/*
 * Follows one battle at a time, lets the player spend kits in it and decides when to offer more.
 * BattleStarted resets the counters and subscribes to the instance, whose start event then fills
 * the teams and the fighter, and whose finish event takes the used kits from the inventory. Until
 * then a use only raises _usedCount, so the kits left are the item count minus that number. Both
 * popups raise _healthKitPopupOpened, and each way out of them must go through PopupClosed, or the
 * waiting view would not continue.
 */
#include "Gameplay/Battle/MedicKitService.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/Interfaces/ILocationCompletion.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Battle {

MedicKitService::MedicKitService(Dependencies dependencies)
    : _config(std::move(dependencies.config)),
      _playerInfo(std::move(dependencies.playerInfo)),
      _environment(std::move(dependencies.environment)),
      _locationManager(std::move(dependencies.locationManager)),
      _restoreHpForAidKit(dependencies.restoreHpForAidKit) {
    // The members are tested, since the pointers in dependencies were moved out above.
    if (!_playerInfo) throw std::invalid_argument("MedicKitService needs the player model");
    if (!_environment) throw std::invalid_argument("MedicKitService needs its environment");
    // The item is created when the player has none, so the later count reads need no missing-item
    // case.
    _medicKitInventoryItem = _playerInfo->Inventory().GetItemOrCreate(Items::ItemID::CurrencyAidKit);
}

MedicKitService::~MedicKitService() = default;

std::int32_t MedicKitService::Amount() const {
    // With 3 kits in the inventory and 1 used this gives 2, although the inventory still says 3
    // until the battle finishes.
    return _medicKitInventoryItem->Count() - static_cast<std::int32_t>(_usedCount);
}

std::uint32_t MedicKitService::PlayerHealth() const {
    return _playerBattleCharacter ? _playerBattleCharacter->Health : 0u;
}

bool MedicKitService::AnyEnemyAlive() const {
    // An empty place in the team counts as no enemy.
    return std::any_of(_enemyTeam.begin(), _enemyTeam.end(),
                       [](const auto& enemy) { return enemy && !enemy->BattleCharacter().IsDead(); });
}

bool MedicKitService::IsButtonAvailable() const {
    if (!_config.IsAvailable || !_availableInThisBattle) return false;
    if (_playerTeam.empty() || !_playerBattleCharacter) return false;
    const auto& fighter = *_playerBattleCharacter;
    // Full health hides the button even when the configured limit is higher than the maximum.
    // Otherwise the limit is inclusive: with a limit of 50, health 50 shows the button and 51 does
    // not.
    if (fighter.Health >= fighter.MaxHealth) return false;
    // Signed limit against unsigned health: a negative limit never passes.
    if (static_cast<std::int64_t>(fighter.Health) > static_cast<std::int64_t>(_config.HealthToShowButton))
        return false;
    return AnyEnemyAlive();
}

void MedicKitService::BattleStarted(const std::shared_ptr<NewBattle::IBattleInstance>& instance) {
    // Regular and dungeon battles (the PvE instances); a PvP battle has none.
    _availableInThisBattle = instance && instance->BattleType() != NewBattle::Core::BattleType::PvP;
    if (!_config.IsAvailable || !_availableInThisBattle) return;
    const auto& saved = _playerInfo->BattleStateData();
    // A resumed battle goes on from its saved count, because those kits have not yet been taken
    // from the inventory.
    _usedCount = saved ? saved->MedicKitsUsed : 0u;
    Engine::Debug::Log(Engine::Format("MedicKit BattleStarted usedCount: {0}", _usedCount));
    _isOfferedThisBattle = false;
    // Must come before _instance is set, as it also clears that pointer.
    DropBattleHandlers();
    _instance = instance;
    _instanceStarted = instance->OnBattleStarted.Subscribe([this] { OnBattleStarted(); });
    _instanceFinished = instance->OnProcessorBattleFinished.Subscribe(
        [this](const NewBattle::Core::BattleResult& result) { OnBattleFinished(result); });
    // Counts only battles where kits are available, and is the clock for the spacing between
    // offers.
    ++_battlesCount;
}

void MedicKitService::OnBattleStarted() {
    if (!_instance) return;
    _playerTeam = _instance->PlayerTeam();
    _enemyTeam = _instance->EnemyTeam();
    // The player's fighter is the first member of the team. The raw pointer is kept next to the
    // team that holds its actor, and both are cleared together when the battle finishes.
    _playerBattleCharacter =
        !_playerTeam.empty() && _playerTeam.front() ? &_playerTeam.front()->BattleCharacter() : nullptr;
    // The starting health is the baseline, so the first shown turn is compared with it and not
    // with a value from the previous battle.
    _lastPlayerHealth = PlayerHealth();
}

void MedicKitService::OnBattleFinished(const NewBattle::Core::BattleResult&) {
    if (!IsAvailable()) return;
    // The only place where used kits leave the inventory: 3 held and 1 used stores 2. _usedCount
    // itself stays until ResetMedicKitUsedCount.
    _medicKitInventoryItem->SetCount(_medicKitInventoryItem->Count() - static_cast<std::int32_t>(_usedCount));
    if (_purchaseViewShown) {
        _purchaseViewShown = false;
        _environment->HidePurchasePopup();
    }
    DropBattleHandlers();
    _playerTeam.clear();
    _enemyTeam.clear();
    _playerBattleCharacter = nullptr;
}

void MedicKitService::DropBattleHandlers() {
    _instanceStarted.Unsubscribe();
    _instanceFinished.Unsubscribe();
    _instance = nullptr;
}

Tasks::Task<void> MedicKitService::TryShowMedicKit() {
    // A result that is already set means the battle is decided, so nothing is offered.
    if (!_instance || _instance->BattleResult() != nullptr || !_playerBattleCharacter) co_return;
    const std::uint32_t health = PlayerHealth();
    // Only a loss of health since the last check leads to an offer: from 80 to 30 does, from 30 up
    // to 60 does not.
    if (AnyEnemyAlive() && _lastPlayerHealth > health) co_await TryOfferPurchase();
    _lastPlayerHealth = health;
}

Tasks::Task<void> MedicKitService::TryOfferPurchase() {
    if (!_availableInThisBattle || _isOfferedThisBattle) co_return;
    const std::uint32_t health = PlayerHealth();
    if (health == 0) co_return;
    if (static_cast<std::int64_t>(health) > static_cast<std::int64_t>(_config.HealthToOffer)) co_return;
    // With OfferPerBattle 3 and the last offer in battle 2, battles 3 and 4 are skipped and battle
    // 5 may offer again. Zero means no offer yet, since the first counted battle is number 1.
    if (_lastBattleOffer != 0 && _battlesCount - _lastBattleOffer < _config.OfferPerBattle) co_return;
    // Equal numbers mean that every kit held has been used; with one left there is no offer.
    if (_medicKitInventoryItem->Count() != static_cast<std::int32_t>(_usedCount)) co_return;
    if (!_locationManager || !_locationManager->IsCompleteLocation(_config.UnlockLocation)) co_return;
    co_await OfferPurchase();
}

void MedicKitService::PopupClosed() {
    // Lowered before the event, so a listener that asks HealthKitPopupOpened already sees false.
    _healthKitPopupOpened = false;
    OnPopupClosed.Invoke();
}

Tasks::Task<void> MedicKitService::OfferPurchase() {
    if (!_availableInThisBattle) co_return;
    _healthKitPopupOpened = true;
    const auto product = _environment->GetProductConfig(_config.ProductID);
    if (!product) {
        // Nothing to offer: the view must not wait for a popup that never shows.
        Engine::Debug::LogError("MedicKitService no product " + _config.ProductID + " to offer");
        PopupClosed();
        co_return;
    }
    Tasks::TaskCompletionSource<void> hidden;
    // The popup may outlive the service, so its callback holds only a weak pointer. This needs the
    // service to be owned by a shared_ptr.
    auto self = weak_from_this();
    const bool shown =
        _environment->ShowPurchasePopup(*product, OfferButtonId, OfferWindowId, [self, hidden]() mutable {
            // Completed before the service is looked up, so the awaiting task ends even when the
            // service is gone.
            hidden.TrySetResult();
            if (auto service = self.lock()) {
                service->_purchaseViewShown = false;
                service->PopupClosed();
            }
        });
    // Recorded before the result is checked: a popup that failed to show still uses up this
    // battle's offer.
    _isOfferedThisBattle = true;
    _lastBattleOffer = _battlesCount;
    if (!shown) {
        Engine::Debug::LogError("MedicKitService the purchase popup of " + _config.ProductID +
                                " could not be shown");
        PopupClosed();
        co_return;
    }
    // Lets OnBattleFinished know that there is a purchase popup to hide.
    _purchaseViewShown = true;
    co_await hidden.Task();
}

Tasks::Task<void> MedicKitService::ClickMedicKitButton(std::function<void()> onUsed) {
    if (!IsButtonAvailable()) co_return;
    // A click without kits goes straight to the offer, past the health, spacing and location
    // checks of TryOfferPurchase. It still counts as this battle's offer.
    if (Amount() < 1) {
        co_await OfferPurchase();
        co_return;
    }
    _healthKitPopupOpened = true;
    auto self = weak_from_this();
    auto model = std::make_shared<UseMedicKitPopupViewModel>(
        Amount(),
        [self, onUsed = std::move(onUsed)] {
            auto service = self.lock();
            if (!service) return;
            // The fighter is read when the kit is used and not captured at the click, because the
            // battle may have finished while the popup was open.
            if (auto* fighter = service->_playerBattleCharacter) service->RequestMedicKitUse(*fighter);
            if (onUsed) onUsed();
        },
        nullptr);
    // Held through a shared pointer so that the handler can end its own subscription.
    auto hidden = std::make_shared<Engine::Subscription>();
    *hidden = model->onAfterHide.Subscribe([self, hidden] {
        hidden->Unsubscribe();
        if (auto service = self.lock()) service->PopupClosed();
    });
    if (!_environment->ShowUsePopup(model)) {
        // A popup that was not shown will not report its hiding, so the subscription is ended and
        // the closing is reported here.
        hidden->Unsubscribe();
        Engine::Debug::LogError("MedicKitService the popup UseMedicKitPopupView could not be shown");
        PopupClosed();
    }
}

void MedicKitService::RequestMedicKitUse(NewBattle::Core::BattleCharacter& character) {
    if (Amount() < 1) return;
    // Capped at the maximum: health 80 of 100 with a heal of 50 gives 100.
    character.Health = std::min(character.MaxHealth, character.Health + _restoreHpForAidKit);
    character.UpdateObservables();
    ++_usedCount;
    Engine::Debug::Log(Engine::Format("MedicKitUse usedCount: {0} / amount: {1}", _usedCount, Amount()));
    _environment->PlaySound(::Core::Media::SoundId::HealthRestored);
    // Raised after the count went up, so listeners receive the number already reduced by this use.
    OnAmountChanged.Invoke(Amount());
}

void MedicKitService::Dispose() {
    _cancellationToken.Cancel();
    DropBattleHandlers();
}

}  // namespace Gameplay::Battle
