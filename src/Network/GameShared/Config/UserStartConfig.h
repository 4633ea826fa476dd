/*
 * Carries a new player's health, mana, defence, inventory, skills, decks and phrases as one wire
 * record.
 */
#pragma once
// The start state of a new player.

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct UserStartConfig {
    std::uint32_t MaxHealth{};
    RewardConfig Items;  // starting inventory
    std::uint32_t StartHealth{};
    Wire::List<SkillId> SkillsIds;
    std::uint32_t MaxMana{};
    std::uint32_t Defence{};
    Wire::List<SkillId> DeckPve;
    Wire::List<SkillId> DeckPvp;
    Wire::List<Wire::Text> StartPhrases;
};
// Keys 2, 3 and 8 are skipped. The key, not the order of the members, places a value on the wire,
// so closing the gaps would shift the later fields.
WIRE_RECORD(UserStartConfig, (0, MaxHealth), (1, Items), (4, StartHealth), (5, SkillsIds), (6, MaxMana),
            (7, Defence), (9, DeckPve), (10, DeckPvp), (11, StartPhrases));

}  // namespace GameShared::Config
