/*
 * Checks merging skills to a higher level and opening boosters and phrase books, through the same
 * Record, Make and Finish steps as the manager's other tests. A merge changes the copies, gold and
 * strategies locally before the server answers, so a refusal is repaired by refreshing the record
 * and rebuilding. Opening a booster goes the other way round: the server draws first, and a
 * failure leaves the inventory as it was. Missing copies or gold and a failed booster reach the
 * caller as exceptions, while a refused merge gives the result false.
 */
#include <gtest/gtest.h>

#include "Gameplay/Lobby/Skills/SkillsFixture.h"

namespace SkillsTests {
namespace {

const SkillId Fang1{"fang", 1};
const SkillId Fang2{"fang", 2};
const SkillId Fang3{"fang", 3};
const SkillId Fang4{"fang", 4};
const SkillId Claw1{"claw", 1};
const SkillId Mist1{"mist", 1};

using SkillsMergeTest = SkillsFixture;

TEST_F(SkillsMergeTest, LevelsPricesAndNeedsComeFromTheTables) {
    Record({{Fang1, 2}, {Fang3, 1}});
    auto& skills = Make();
    const auto skill = [&](const SkillId& id) {
        return skills.GetOrCreateSkillCountPairBySkillId(id)->SkillData();
    };
    EXPECT_TRUE(skills.IsSkillMaxLevel(*skill(Fang4)));
    EXPECT_FALSE(skills.IsSkillMaxLevel(*skill(Fang3)));
    // Two different tops: the highest level in the tables is 4, while the highest level held here
    // is 3. Fang:3 is therefore the maximum in the inventory without being the maximum level.
    EXPECT_TRUE(skills.IsSkillMaxLevelInInventory(*skill(Fang3)));
    EXPECT_FALSE(skills.IsSkillMaxLevelInInventory(*skill(Fang1)));

    struct PriceCase {
        std::int32_t level;
        std::int32_t gold;
    };
    // The price goes by the level being upgraded from: 10 for level 1, 20 for level 2. A level
    // past the end of the table, such as 7, uses the last entry instead of being free or failing.
    for (const auto& c : {PriceCase{1, 10}, PriceCase{2, 20}, PriceCase{7, 20}}) {
        SCOPED_TRACE(c.level);
        const auto price = skills.UpgradePriceByLevel(c.level);
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(price[0].Id(), "gold");
        EXPECT_EQ(price[0].Count(), c.gold);
    }

    struct NeedCase {
        std::uint32_t rarity;
        std::int32_t level;
        std::optional<std::uint32_t> need;
    };
    // The level here is the one to be reached. A rarity or a level without a table entry gives no
    // value, which callers must keep apart from a need of 0.
    for (const auto& c : {NeedCase{0, 2, 2u}, NeedCase{2, 3, 1u}, NeedCase{5, 2, std::nullopt},
                          NeedCase{0, 5, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.rarity << " " << c.level);
        EXPECT_EQ(skills.TryGetFirstLevelSkillsToUpgrade(c.rarity, c.level), c.need);
    }
    // No gold is added in this test, so CanUpgrade speaks for the copies alone; the price comes
    // into play in MergeSkill.
    EXPECT_TRUE(skills.CanUpgrade(*skill(Fang1)));   // two level-1 copies reach level 2
    EXPECT_FALSE(skills.CanUpgrade(*skill(Fang2)));  // level 3 needs three
    EXPECT_FALSE(skills.CanUpgrade(*skill(Fang4)));  // the top level
}

TEST_F(SkillsMergeTest, AMergeToLevelTwoTakesTheCopiesAndThePriceAndUpgradesEveryStrategy) {
    Record({{Fang1, 2}, {Claw1, 1}},
           {Deck("Strategy 1", DeckType::Pve, {Claw1, Fang1}), Deck("Strategy 1", DeckType::Pvp, {Fang1})});
    player->Inventory().AddItem("gold", 15);
    auto& skills = Make();
    decksUpdatedCount = 0;

    auto task = skills.MergeSkill(skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData());
    // Local first: the strategies hold the new level in the same slot, the copies and the gold are gone.
    EXPECT_EQ(Ids(*skills.Strategies()[0]), (std::vector<std::string>{"claw:1", "fang:2"}));
    EXPECT_EQ(Ids(*skills.Strategies()[1]), (std::vector<std::string>{"fang:2"}));
    EXPECT_FALSE(skills.HasSkill(Fang1));
    EXPECT_EQ(Count(Fang2), 1u);
    EXPECT_TRUE(player->Inventory().ContainsItem("gold", 5));
    // Holding 5 but not 6 pins the balance at exactly 5, which is 15 less the price of 10.
    EXPECT_FALSE(player->Inventory().ContainsItem("gold", 6));
    EXPECT_GE(decksUpdatedCount, 1);
    Finish(task);

    EXPECT_TRUE(task.Result());
    // The request names the level to be reached, fang:2, not the skill that was passed to
    // MergeSkill.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"merge fang:2"}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, Services::Analytics::AnalyticEventId::SkillUpgrade);
    EXPECT_EQ(analytics->events[0].second,
              (Services::Analytics::AnalyticParameters{
                  {Services::Analytics::AnaliticParameterId::SkillId, std::string("fang:2")}}));
}

TEST_F(SkillsMergeTest, AMergeToLevelFourTakesOneLevelThreeCopyAndTheLevelFourRecordsCount) {
    Record({{Fang1, 5}, {Fang2, 2}, {Fang3, 1}});
    player->Inventory().AddItem("gold", 20);
    auto& skills = Make();
    auto task = skills.MergeSkill(skills.GetOrCreateSkillCountPairBySkillId(Fang3)->SkillData());
    Finish(task);
    EXPECT_TRUE(task.Result());
    // Reaching level 4 takes one fang:3 and four copies of fang:1, so 5 becomes 1. The fang:2
    // copies are not touched, since the need is counted in level-1 copies and not in the levels
    // between.
    EXPECT_EQ(Count(Fang1), 1u);
    EXPECT_EQ(Count(Fang2), 2u);
    EXPECT_FALSE(skills.HasSkill(Fang3));
    EXPECT_EQ(Count(Fang4), 1u);
    EXPECT_FALSE(player->Inventory().ContainsItem("gold", 1));  // level 3's price is the table's last
}

TEST_F(SkillsMergeTest, WithoutTheCopiesOrThePriceNothingChanges) {
    struct Case {
        const char* name;
        std::uint32_t levelOneCopies;
        std::int32_t gold;
    };
    const Case cases[] = {{"one copy short", 1, 10}, {"no gold", 2, 0}, {"gold one short", 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record({{Fang1, c.levelOneCopies}}, {Deck("Strategy 1", DeckType::Pve, {Fang1})});
        // Each case gets a new player. Otherwise the 10 gold of the first case would still be
        // there in "no gold" and that merge would go through.
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        if (c.gold) player->Inventory().AddItem("gold", c.gold);
        environment->calls.clear();
        auto& skills = Make();
        try {
            // The exception may leave MergeSkill itself or be held by the task until Result is
            // called, so the call, the pumping and the result all sit inside the try. Reaching
            // ADD_FAILURE means that none of them threw.
            auto task = skills.MergeSkill(skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData());
            Finish(task);
            task.Result();
            ADD_FAILURE() << "merged";
        } catch (const GameShared::ExceptionWithCode& error) {
            EXPECT_EQ(error.Code, GameShared::RpcErrorCode::NotEnoughResources);
        }
        EXPECT_EQ(Count(Fang1), c.levelOneCopies);
        EXPECT_EQ(Ids(*skills.Strategies()[0]), (std::vector<std::string>{"fang:1"}));
        // For "no gold" this asks for a count of 0, which must hold even though no gold was ever
        // added to this player.
        EXPECT_EQ(player->Inventory().ContainsItem("gold", c.gold), true);
        EXPECT_TRUE(environment->calls.empty());
    }
}

TEST_F(SkillsMergeTest, ARefusedMergeRebuildsFromTheRefreshedRecord) {
    Record({{Fang1, 2}}, {Deck("Strategy 1", DeckType::Pve, {Fang1})});
    // The server keeps the state from before the merge, so the refresh has to bring back both
    // fang:1 copies and the old deck.
    environment->serverRecord = *environment->record;
    environment->refuse = true;
    player->Inventory().AddItem("gold", 10);
    auto& skills = Make();
    auto task = skills.MergeSkill(skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData());
    Finish(task);

    // A refusal by the server is an ordinary result and not an exception, unlike missing
    // resources, which throw before anything is sent.
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"merge fang:2", "refresh"}));
    EXPECT_EQ(Count(Fang1), 2u);
    EXPECT_FALSE(skills.HasSkill(Fang2));  // the un-owned level is gone
    EXPECT_EQ(Ids(*skills.Strategies()[0]), (std::vector<std::string>{"fang:1"}));
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(SkillsMergeTest, ABoosterAddsEveryDrawnCopyAndTheLastOneClosesItsPopup) {
    Record({{Fang1, 1}});
    player->Inventory().AddItem("currency_booster_1", 2);
    // The draw holds mist:1 twice, and each drawn copy counts: mist:1 goes from 0 to 2 and fang:1
    // from 1 to 2.
    environment->booster = {Mist1, Fang1, Mist1};
    auto& skills = Make();

    auto first = skills.OpenBooster();
    Finish(first);
    first.Result();
    EXPECT_EQ(Count(Mist1), 2u);
    EXPECT_EQ(Count(Fang1), 2u);
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"booster mist:1 fang:1 mist:1"}));
    // One booster is left after this opening, so its popup stays open. The second opening spends
    // the last one, and the hide request then comes right after the server call.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"booster", "message booster opened", "hide categories 256"}));
    EXPECT_TRUE(log->Contains("Skills from booster: \nmist:1\nfang:1\nmist:1"));

    environment->calls.clear();
    auto last = skills.OpenBooster();
    Finish(last);
    last.Result();
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"booster", "hide BoosterOpenPopupView", "message booster opened",
                                        "hide categories 256"}));
    EXPECT_FALSE(player->Inventory().ContainsItem("currency_booster_1", 1));

    // A server failure reaches the caller with nothing changed.
    environment->refuse = true;
    player->Inventory().AddItem("currency_booster_1", 1);
    auto failed = skills.OpenBooster();
    Finish(failed);
    EXPECT_THROW(failed.Result(), GameShared::ExceptionWithCode);
    // Four is two openings with two copies each. The refused third adds none and leaves its
    // booster unspent, so both are changed only after the server's answer.
    EXPECT_EQ(Count(Mist1), 4u);
    EXPECT_TRUE(player->Inventory().ContainsItem("currency_booster_1", 1));
}

TEST_F(SkillsMergeTest, APhraseBookGrantsItsPhrasesAndTheLastOneClosesItsPopup) {
    Record({});
    player->Inventory().AddItem("currency_poetry_book_1", 1);
    environment->book = {"phrase_taunt", "phrase_taunt"};
    auto& skills = Make();
    decksUpdatedCount = 0;
    auto task = skills.OpenPhrasesBook();
    Finish(task);
    task.Result();
    // A phrase drawn twice is granted twice, one at a time, and not merged into one grant of 2.
    // This was the only book, so its popup is closed straight away.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"book", "reward phrase_taunt 1", "reward phrase_taunt 1",
                                        "hide PhrasesBookOpenPopupView", "hide categories 512"}));
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"book phrase_taunt phrase_taunt"}));
    EXPECT_TRUE(log->Contains("Phrases from book: \nphrase_taunt\nphrase_taunt"));
    // Phrases are not part of any deck, so the update signal must stay silent.
    EXPECT_EQ(decksUpdatedCount, 0);
}

}  // namespace
}  // namespace SkillsTests
