/*
 * Copies a new player's starting values from the config: health, mana, defence, items, skills,
 * decks and phrases. Nothing is computed or checked on the way.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/UserStartConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// The start state of a new player.
class UserStartStatic : public StaticObject<> {
public:
    // The skill, deck and phrase lists are copied element by element, in order and with duplicates
    // kept. A std::vector has no nil state, so these members cannot tell an absent list from an
    // empty one.
    explicit UserStartStatic(const ::GameShared::Config::UserStartConfig& c)
        : MaxHealth(c.MaxHealth),
          Items(c.Items),
          SkillsIds(c.SkillsIds.begin(), c.SkillsIds.end()),
          StartHealth(c.StartHealth),
          MaxMana(c.MaxMana),
          Defence(c.Defence),
          DeckPve(c.DeckPve.begin(), c.DeckPve.end()),
          DeckPvp(c.DeckPvp.begin(), c.DeckPvp.end()),
          StartPhrases(c.StartPhrases.begin(), c.StartPhrases.end()) {}

    std::uint32_t MaxHealth;
    ::GameShared::Config::RewardConfig Items;
    std::vector<::GameShared::Config::SkillId> SkillsIds;
    std::uint32_t StartHealth;
    std::uint32_t MaxMana;
    std::uint32_t Defence;
    std::vector<::GameShared::Config::SkillId> DeckPve;
    std::vector<::GameShared::Config::SkillId> DeckPvp;
    std::vector<std::string> StartPhrases;
};

}  // namespace GameShared::Static::Core
