/*
 * Connects the conditions to their sources in the game and decides when they report completion.
 * Some read the live state again in Check when their source signals, while others store what the
 * last event told them and answer from that. An offer rechecks its conditions while handling a
 * completion, so stored state is written before RaiseComplete. The lambda handlers capture the
 * condition itself, so their subscriptions are kept as members and released by Unsubscribe.
 */
#include "Gameplay/Shop/Offers/OfferConditions.h"

#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Gameplay/Items/InventoryItemModel.h"

namespace Gameplay::Shop::Offers {

namespace {

bool IsPveOrDungeon(OfferBattleKind kind) {
    return kind == OfferBattleKind::PvE || kind == OfferBattleKind::Dungeon;
}

// Subscribes the listener part of a condition to the bus (one call for every message type it handles).
bool SubscribeToBus(IOfferConditionsEnvironment& environment,
                    ::Core::MessageSystem::IMessageListener<>* self) {
    auto* bus = environment.MessageBus();
    if (!bus || !self) return false;
    bus->Subscribe(self);
    return true;
}

void UnsubscribeFromBus(IOfferConditionsEnvironment& environment,
                        ::Core::MessageSystem::IMessageListener<>* self) {
    if (auto* bus = environment.MessageBus(); bus && self) bus->Unsubscribe(self);
}

}  // namespace

// ---- 0 ----

QuestIsCompletedCondition::QuestIsCompletedCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                                                     std::string questId)
    : OfferCondition(std::move(environment)), _questId(std::move(questId)) {
    // Not looked up again later: an id the quest service does not know now leaves the probe empty
    // and Check false for good.
    _quest = Environment().FindQuest(_questId);
}

void QuestIsCompletedCondition::Subscribe() {
    _subscription = Environment().OnQuestCompleted([this] {
        if (Check()) RaiseComplete();
    });
}

// ---- 1 ----

bool PlayerHealthInLocationIsLessCondition::Check() {
    return IsBelow(Environment().CurrentHealth().Value(), _healthTreshold);
}

void PlayerHealthInLocationIsLessCondition::Subscribe() {
    _subscription = Environment().CurrentHealth().OnValueChangedOldNew.Subscribe(
        [this](std::uint32_t oldHealth, std::uint32_t newHealth) {
            // With a threshold of 30, a drop from 40 to 25 fires and a further drop to 20 fires
            // again, while healing from 20 to 28 does not, although Check holds.
            if (newHealth < oldHealth && Check()) RaiseComplete();
        });
}

// ---- 2 ----

bool PlayerHealthInBattleIsLessCondition::Check() {
    const auto battle = Environment().CurrentBattle();
    if (!battle || !IsPveOrDungeon(battle->kind)) return false;
    // The fighter is taken only in OnBattleStarted, so a battle already running when listening
    // began never satisfies this condition.
    if (!_fighter || !_fighter->health) return false;
    // A fighter without an isAlive function is treated as alive.
    if (_fighter->isAlive && !_fighter->isAlive()) return false;
    return IsBelow(_fighter->health->Value(), _healthTreshold);
}

void PlayerHealthInBattleIsLessCondition::Subscribe() {
    _started = Environment().OnBattleStarted([this] { OnBattleStarted(); });
    _ended = Environment().OnBattleEnded([this](OfferBattleKind) { OnBattleEnded(); });
}

void PlayerHealthInBattleIsLessCondition::OnBattleStarted() {
    // Drops what an earlier battle left, so a start without a preceding end cannot keep the old
    // fighter when this battle is PvP or has none.
    ForgetFighter();
    const auto battle = Environment().CurrentBattle();
    if (!battle || !IsPveOrDungeon(battle->kind)) return;
    auto fighter = Environment().PlayerBattleFighter();
    if (!fighter || !fighter->health) return;
    _fighter = std::move(fighter);
    _health = _fighter->health->OnValueChangedOldNew.Subscribe(
        [this](std::uint32_t oldHealth, std::uint32_t newHealth) {
            if (newHealth < oldHealth && Check()) RaiseComplete();
        });
}

void PlayerHealthInBattleIsLessCondition::OnBattleEnded() {
    ForgetFighter();
}

void PlayerHealthInBattleIsLessCondition::ForgetFighter() {
    // Unsubscribes first, because the fighter's owner is what keeps the health observable valid.
    _health.Unsubscribe();
    _fighter.reset();
}

void PlayerHealthInBattleIsLessCondition::Unsubscribe() {
    _started.Unsubscribe();
    _ended.Unsubscribe();
    ForgetFighter();
}

// ---- 4 ----

void PlayerInCustomizationCondition::Subscribe() {
    SubscribeToBus(Environment(), this);
}

void PlayerInCustomizationCondition::Unsubscribe() {
    UnsubscribeFromBus(Environment(), this);
}

void PlayerInCustomizationCondition::OnMessage(const Customization::ColorCustomizationOnShowMessage&) {
    // The message alone is not enough; the popup must already count as showing when it arrives.
    if (Check()) RaiseComplete();
}

// ---- 5, 6 ----

bool BattleWithEnemyCondition::Check() {
    const auto battle = Environment().CurrentBattle();
    return battle && IsPveOrDungeon(battle->kind) && battle->battleId == _enemyId;
}

void BattleWithEnemyCondition::Subscribe() {
    _subscription = Environment().OnBattleStarted([this] {
        if (Check()) RaiseComplete();
    });
}

bool BattleInTutorialDungeonCondition::Check() {
    if (!Environment().IsDungeonTutorial()) return false;
    const auto battle = Environment().CurrentBattle();
    return battle && battle->kind == OfferBattleKind::Dungeon;
}

void BattleInTutorialDungeonCondition::Subscribe() {
    _subscription = Environment().OnBattleStarted([this] {
        if (Check()) RaiseComplete();
    });
}

// ---- 7 ----

bool PlayerBloodIsLessCondition::Check() {
    // Without an item, as before Subscribe, this is false. The comparison is strict: with a
    // threshold of 10, a count of 10 fails and 9 holds.
    return _bloodInventoryItem && _bloodInventoryItem->Count() < _bloodTreshold;
}

void PlayerBloodIsLessCondition::Subscribe() {
    _bloodInventoryItem = Environment().BloodItem();
    if (!_bloodInventoryItem) return;
    _subscription = _bloodInventoryItem->OnCountChangedOldNew.Subscribe(
        [this](std::int32_t oldBlood, std::int32_t newBlood) { OnBloodAmountChanged(oldBlood, newBlood); });
}

void PlayerBloodIsLessCondition::OnBloodAmountChanged(std::int32_t oldBlood, std::int32_t newBlood) {
    // The health test limits only the firing. Check ignores it, so when another condition of the
    // offer fires, this one can hold at zero health.
    if (newBlood < oldBlood && Environment().CurrentHealth().Value() > 0 && Check()) RaiseComplete();
}

// ---- 8, 10, 11 ----

void PlayerMedicKitsIsLessOneCondition::Subscribe() {
    _subscription = Environment().OnMedicKitsChanged([this](std::int32_t) {
        if (Check()) RaiseComplete();
    });
}

void PlayerLevelCondition::Subscribe() {
    // Only an exact match fires: with a configured level of 5, going from 4 to 5 does, but a jump
    // from 4 to 6 does not.
    _subscription = Environment().Level().OnValueChanged.Subscribe([this](std::int32_t) {
        if (Check()) RaiseComplete();
    });
}

void BattleFinishedCondition::Subscribe() {
    _subscription = Environment().OnBattleEnded([this](OfferBattleKind kind) {
        // A PvP end neither fires nor erases an earlier PvE or Dungeon result, which stays kept.
        if (kind == OfferBattleKind::PvP) return;
        _finished = kind;
        RaiseComplete();
    });
}

// ---- the bus kinds: 12, 13, 14, 18 ----

void BusCondition::Subscribe() {
    // This base class is not a listener itself; its derived classes are, so the cast has to go
    // through the complete object. It gives null when there is no single listener base, and the
    // condition then stays unsubscribed.
    _subscribed =
        SubscribeToBus(Environment(), dynamic_cast<::Core::MessageSystem::IMessageListener<>*>(this));
}

void BusCondition::Unsubscribe() {
    // Clearing the flag while reading it makes a second Dispose do nothing, and the bus is not
    // called when Subscribe had failed.
    if (!std::exchange(_subscribed, false)) return;
    UnsubscribeFromBus(Environment(), dynamic_cast<::Core::MessageSystem::IMessageListener<>*>(this));
}

void PowerUpgradedCondition::OnMessage(const Player::Power::PowerUpgradeWindowClosedMessage&) {
    Keep(true);
    RaiseComplete();
}

void UnionAcceptedCondition::OnMessage(const Unions::Messages::UnionUpdatedMessage& message) {
    // Other statuses are ignored; they do not clear an approval kept earlier.
    if (message.Status != GameShared::Union::Data::UnionUpdateStatus::Approved) return;
    Keep(true);
    RaiseComplete();
}

void UnionAcceptedCondition::OnMessage(const Unions::Messages::UnionOutgoingMessage&) {
    Keep(true);
    RaiseComplete();
}

void UnionAcceptedCondition::OnMessage(const Unions::Messages::UnionAcceptedMessage&) {
    Keep(true);
    RaiseComplete();
}

void EquipmentUpgradeFailedCondition::OnMessage(const Equipment::Messages::EquipmentUpgradeFailedMessage&) {
    Keep(true);
    RaiseComplete();
}

void EquipmentUpgradeFailedCondition::OnMessage(const Equipment::Messages::EquipmentUpgradeSuccessMessage&) {
    // Clears without firing, so a failure followed by a success no longer satisfies Check.
    Keep(false);
}

void BoosterOpenedCondition::OnMessage(const Lobby::Skills::Messages::BoosterWindowClosedMessage&) {
    Keep(true);
    RaiseComplete();
}

// ---- 16, 17, 20 ----

void LocationEnvironmentDamageCondition::Subscribe() {
    _subscription = Environment().OnPlayerImpact([this] {
        // Nothing resets this, so after the first impact Check holds for the rest of the
        // condition's life, and each later impact fires again.
        _damaged = true;
        RaiseComplete();
    });
}

void EquipmentUpgradeSuccessCondition::Subscribe() {
    _subscribed = SubscribeToBus(Environment(), this);
}

void EquipmentUpgradeSuccessCondition::Unsubscribe() {
    if (std::exchange(_subscribed, false)) UnsubscribeFromBus(Environment(), this);
}

void EquipmentUpgradeSuccessCondition::OnMessage(
    const Equipment::Messages::EquipmentUpgradeSuccessMessage& message) {
    // Stored even when it does not match, replacing an earlier match: with a configured level of
    // 5, a success to 5 holds until one to 6 arrives.
    _levelAfter = message.LevelAfter;
    if (message.LevelAfter == _level) RaiseComplete();
}

void EquipmentUpgradeSuccessCondition::OnMessage(const Equipment::Messages::EquipmentUpgradeFailedMessage&) {
    _levelAfter.reset();
}

void InteractWithActorCondition::Subscribe() {
    _subscription = Environment().OnTriggerCompleted([this](const std::string& actorId) {
        // Overwritten by each completed interaction, so one with another actor ends an earlier
        // match.
        _interacted = actorId == _actorId;
        if (_interacted) RaiseComplete();
    });
}

}  // namespace Gameplay::Shop::Offers
