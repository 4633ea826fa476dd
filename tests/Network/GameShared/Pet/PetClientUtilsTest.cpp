/*
 * Tests how the worn pet, its debuff level and its weakened skill are worked out from player
 * progress and the static tables. The fixture fills the tables anew for each test and starts with
 * the timers in the future; Wear then replaces the equipment, and the tests set the three timers
 * relative to a fixed Now. The skill depends on both other results, the pet and the debuff.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Pet/PetClientUtils.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace {

using namespace GameShared::Config;
using namespace std::chrono_literals;
using GameShared::Pet::PetClientUtils;
using GameShared::Static::KeyNotFoundException;
using GameShared::Static::Statics;
using GameShared::User::Data::EquipmentDynamicDto;
using GameShared::User::Data::PlayerProgressDto;
using Wire::DateTime;
using Wire::TimeSpan;

// Day 20000 after the epoch. The instant is passed to the functions under test, so exact limits
// can be checked without depending on the clock.
const DateTime Now = DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24 * 20000)));

TimeSpan Hours(int h) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(h));
}

class PetClientUtilsTest : public ::testing::Test {
protected:
    PetClientUtilsTest() {
        SharedConfigRoot root;
        SkillConfig bite;
        bite.StaticId = "bite";
        bite.Level = 3;
        root.Skills = {bite};
        // Only bat and cat are pets with a usable perk: sword is in another slot, rock has no
        // perk, and ghost names howl, which is not among the skills above. Initialize accepts
        // that; the missing skill shows only when it is looked up.
        root.Equipment = {EquipmentConfig{IdLevel("sword", 1), SkillId("bite", 3), "hand"},
                          EquipmentConfig{IdLevel("bat", 1), SkillId("bite", 3), "pet"},
                          EquipmentConfig{IdLevel("cat", 1), SkillId("bite", 3), "pet"},
                          EquipmentConfig{IdLevel("rock", 1), std::nullopt, "pet"},
                          EquipmentConfig{IdLevel("ghost", 1), SkillId("howl", 1), "pet"}};
        root.PetCommon.FullDebuffDelay = Hours(24);
        statics.Initialize(root);
        // Every timer in the future.
        progress.Pet = {Now + Hours(1), Now + Hours(2), Now + Hours(3)};
    }

    // Each owned pair is an instance id and a static id, added at level 1. The deck lists worn
    // instance ids in order and may name one that is not owned. Both lists are replaced, so
    // nothing is left from the case before.
    void Wear(std::vector<std::pair<std::uint32_t, std::string>> owned, std::vector<std::uint32_t> deck) {
        progress.Inventory.Equipment.clear();
        for (auto& [id, staticId] : owned)
            progress.Inventory.Equipment.push_back(EquipmentDynamicDto{id, IdLevel(staticId, 1)});
        progress.Inventory.EquipmentDeck = std::move(deck);
    }

    Statics statics;
    PlayerProgressDto progress;
};

TEST_F(PetClientUtilsTest, ThePetIsTheFirstWornPieceInThePetSlotInDeckOrder) {
    struct Case {
        std::vector<std::pair<std::uint32_t, std::string>> owned;
        std::vector<std::uint32_t> deck;
        std::string pet;  // empty: none
    };
    // Deck order decides, not inventory order: with deck 1, 3, 2 the sword is passed over and 3,
    // the cat, comes before 2, the bat. In the last row id 7 is not owned and is skipped.
    const std::vector<Case> cases = {
        {{{1, "sword"}, {2, "bat"}, {3, "cat"}}, {1, 3, 2}, "cat"},
        {{{1, "sword"}, {2, "bat"}, {3, "cat"}}, {2, 3}, "bat"},
        {{{1, "sword"}, {2, "bat"}}, {1}, ""},
        {{{1, "sword"}, {2, "bat"}}, {}, ""},
        {{}, {2}, ""},
        {{{1, "sword"}, {2, "bat"}}, {7, 2}, "bat"},
    };
    for (const auto& c : cases) {
        Wear(c.owned, c.deck);
        const auto pet = PetClientUtils::GetPetEquipment(progress, statics);
        EXPECT_EQ(pet ? pet->StaticId.StaticId.Str() : std::string(), c.pet) << c.pet;
    }
    // Unlike id 7 above, this piece is owned and worn but has no static entry, and that throws
    // instead of being skipped.
    Wear({{4, "unknown"}}, {4});
    EXPECT_THROW(PetClientUtils::GetPetEquipment(progress, statics), KeyNotFoundException);
}

TEST_F(PetClientUtilsTest, DebuffCountsRunOutTimersAndIsFullOnceOneRanOutLongerThanTheDelay) {
    struct Case {
        const char* name;
        TimeSpan clean, feed, joy;  // relative to now
        std::int32_t debuff;
    };
    // A timer counts only when strictly before now, and the full level 4 needs more than the 24
    // hours: at exactly -24 the result is 1, at -25 it is 4. In the last row one old timer
    // overrides the count of 3.
    const std::vector<Case> cases = {
        {"all in the future", Hours(1), Hours(1), Hours(1), 0},
        {"one equal to now", TimeSpan::zero(), Hours(1), Hours(1), 0},
        {"one just run out", TimeSpan(-1), Hours(1), Hours(1), 1},
        {"two run out within the delay", Hours(-2), Hours(1), Hours(-23), 2},
        {"three run out within the delay", Hours(-1), Hours(-1), Hours(-1), 3},
        {"one run out exactly the delay ago", Hours(-24), Hours(1), Hours(1), 1},
        {"one run out longer than the delay", Hours(1), Hours(-25), Hours(1), 4},
        {"the last run out longer than the delay", Hours(-1), Hours(-1), Hours(-25), 4},
    };
    for (const auto& c : cases) {
        progress.Pet = {Now + c.clean, Now + c.feed, Now + c.joy};
        EXPECT_EQ(PetClientUtils::GetPetDebuffLevel(progress, statics, Now), c.debuff) << c.name;
    }
}

TEST_F(PetClientUtilsTest, PetSkillIsThePerkWeakenedByTheDebuff) {
    struct Case {
        const char* name;
        std::string pet;
        TimeSpan clean, feed, joy;
        std::optional<SkillId> skill;
    };
    // The debuff is taken off the level of the perk with no lower limit: 3 - 2 = 1, and 3 - 4 =
    // -1.
    const std::vector<Case> cases = {
        {"cared for", "bat", Hours(1), Hours(1), Hours(1), SkillId("bite", 3)},
        {"two timers run out", "bat", Hours(-1), Hours(-2), Hours(1), SkillId("bite", 1)},
        {"full debuff below zero", "bat", Hours(1), Hours(1), Hours(-30), SkillId("bite", -1)},
        {"pet without a perk", "rock", Hours(-30), Hours(1), Hours(1), std::nullopt},
        {"no pet worn", "sword", Hours(-30), Hours(-30), Hours(-30), std::nullopt},
    };
    for (const auto& c : cases) {
        Wear({{1, c.pet}}, {1});
        progress.Pet = {Now + c.clean, Now + c.feed, Now + c.joy};
        EXPECT_EQ(PetClientUtils::GetPetSkill(progress, statics, Now), c.skill) << c.name;
    }
    // A perk that the tables do not know throws, whereas a pet without a perk just gives no skill.
    Wear({{1, "ghost"}}, {1});
    EXPECT_THROW(PetClientUtils::GetPetSkill(progress, statics, Now), KeyNotFoundException);
}

}  // namespace
