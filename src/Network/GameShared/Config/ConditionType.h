/*
 * Gives each kind of condition a fixed one-byte number. The values are written out so that
 * reordering the list changes none of them; 16 is the next free one.
 */
#pragma once

#include <cstdint>

namespace GameShared::Config {

// Kinds of quest completion condition.
enum class ConditionType : std::uint8_t {
    InteractWithActor = 0,
    KillVictim = 1,
    KillEnemy = 2,
    CollectLocationItems = 3,
    WinPvp = 4,
    MakeUnions = 5,
    ScenarioIsActive = 6,
    CompleteOtherQuests = 7,
    InteractWithActors = 8,
    ClientVariable = 9,
    FightInPvp = 10,
    MakeOrRequestUnions = 11,
    UseSkill = 12,
    BuildFacilities = 13,
    GlobalVariable = 14,
    CompleteAnyQuest = 15,
};

}  // namespace GameShared::Config
