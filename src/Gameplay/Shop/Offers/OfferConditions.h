#pragma once

// The live offer conditions, one class per kind of OffersConditionType (20 kinds; ReturnToGame and values
// outside the list become an UnavailableCondition). Each is made by OffersConditionFactory, starts
// listening right after construction (Subscribe) and releases every subscription on Dispose. What fires a
// condition and what its Check tests are those of the kind; thresholds are strict, and a threshold of 0 or
// less never holds against the unsigned health. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Event.h"
#include "Gameplay/Interfaces/BoosterWindowClosedMessage.h"
#include "Gameplay/Interfaces/CustomizationMessages.h"
#include "Gameplay/Interfaces/EquipmentUpgradeMessages.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Interfaces/UnionMessages.h"
#include "Gameplay/Shop/IOffersConditionFactory.h"
#include "Gameplay/Shop/Offers/IOfferConditionsEnvironment.h"

namespace Gameplay::Shop::Offers {

// The shared part: the environment, the start of listening and its end.
class OfferCondition : public IOfferCondition {
public:
    explicit OfferCondition(std::shared_ptr<IOfferConditionsEnvironment> environment)
        : _environment(std::move(environment)) {}
    // Starts listening; the factory calls it once, right after construction.
    virtual void Subscribe() {}
    // Undoes what Subscribe did; a second call does nothing.
    void Dispose() override { Unsubscribe(); }

protected:
    virtual void Unsubscribe() {}
    IOfferConditionsEnvironment& Environment() const { return *_environment; }
    void RaiseComplete() { OnComplete.Invoke(); }

private:
    std::shared_ptr<IOfferConditionsEnvironment> _environment;
};

// A threshold compared with an unsigned value: true when the value is below it (never for 0 or less).
inline bool IsBelow(std::int64_t value, std::int32_t threshold) {
    return value < static_cast<std::int64_t>(threshold);
}

// 0: the quest looked up once at creation exists and is completed; fires on any completed quest then.
class QuestIsCompletedCondition final : public OfferCondition {
public:
    QuestIsCompletedCondition(std::shared_ptr<IOfferConditionsEnvironment> environment, std::string questId);
    bool IsTrigger() const override { return true; }
    bool Check() override { return _quest && _quest(); }
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    std::string _questId;
    std::function<bool()> _quest;
    Engine::Subscription _subscription;
};

// 1: the player's health is below the threshold; fires when it went down.
class PlayerHealthInLocationIsLessCondition final : public OfferCondition {
public:
    PlayerHealthInLocationIsLessCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                                          std::int32_t healthTreshold)
        : OfferCondition(std::move(environment)), _healthTreshold(healthTreshold) {}
    bool IsTrigger() const override { return true; }
    bool Check() override;
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    std::int32_t _healthTreshold;
    Engine::Subscription _subscription;
};

// 2: in a PvE or Dungeon battle the player's fighter is alive and its health below the threshold; fires when
// that health went down. The fighter is held from the battle's start to its end.
class PlayerHealthInBattleIsLessCondition final : public OfferCondition {
public:
    PlayerHealthInBattleIsLessCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                                        std::int32_t healthTreshold)
        : OfferCondition(std::move(environment)), _healthTreshold(healthTreshold) {}
    bool IsTrigger() const override { return true; }
    bool Check() override;
    void Subscribe() override;
    bool HoldsFighter() const { return _fighter.has_value(); }

protected:
    void Unsubscribe() override;

private:
    void OnBattleStarted();
    void OnBattleEnded();
    void ForgetFighter();

    std::int32_t _healthTreshold;
    std::optional<OfferBattleFighter> _fighter;
    Engine::Subscription _started;
    Engine::Subscription _ended;
    Engine::Subscription _health;
};

// 3: the current location is the configured one; never fires.
class PlayerOnLocationCondition final : public OfferCondition {
public:
    PlayerOnLocationCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                              std::string locationId)
        : OfferCondition(std::move(environment)), _locationId(std::move(locationId)) {}
    bool IsTrigger() const override { return false; }
    bool Check() override { return Environment().CurrentLocationId() == _locationId; }

private:
    std::string _locationId;
};

// 4: the customization popup is showing; fires on ColorCustomizationOnShowMessage while it is.
class PlayerInCustomizationCondition final
    : public OfferCondition,
      public ::Core::MessageSystem::IMessageListener<Customization::ColorCustomizationOnShowMessage> {
public:
    using OfferCondition::OfferCondition;
    bool IsTrigger() const override { return true; }
    bool Check() override { return Environment().IsOnShowColorCustomization(); }
    void Subscribe() override;
    void OnMessage(const Customization::ColorCustomizationOnShowMessage& message) override;

protected:
    void Unsubscribe() override;
};

// 5: the current battle is a PvE or Dungeon battle with that battle id; fires when a battle starts.
class BattleWithEnemyCondition final : public OfferCondition {
public:
    BattleWithEnemyCondition(std::shared_ptr<IOfferConditionsEnvironment> environment, std::string enemyId)
        : OfferCondition(std::move(environment)), _enemyId(std::move(enemyId)) {}
    bool IsTrigger() const override { return true; }
    bool Check() override;
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    std::string _enemyId;
    Engine::Subscription _subscription;
};

// 6: the dungeon is the tutorial one and the current battle a Dungeon battle; fires when a battle starts.
class BattleInTutorialDungeonCondition final : public OfferCondition {
public:
    using OfferCondition::OfferCondition;
    bool IsTrigger() const override { return true; }
    bool Check() override;
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    Engine::Subscription _subscription;
};

// 7: the blood drops are below the threshold; fires when they went down while the player is alive.
class PlayerBloodIsLessCondition final : public OfferCondition {
public:
    PlayerBloodIsLessCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                               std::int32_t bloodTreshold)
        : OfferCondition(std::move(environment)), _bloodTreshold(bloodTreshold) {}
    bool IsTrigger() const override { return true; }
    bool Check() override;
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    void OnBloodAmountChanged(std::int32_t oldBlood, std::int32_t newBlood);

    std::int32_t _bloodTreshold;
    std::shared_ptr<Inventory::InventoryItemModel> _bloodInventoryItem;
    Engine::Subscription _subscription;
};

// 8: no medic kit is left; fires after any change of the amount that leaves none.
class PlayerMedicKitsIsLessOneCondition final : public OfferCondition {
public:
    using OfferCondition::OfferCondition;
    bool IsTrigger() const override { return true; }
    bool Check() override { return Environment().MedicKitsAmount() < 1; }
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    Engine::Subscription _subscription;
};

// 10: the player's level is exactly the configured one; fires after a level change to it.
class PlayerLevelCondition final : public OfferCondition {
public:
    PlayerLevelCondition(std::shared_ptr<IOfferConditionsEnvironment> environment, std::int32_t playerLevel)
        : OfferCondition(std::move(environment)), _playerLevel(playerLevel) {}
    bool IsTrigger() const override { return true; }
    bool Check() override { return Environment().Level().Value() == _playerLevel; }
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    std::int32_t _playerLevel;
    Engine::Subscription _subscription;
};

// 11: a battle that is not PvP has finished (kept); fires then. The flag is kept but, as configured games
// expect, the outcome does not restrict it.
class BattleFinishedCondition final : public OfferCondition {
public:
    BattleFinishedCondition(std::shared_ptr<IOfferConditionsEnvironment> environment, bool win)
        : OfferCondition(std::move(environment)), _win(win) {}
    bool IsTrigger() const override { return true; }
    bool Check() override { return _finished.has_value() && *_finished != OfferBattleKind::PvP; }
    void Subscribe() override;
    bool Win() const { return _win; }

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    bool _win;
    std::optional<OfferBattleKind> _finished;
    Engine::Subscription _subscription;
};

// A condition that keeps the arrival of one or more bus messages.
class BusCondition : public OfferCondition {
public:
    using OfferCondition::OfferCondition;
    bool IsTrigger() const override { return true; }
    bool Check() override { return _kept; }
    void Subscribe() override;

protected:
    void Unsubscribe() override;
    void Keep(bool kept) { _kept = kept; }

private:
    bool _subscribed = false;
    bool _kept = false;
};

// 12: PowerUpgradeWindowClosedMessage arrived.
class PowerUpgradedCondition final
    : public BusCondition,
      public ::Core::MessageSystem::IMessageListener<Player::Power::PowerUpgradeWindowClosedMessage> {
public:
    using BusCondition::BusCondition;
    void OnMessage(const Player::Power::PowerUpgradeWindowClosedMessage&) override;
};

// 13: an alliance was approved (UnionUpdatedMessage with Approved), asked for or accepted.
class UnionAcceptedCondition final
    : public BusCondition,
      public ::Core::MessageSystem::IMessageListener<Unions::Messages::UnionUpdatedMessage>,
      public ::Core::MessageSystem::IMessageListener<Unions::Messages::UnionOutgoingMessage>,
      public ::Core::MessageSystem::IMessageListener<Unions::Messages::UnionAcceptedMessage> {
public:
    using BusCondition::BusCondition;
    void OnMessage(const Unions::Messages::UnionUpdatedMessage& message) override;
    void OnMessage(const Unions::Messages::UnionOutgoingMessage&) override;
    void OnMessage(const Unions::Messages::UnionAcceptedMessage&) override;
};

// 14: the last equipment upgrade message was a failure.
class EquipmentUpgradeFailedCondition final
    : public BusCondition,
      public ::Core::MessageSystem::IMessageListener<Equipment::Messages::EquipmentUpgradeFailedMessage>,
      public ::Core::MessageSystem::IMessageListener<Equipment::Messages::EquipmentUpgradeSuccessMessage> {
public:
    using BusCondition::BusCondition;
    void OnMessage(const Equipment::Messages::EquipmentUpgradeFailedMessage&) override;
    void OnMessage(const Equipment::Messages::EquipmentUpgradeSuccessMessage&) override;
};

// 16: an impact hit the player (kept).
class LocationEnvironmentDamageCondition final : public OfferCondition {
public:
    using OfferCondition::OfferCondition;
    bool IsTrigger() const override { return true; }
    bool Check() override { return _damaged; }
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    bool _damaged = false;
    Engine::Subscription _subscription;
};

// 17: the kept equipment upgrade success reached the configured level; a failure clears it.
class EquipmentUpgradeSuccessCondition final
    : public OfferCondition,
      public ::Core::MessageSystem::IMessageListener<Equipment::Messages::EquipmentUpgradeSuccessMessage>,
      public ::Core::MessageSystem::IMessageListener<Equipment::Messages::EquipmentUpgradeFailedMessage> {
public:
    EquipmentUpgradeSuccessCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                                     std::int32_t level)
        : OfferCondition(std::move(environment)), _level(level) {}
    bool IsTrigger() const override { return true; }
    bool Check() override { return _levelAfter && *_levelAfter == _level; }
    void Subscribe() override;
    void OnMessage(const Equipment::Messages::EquipmentUpgradeSuccessMessage& message) override;
    void OnMessage(const Equipment::Messages::EquipmentUpgradeFailedMessage&) override;

protected:
    void Unsubscribe() override;

private:
    std::int32_t _level;
    std::optional<std::int32_t> _levelAfter;
    bool _subscribed = false;
};

// 18: BoosterWindowClosedMessage arrived.
class BoosterOpenedCondition final
    : public BusCondition,
      public ::Core::MessageSystem::IMessageListener<Lobby::Skills::Messages::BoosterWindowClosedMessage> {
public:
    using BusCondition::BusCondition;
    void OnMessage(const Lobby::Skills::Messages::BoosterWindowClosedMessage&) override;
};

// 19: never holds; fires only through InvokeOnComplete (its offer is shown on demand).
class CustomTriggerCondition final : public OfferCondition {
public:
    CustomTriggerCondition() : OfferCondition(nullptr) {}
    bool IsTrigger() const override { return true; }
    bool Check() override { return false; }
    void InvokeOnComplete() { RaiseComplete(); }
};

// 20: the most recent completed interaction was with that actor; fires when one with it completes.
class InteractWithActorCondition final : public OfferCondition {
public:
    InteractWithActorCondition(std::shared_ptr<IOfferConditionsEnvironment> environment, std::string actorId)
        : OfferCondition(std::move(environment)), _actorId(std::move(actorId)) {}
    bool IsTrigger() const override { return true; }
    bool Check() override { return _interacted; }
    void Subscribe() override;

protected:
    void Unsubscribe() override { _subscription.Unsubscribe(); }

private:
    std::string _actorId;
    bool _interacted = false;
    Engine::Subscription _subscription;
};

// 21: the location counts as complete; never fires.
class LocationCompletedCondition final : public OfferCondition {
public:
    LocationCompletedCondition(std::shared_ptr<IOfferConditionsEnvironment> environment,
                               std::string locationId)
        : OfferCondition(std::move(environment)), _locationId(std::move(locationId)) {}
    bool IsTrigger() const override { return false; }
    bool Check() override { return Environment().IsCompleteLocation(_locationId); }

private:
    std::string _locationId;
};

// What an unsupported kind becomes: never holds, fires only through InvokeOnComplete.
class UnavailableCondition final : public OfferCondition {
public:
    UnavailableCondition() : OfferCondition(nullptr) {}
    bool IsTrigger() const override { return false; }
    bool Check() override { return false; }
    void InvokeOnComplete() { RaiseComplete(); }
};

}  // namespace Gameplay::Shop::Offers
