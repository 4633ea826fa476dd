/*
 * Checks dungeon scenarios and dungeon events after they are turned from configs into statics.
 * Scenario entries hold references to stations, enemies and location scenarios, which are resolved
 * through Statics on request, so several tests use ids that have no record. Event replies gather
 * up to three optional outcomes into a list, from which GetEntry picks one by weight.
 * ScriptedRandom supplies the draws and records their limits, while MessageOf is used to compare
 * the text of expected failures.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../ExceptionText.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventsCommonStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonStationStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/ScriptedRandom.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static;
using namespace GameShared::Static::Dungeon;
using StaticsTestSupport::MessageOf;
using StaticsTestSupport::ScriptedRandom;

// Builds an entry whose own id follows from its station: "gate" gives "gate_entry".
DungeonScenarioEntryConfig Entry(std::string station, DungeonEntryRole role, bool enabled) {
    DungeonScenarioEntryConfig entry;
    // Must come before the next line, which moves the station string away.
    entry.StaticId = station + "_entry";
    entry.StationId = std::move(station);
    entry.Role = role;
    entry.Enabled = enabled;
    return entry;
}

TEST(DungeonScenarioStaticTest, EntriesReferToStationsEnemiesAndScenarios) {
    SharedConfigRoot root;
    DungeonStationConfig gate;
    gate.StaticId = "gate";
    gate.LocalizationKey = "gate_name";
    root.DungeonStations.push_back(gate);
    EnemyConfig ghoul;
    ghoul.StaticId = "ghoul";
    // Makes the list present but empty, which differs from nil; the scenario test below shows the
    // two states leading to different exceptions.
    ghoul.SkillsIds.SetEmpty();
    root.Enemies.push_back(ghoul);
    DungeonScenarioConfig scenario;
    scenario.StaticId = "catacombs";
    auto start = Entry("gate", DungeonEntryRole::Start, true);
    // Only ghoul has an enemy record. Likewise bat, the night scenario and the hall station exist
    // as ids alone, so building the scenario must not try to resolve them.
    start.Enemies = {"ghoul", "bat"};
    start.Reward = RewardConfig({ItemPair("gold", 3)});
    start.Icon = "dungeon_Victim_small";
    start.LocationScenarioId = "night";
    scenario.Entries = {start, Entry("hall", DungeonEntryRole::Finish, true)};
    root.DungeonScenarios.push_back(scenario);
    Statics statics;
    statics.Initialize(root);

    const auto catacombs = statics.Get<DungeonScenarioStatic>("catacombs");
    ASSERT_EQ(catacombs->Entries.size(), 2u);
    const auto& first = catacombs->Entries[0];
    // Value performs the lookup in the registry, so it works for gate and ghoul, which were
    // registered above.
    EXPECT_EQ(first.Station.Value()->StaticId, "gate");
    ASSERT_EQ(first.Enemies.size(), 2u);
    EXPECT_EQ(first.Enemies[0].Value()->StaticId, "ghoul");
    // Reads the id only, because resolving bat would find no record.
    EXPECT_EQ(first.Enemies[1].StaticId, "bat");
    EXPECT_EQ(first.Role, DungeonEntryRole::Start);
    EXPECT_EQ(first.Reward.Items, (std::vector<ItemPair>{ItemPair("gold", 3)}));
    ASSERT_TRUE(first.LocationScenario.has_value());
    EXPECT_EQ(first.LocationScenario->StaticId, "night");
    // The second entry never set a location scenario or enemies, which must come out as an absent
    // reference and an empty list.
    EXPECT_FALSE(catacombs->Entries[1].LocationScenario.has_value());
    EXPECT_TRUE(catacombs->Entries[1].Enemies.empty());
}

// Enabled copies the flag of entry 0 and ignores the others. In the first record entry a is off,
// so the scenario is off although b and c are on; in the second, a is on and the disabled b
// changes nothing.
TEST(DungeonScenarioStaticTest, EnabledComesFromTheFirstEntryAndTheFinishIsTheFirstFinishingEntry) {
    // The registry stays uninitialized: these checks read ids and flags and resolve no reference.
    Statics statics;
    DungeonScenarioConfig record;
    record.StaticId = "s";
    record.Entries = {Entry("a", DungeonEntryRole::Start, false), Entry("b", DungeonEntryRole::Finish, true),
                      Entry("c", DungeonEntryRole::Finish, true)};
    const DungeonScenarioStatic scenario(record, statics);
    EXPECT_FALSE(scenario.Enabled);
    // Both b and c finish the dungeon; the earlier one in the list wins.
    EXPECT_EQ(scenario.GetFinishEntry().Station.StaticId, "b");

    record.Entries = {Entry("a", DungeonEntryRole::Start, true),
                      Entry("b", DungeonEntryRole::Intermediate, false)};
    // A scenario without a finishing entry can still be built; the error appears when the finish
    // is requested.
    const DungeonScenarioStatic noFinish(record, statics);
    EXPECT_TRUE(noFinish.Enabled);
    EXPECT_EQ(MessageOf([&] { (void)noFinish.GetFinishEntry(); }),
              "Must be validated in config update stage");

    // Construction needs a first entry for Enabled. An empty list fails as an index out of range,
    // whereas a nil list fails as a null reference.
    record.Entries.SetEmpty();
    EXPECT_THROW(DungeonScenarioStatic(record, statics), std::out_of_range);
    record.Entries.SetNil();
    EXPECT_THROW(DungeonScenarioStatic(record, statics), NullReferenceException);
}

// The match is a substring search that ignores case: "dungeon_Victim_small" matches, "vic_tim"
// does not because the letters must be adjacent. An absent icon means false, not an error.
TEST(DungeonScenarioStaticTest, IsVictimLooksForVictimInTheIconInAnyCase) {
    Statics statics;
    const struct {
        const char* icon;  // nullptr: absent
        bool victim;
    } cases[] = {{"dungeon_Victim_small", true}, {"VICTIM", true},   {"victim", true},
                 {"dungeon_enemy", false},       {"vic_tim", false}, {nullptr, false}};
    for (const auto& c : cases) {
        auto config = Entry("a", DungeonEntryRole::Start, true);
        if (c.icon) config.Icon = c.icon;
        EXPECT_EQ(DungeonScenarioEntryStatic(config, statics).IsVictim(), c.victim)
            << (c.icon ? c.icon : "absent");
    }
}

// No weight given still yields a present outcome, which later takes the default weight.
DungeonEventEntryConfig Outcome(std::optional<std::int32_t> weight) {
    DungeonEventEntryConfig outcome;
    outcome.Weight = weight;
    return outcome;
}

// Fills the reply's slots from the first on and leaves the rest absent. It accepts at most three
// weights, one per slot. A nullopt element is a present outcome without a weight, not an empty
// slot.
DungeonEventReplyConfig Reply(std::vector<std::optional<std::int32_t>> weights) {
    DungeonEventReplyConfig reply;
    std::optional<DungeonEventEntryConfig>* slots[] = {&reply.Entry1, &reply.Entry2, &reply.Entry3};
    for (std::size_t i = 0; i < weights.size(); ++i) *slots[i] = Outcome(weights[i]);
    return reply;
}

TEST(DungeonEventStaticTest, OutcomesAreCopiedFromThePresentEntries) {
    DungeonEventReplyConfig record;
    record.ReplyId = 3;
    record.CheckGlobalVariable = GameShared::Location::Data::ClientVariable{"door", 1};
    DungeonEventEntryConfig paid;
    paid.Price = {ItemPair("blood", 2)};
    paid.Damage = 5u;
    paid.TimeChange = std::chrono::seconds(-30);
    DungeonEventEntryConfig gift;
    gift.Weight = 4;
    gift.Reward = {ItemPair("gold", 9)};
    gift.Heal = 7u;
    gift.ClientAction = DungeonEventClientAction::NextAutoWin;
    record.Entry1 = paid;
    // Entry2 is left absent on purpose, so that slot numbers and positions in the built list
    // differ.
    record.Entry3 = gift;
    const DungeonEventReplyStatic reply(record);

    EXPECT_EQ(reply.ReplyId, 3u);
    ASSERT_TRUE(reply.CheckGlobalVariable.has_value());
    EXPECT_EQ(reply.CheckGlobalVariable->Id, "door");
    EXPECT_FALSE(reply.SetGlobalVariable.has_value());
    ASSERT_EQ(reply.Entries.size(), 2u);
    const auto& first = reply.Entries[0];
    // The paid outcome set no weight, so it must receive the default.
    EXPECT_EQ(first.Weight, DungeonEventEntryStatic::DefaultWeight);
    ASSERT_TRUE(first.Price.has_value());
    EXPECT_EQ(first.Price->Items, (std::vector<ItemPair>{ItemPair("blood", 2)}));
    // Fields left unset in the config must stay absent, not turn into empty rewards or prices.
    EXPECT_FALSE(first.Reward.has_value());
    EXPECT_EQ(first.Damage, 5u);
    EXPECT_EQ(first.TimeChange, std::chrono::seconds(-30));
    const auto& second = reply.Entries[1];
    EXPECT_EQ(second.Weight, 4);
    EXPECT_FALSE(second.Price.has_value());
    ASSERT_TRUE(second.Reward.has_value());
    EXPECT_EQ(second.Reward->Items, (std::vector<ItemPair>{ItemPair("gold", 9)}));
    EXPECT_EQ(second.Heal, 7u);
    EXPECT_EQ(second.ClientAction, DungeonEventClientAction::NextAutoWin);

    // Entry1 and Entry3 present: the second outcome is Entry3 and reports index 1.
    ScriptedRandom random({4});
    int index = -1;
    // Comparing addresses shows that GetEntry returns a reference into Entries, not a copy.
    EXPECT_EQ(&reply.GetEntry(random, index), &reply.Entries[1]);
    EXPECT_EQ(index, 1);
    // The limit 5 is the default weight 1 plus 4. The paid outcome covers draw 0 and the gift
    // draws 1 to 4, so the scripted 4 is the last draw that still wins.
    EXPECT_EQ(random.Bounds, (std::vector<int>{5}));
}

// Outcomes cover consecutive ranges of draws in list order. For weights default, 3 and 1, draw 0
// gives index 0, draws 1 to 3 give index 1 and draw 4 gives index 2. A zero weight covers nothing,
// so with {0, 2} draw 0 already belongs to index 1.
TEST(DungeonEventStaticTest, EachOutcomeWinsAsManyDrawsAsItsWeight) {
    const struct {
        std::vector<std::optional<std::int32_t>> weights;
        int draw;
        int index;
    } cases[] = {
        {{1, 1}, 0, 0},
        {{1, 1}, 1, 1},
        {{2, 1}, 1, 0},
        {{2, 1}, 2, 1},
        {{1, 2}, 0, 0},
        {{1, 2}, 1, 1},
        {{1, 2}, 2, 1},
        {{std::nullopt, 3, 1}, 0, 0},
        {{std::nullopt, 3, 1}, 3, 1},
        {{std::nullopt, 3, 1}, 4, 2},
        {{0, 2}, 0, 1},
    };
    for (const auto& c : cases) {
        const DungeonEventReplyStatic reply(Reply(c.weights));
        ScriptedRandom random({c.draw});
        // Starts at an impossible index, so a call that fails to set it is noticed.
        int index = -1;
        const auto& entry = reply.GetEntry(random, index);
        EXPECT_EQ(index, c.index) << "draw " << c.draw;
        EXPECT_EQ(&entry, &reply.Entries[static_cast<std::size_t>(c.index)]) << "draw " << c.draw;
    }
}

TEST(DungeonEventStaticTest, ASingleOutcomeWinsWithoutADrawAndNoOutcomeCannotWin) {
    // A lone outcome wins without consulting the generator, even with no weight of its own.
    const DungeonEventReplyStatic single(Reply({std::nullopt}));
    ScriptedRandom noDraws;
    int index = -1;
    EXPECT_EQ(&single.GetEntry(noDraws, index), &single.Entries[0]);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(noDraws.Bounds.empty());

    // A reply without outcomes can be constructed, but choosing from it fails with its own
    // message, distinct from the zero-weight failure below.
    const DungeonEventReplyStatic none(Reply({}));
    EXPECT_EQ(MessageOf([&] { (void)none.GetEntry(noDraws, index); }),
              "Unreachable, impossible random reward config");
    // Two outcomes are present, so the single-outcome shortcut does not apply, and their total of
    // zero leaves nothing to draw from.
    const DungeonEventReplyStatic weightless(Reply({0, 0}));
    EXPECT_THROW((void)weightless.GetEntry(noDraws, index), WeightedChoiceException);
}

// The two replies disagree on both fields, so the expected values can come only from the first;
// the second still has to be kept in Replies.
TEST(DungeonEventStaticTest, DialogAndOneTimeComeFromTheFirstReply) {
    DungeonEventConfig record;
    record.StaticId = "crossroads";
    auto first = Reply({1});
    first.DialogId = "dialog_a";
    first.OneTime = true;
    auto second = Reply({1});
    second.DialogId = "dialog_b";
    second.OneTime = false;
    record.Replies = {first, second};
    const DungeonEventStatic event(record);
    EXPECT_EQ(event.DialogId, "dialog_a");
    EXPECT_TRUE(event.OneTime);
    EXPECT_EQ(event.Replies.size(), 2u);

    record.Replies.SetEmpty();
    // With no first reply to read, construction fails. The braces matter: with parentheses, this
    // statement would declare a variable named record instead of constructing from it.
    EXPECT_THROW(DungeonEventStatic{record}, std::out_of_range);
}

TEST(DungeonStaticsTest, EventChancesAreCopied) {
    DungeonEventsCommonConfig record;
    record.EventChance = {0.25f, 0.5f};
    // Both fractions are exact in binary, so the float lists can be compared for plain equality.
    EXPECT_EQ(DungeonEventsCommonStatic(record).EventChance, (Wire::List<float>{0.25f, 0.5f}));
}

}  // namespace
