/*
 * Checks selected records of the packed configuration root that is kept in the checkout. The
 * fixture finds the file, parses it and hands the root to Statics; each test then looks records up
 * by type and id and compares what they do with literal numbers. Those numbers belong to the data
 * file as much as to the code, so an edit to either can fail a test here.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Pet/PetClientUtils.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/ScriptedRandom.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/ConfigRootJson.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static;
using StaticsTestSupport::ScriptedRandom;

// gtest makes a new fixture object for each test, so the file is read and parsed again every time
// and no test sees state left by another.
class CheckedInWorldStaticsTest : public ::testing::Test {
protected:
    CheckedInWorldStaticsTest() {
        const auto path = ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4");
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SharedConfigRoot root;
        // EXPECT_TRUE is needed because the ASSERT macros return from the function, which a
        // constructor does not allow. After a failure the path is reported and Initialize still
        // runs.
        EXPECT_TRUE(SharedConfigRootResult(true, bytes, 0).TryParseConfig(root)) << path;
        statics.Initialize(std::move(root));
    }

    Statics statics;
};

TEST_F(CheckedInWorldStaticsTest, TheChestPaysEachRewardForAsManyDrawsAsItsWeight) {
    const auto chest = statics.Get<Core::RandomRewardStatic>("rr_chest");
    ASSERT_EQ(chest->TotalWeight, 100);
    // The draws sit on both sides of the boundary: 0 and 69 pay 10 gold, 70 and 99 pay 60, which
    // fits weights of 70 and 30 out of 100.
    const std::vector<std::pair<int, std::uint32_t>> cases = {{0, 10}, {69, 10}, {70, 60}, {99, 60}};
    for (const auto& [draw, gold] : cases) {
        ScriptedRandom random({draw});
        EXPECT_EQ(chest->GetReward(random).GetAmount("gold"), gold) << draw;
    }
}

TEST_F(CheckedInWorldStaticsTest, TheWornBatGivesItsPerkWeakenedByNeglect) {
    GameShared::User::Data::PlayerProgressDto progress;
    progress.Inventory.Equipment = {{5, IdLevel("sword", 1)}, {6, IdLevel("bat", 1)}};
    progress.Inventory.EquipmentDeck = {5, 6};
    // A fixed instant, 20000 days after the epoch, keeps the result independent of the real clock.
    const Wire::DateTime now{std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(24 * 20000))};
    const auto hours = [](int h) {
        return std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(h));
    };
    // One of the three times is already two hours past, yet the skill below still comes out at
    // level 1.
    progress.Pet = {now + hours(1), now - hours(2), now + hours(1)};
    using GameShared::Pet::PetClientUtils;
    EXPECT_EQ(PetClientUtils::GetPetSkill(progress, statics, now), SkillId("fang", 1));
    progress.Pet.JoyUntil = now - hours(25);  // past the world's one-day delay
    EXPECT_EQ(PetClientUtils::GetPetSkill(progress, statics, now), SkillId("fang", -2));
}

TEST_F(CheckedInWorldStaticsTest, ArcadeLairAndRatingRecordsOfTheWorld) {
    const auto games = statics.Get<Core::ArcadeGamesStatic>();
    EXPECT_EQ(games->FlappyBat.GetReward(60).GetAmount("blood"), 25u);
    // Checkpoints hold increments, so they are summed per currency. Whatever is not gold lands in
    // the blood sum, so an unexpected third currency would show up there.
    std::uint32_t gold = 0, blood = 0;
    for (const auto& c : games->Dino.GetCheckPoints())
        (c.ItemPair.Id == "gold" ? gold : blood) += c.ItemPair.Count;
    EXPECT_EQ(gold, 20u);
    EXPECT_EQ(blood, 5u);

    const auto zone = statics.Get<Lair::LairZoneStatic>("zone_cellar");
    EXPECT_EQ(zone->MaxLevel, 2);
    EXPECT_TRUE(zone->DestroyableActorBlockers.empty()) << "the first level lists none";
    EXPECT_EQ(zone->Location, "crypt");

    const auto rating = statics.Get<Core::RatingStatic>("weekly_hunt");
    EXPECT_EQ(rating->Source.at(RatingPointSource::PvpWins), 5);
    EXPECT_TRUE(rating->IsRatingActive(rating->Start + std::chrono::hours(1)));
    // 24 * 7 + 1 is 169 hours, one hour past a full week after Start.
    EXPECT_FALSE(rating->IsRatingActive(rating->Start + std::chrono::hours(24 * 7 + 1)));
}

}  // namespace
