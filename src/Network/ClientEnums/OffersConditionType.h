#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Purchases {

// What triggers an offer.
enum class OffersConditionType : std::uint8_t {
    QuestIsCompleted = 0,
    PlayerHealthInLocationIsLess = 1,
    PlayerHealthInBattleIsLess = 2,
    PlayerOnLocation = 3,
    PlayerInCustomization = 4,
    BattleWithEnemy = 5,
    BattleInTutorialDungeon = 6,
    PlayerBloodIsLess = 7,
    PlayerMedicKitsIsLessOne = 8,
    PlayerLevel = 10,
    BattleFinished = 11,
    PowerUpgraded = 12,
    UnionAccepted = 13,
    EquipmentUpgradeFailed = 14,
    ReturnToGame = 15,
    LocationEnvironmentDamage = 16,
    EquipmentUpgradeSuccess = 17,
    BoosterOpened = 18,
    CustomTrigger = 19,
    InteractWithActor = 20,
    LocationCompleted = 21,
};

}  // namespace Core::Purchases
