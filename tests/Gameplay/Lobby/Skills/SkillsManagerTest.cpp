/*
 * Checks the skills manager against doubles. A test writes a player record with Record, builds the
 * manager over it with Make, then reads back the inventory, strategies, popups and server calls.
 * Changes to config or to the player itself come before Make, while the look and locations doubles
 * may change under a living manager. Edits run in two steps: the local change is visible as soon
 * as the call returns its task, and Finish then carries the task through the server's answer. The
 * calls list keeps requests in order, so comparing it whole also proves that nothing extra was
 * sent.
 */
#include <gtest/gtest.h>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Lobby/Skills/SkillsFixture.h"

namespace SkillsTests {
namespace {

// A SkillId is a name plus a level, so fang:1 and fang:2 are separate inventory entries with
// counts of their own. Ids print as name:level, the form in which the recorded calls and popups
// below are compared.
const SkillId Fang1{"fang", 1};
const SkillId Fang2{"fang", 2};
const SkillId Fang3{"fang", 3};
const SkillId Fang4{"fang", 4};
const SkillId Claw1{"claw", 1};
const SkillId Mist1{"mist", 1};
const SkillId Leech1{"leech", 1};
const SkillId Bolt1{"bolt", 1};

using SkillsManagerTest = SkillsFixture;

TEST_F(SkillsManagerTest, TheInventoryAndStrategiesMirrorTheRecord) {
    // The two decks share a name and differ in type, so StrategiesByType has to tell them apart by
    // type. The PvE deck lists claw:1 although its count is 0: a strategy keeps its skill even
    // when the inventory view hides it.
    Record({{Fang1, 2}, {Claw1, 0}},
           {Deck("Strategy 1", DeckType::Pve, {Fang1, Claw1}), Deck("Strategy 1", DeckType::Pvp, {})});
    auto& skills = Make();

    const auto visible = skills.InventorySkills();
    ASSERT_EQ(visible.size(), 1u);  // an entry of count 0 is hidden, but held
    EXPECT_EQ(visible[0]->SkillData()->Id(), Fang1);
    EXPECT_EQ(visible[0]->CountObservable().Value(), 2u);
    EXPECT_TRUE(skills.HasSkill(Claw1));
    EXPECT_FALSE(skills.HasSkill(Fang2));

    const auto strategies = skills.Strategies();
    ASSERT_EQ(strategies.size(), 2u);
    EXPECT_EQ(Ids(*strategies[0]), (std::vector<std::string>{"fang:1", "claw:1"}));
    // Totals are sums over the deck. Here fang:1 brings mana 3 and speed 2, the figures the deck
    // limit test starts from, which leaves mana 2 and speed 1 for claw:1.
    EXPECT_EQ(strategies[0]->TotalMana, 5u);
    EXPECT_EQ(strategies[0]->TotalSpeed, 3u);
    EXPECT_TRUE(strategies[1]->Skills().empty());
    ASSERT_EQ(skills.StrategiesByType(DeckType::Pvp).size(), 1u);
    // Compares the handles, not the contents: both lists must give out the same strategy object,
    // or an edit made through one would be missed by readers of the other.
    EXPECT_EQ(skills.StrategiesByType(DeckType::Pvp)[0], strategies[1]);
    // Building the manager raises the update signal once. Tests that count edits either add to
    // this 1 or reset the counter after Make.
    EXPECT_EQ(decksUpdatedCount, 1);
    EXPECT_TRUE(log->Contains("Player deck initialized"));
}

// A skill named by an unlock opens once that entry's location is complete or its quest is
// completed; either one is enough. An unfinished quest and an unknown one both keep it closed, but
// the unknown one is logged too.
TEST_F(SkillsManagerTest, AvailabilityFollowsTheFirstUnlockOfTheSkill) {
    struct Case {
        const char* name;
        bool locationComplete;
        std::optional<bool> questCompleted;  // none: the quest service knows no such quest
        bool available;
    };
    const Case cases[] = {
        {"location complete, quest open", true, false, true},
        {"quest completed", false, true, true},
        {"quest open", false, false, false},
        {"unknown quest", false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second fang entry names a quest that is not registered in any case. If both entries
        // had to be met, the first two cases would fail, so they pin that the first entry alone
        // decides.
        config.UnlockConfigs = {{"fang", "q_fang", "crypt"}, {"fang", "q_never", ""}};
        // The doubles outlive a pass of the loop. Without this reset, the location completed in
        // the first case would still make fang available in the last two.
        locations->completedByScenario.clear();
        quests->quests.clear();
        if (c.locationComplete) locations->completedByScenario.insert("crypt");
        if (c.questCompleted) {
            auto quest = std::make_shared<ProgressionTests::FakeQuest>("q_fang");
            quest->completed = *c.questCompleted;
            quests->quests["q_fang"] = quest;
        }
        Record({{Fang1, 1}, {Claw1, 1}});
        auto& skills = Make();
        const auto fang = skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData();
        EXPECT_EQ(skills.IsSkillAvailableForUse(*fang), c.available);
        // Both skills are held with count 1, yet a skill that is not unlocked drops out of the
        // inventory view. That leaves claw:1 alone, so the size is 1 instead of 2.
        EXPECT_EQ(skills.InventorySkills().size(), c.available ? 2u : 1u);
        // A skill that no unlock names is always available.
        EXPECT_TRUE(
            skills.IsSkillAvailableForUse(*skills.GetOrCreateSkillCountPairBySkillId(Claw1)->SkillData()));
        // Negating the optional asks whether the quest is unknown, not whether it is open. In
        // "quest open" it holds false, so it still has a value and no warning may appear; the last
        // case alone expects one.
        EXPECT_EQ(log->Contains(Engine::LogType::Warning, "Skill fang: unlock quest q_fang is unknown"),
                  !c.questCompleted && !c.locationComplete);
        // This pass's manager is disposed of before the next one is made, and the fresh sink makes
        // the warning check of the next case read its own lines and none left from this one.
        manager->Dispose();
        log = std::make_unique<Engine::CapturingLogSink>();
    }
}

TEST_F(SkillsManagerTest, ClanAndSectLocks) {
    struct Case {
        const char* name;
        SkillId skill;
        int clanId;
        int sectId;  // the record's sect plus one; 0 for none
        bool locked;
    };
    // Claw1 asks for clan 2 and Mist1 for the sect that the look stores as 2. Bolt1 asks for both:
    // it is open with clan 2 although the sect is 1, and locked with clan 3 although the sect is
    // 2, so the sect has no say once a clan is asked for. Fang1 asks for neither and fits every
    // look.
    const Case cases[] = {
        {"own clan", Claw1, 2, 0, false},
        {"other clan", Claw1, 3, 0, true},
        {"own sect", Mist1, 0, 2, false},
        {"other sect", Mist1, 0, 1, true},
        {"no sect", Mist1, 0, 0, true},
        {"clan and sect: the clan decides", Bolt1, 2, 1, false},
        {"clan and sect: other clan", Bolt1, 3, 2, true},
        {"neither", Fang1, 5, 0, false},
    };
    // The record is empty because a lock does not depend on ownership.
    // GetOrCreateSkillCountPairBySkillId gives a pair for a skill the player does not hold too,
    // which is how the tests reach the static data of such skills.
    Record({});
    auto& skills = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all cases while the look changes under it, so the lock has to be
        // worked out from the current look on each call; an answer kept from construction would
        // fail here.
        look->clanId = c.clanId;
        look->sectId = c.sectId;
        EXPECT_EQ(skills.IsSkillLockedByCustomization(
                      *skills.GetOrCreateSkillCountPairBySkillId(c.skill)->SkillData()),
                  c.locked);
    }
}

TEST_F(SkillsManagerTest, DeckLimitsComeFromTheCurrentPowerLevel) {
    Record({{Fang1, 1}}, {Deck("Strategy 1", DeckType::Pve, {Fang1})});  // mana 3, speed 2 used
    auto& skills = Make();
    const auto strategy = skills.Strategies()[0];
    // The pair is speed first, then mana. The cases below show it: with mana 3 and speed 2 used, a
    // skill of mana 7 and priority 4 fits exactly, giving 10 and 6.
    EXPECT_EQ(skills.GetCurrentDeckLimit(), (std::pair<std::uint32_t, std::uint32_t>{6, 10}));

    struct Case {
        const char* name;
        std::uint32_t mana;
        std::uint32_t priority;
        bool exceeds;
    };
    // The limits are inclusive and either one can refuse. Mana 3 + 7 = 10 and speed 2 + 4 = 6
    // still fit, while 3 + 8 = 11 or 2 + 5 = 7 is one too many. A skill's priority is what counts
    // as its speed.
    const Case cases[] = {
        {"both exactly at the limits", 7, 4, false},
        {"mana one above", 8, 0, true},
        {"speed one above", 0, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The probe is built by hand and not taken from the manager, so its costs can sit right at
        // the edge of the limits without a matching entry in the skill tables.
        Gameplay::Battle::Skills::SkillData skill(SkillId{"probe", 1});
        skill.manaCost = c.mana;
        skill.priority = c.priority;
        EXPECT_EQ(skills.WouldExceedDeckLimit(skill, *strategy), c.exceeds);
    }
    // The record holds one PvE strategy and no Location one, yet both types are expected to answer
    // 3; PvP has a slot count of its own.
    EXPECT_EQ(skills.GetAvailableStrategiesSlotsCount(DeckType::Pve), 3u);
    EXPECT_EQ(skills.GetAvailableStrategiesSlotsCount(DeckType::Location), 3u);
    EXPECT_EQ(skills.GetAvailableStrategiesSlotsCount(DeckType::Pvp), 1u);
    // A level without a record has no room at all.
    power->level.SetValue(9);
    // The level changed after Make, so the limit must be looked up from the current value on each
    // call. With 0 and 0 the strategy is over the limit through fang:1 already, whatever is added.
    EXPECT_EQ(skills.GetCurrentDeckLimit(), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
    EXPECT_TRUE(skills.WouldExceedDeckLimit(*skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData(),
                                            *strategy));
}

TEST_F(SkillsManagerTest, AnEditChangesTheStrategyFirstThenReachesTheServerAndIsCounted) {
    Record({{Fang1, 1}, {Claw1, 1}}, {Deck("Strategy 1", DeckType::Pve, {Fang1})});
    auto& skills = Make();
    const auto strategy = skills.Strategies()[0];
    auto claw = skills.GetOrCreateSkillCountPairBySkillId(Claw1)->SkillData();

    // The call runs as far as the server request before it returns, so the checks ahead of Finish
    // see the local edit while the answer is still open.
    auto task = skills.AddSkillToStrategy(claw, strategy);
    EXPECT_EQ(Ids(*strategy), (std::vector<std::string>{"fang:1", "claw:1"}));
    // One signal from Make and one from the edit.
    EXPECT_EQ(decksUpdatedCount, 2);
    EXPECT_TRUE(analytics->events.empty());  // not before the server accepted
    Finish(task);

    // The call carries the deck type's number (0 for PvE, 1 for PvP), the strategy's name and the
    // full new list of skills.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"deck 0 Strategy 1 fang:1,claw:1"}));
    EXPECT_TRUE(log->Contains("Deck [Pve] selected: [fang:1, claw:1]"));
    ASSERT_EQ(analytics->events.size(), 1u);
    using Services::Analytics::AnaliticParameterId;
    EXPECT_EQ(analytics->events[0].first, Services::Analytics::AnalyticEventId::DeckChange);
    // The event is sent after the server accepted but must still carry the list from before the
    // edit. The manager therefore has to take SkillsBefore ahead of the local change; read
    // afterwards, both parameters would be equal.
    EXPECT_EQ(analytics->events[0].second,
              (Services::Analytics::AnalyticParameters{
                  {AnaliticParameterId::DeckId, Services::Analytics::AnalyticEnumMember{"Pve"}},
                  {AnaliticParameterId::SkillsBefore, std::string("fang:1")},
                  {AnaliticParameterId::SkillsAfter, std::string("fang:1,claw:1")}}));
}

TEST_F(SkillsManagerTest, ARefusedEditRebuildsFromTheRefreshedRecord) {
    Record({{Fang1, 1}, {Claw1, 1}}, {Deck("Strategy 1", DeckType::Pve, {Fang1})});
    environment->serverRecord = *environment->record;
    // The server's deck differs from both the old local deck (fang:1) and the edited one (fang:1,
    // claw:1). Ending up with claw:1 alone can then come from the refreshed record, not from
    // undoing the edit locally.
    environment->serverRecord->Skills.Strategies = {Deck("Strategy 1", DeckType::Pve, {Claw1})};
    environment->refuse = true;
    auto& skills = Make();
    decksUpdatedCount = 0;

    auto task = skills.SelectDeck({Fang1, Claw1}, DeckType::Pve, "Strategy 1");
    Finish(task);

    EXPECT_EQ(environment->calls, (std::vector<std::string>{"deck 0 Strategy 1 fang:1,claw:1", "refresh"}));
    EXPECT_EQ(decksUpdatedCount, 2);  // the local edit, then the rebuild
    // The strategies are asked for again here, since the rebuild works from the new record and a
    // handle taken before it need not be the current one.
    ASSERT_EQ(skills.Strategies().size(), 1u);
    EXPECT_EQ(Ids(*skills.Strategies()[0]), (std::vector<std::string>{"claw:1"}));
    EXPECT_TRUE(analytics->events.empty());
    // The sum accepts the failure under either log type but demands exactly one line, so a refusal
    // must not be reported twice.
    EXPECT_EQ(log->Count(Engine::LogType::Exception) + log->Count(Engine::LogType::Error), 1u);
}

TEST_F(SkillsManagerTest, RemovingASkillMatchesDeckTypeAndName) {
    // Both deck types name their first strategy alike; the PvE one is listed first.
    Record({{Fang1, 1}, {Claw1, 1}}, {Deck("Strategy 1", DeckType::Pve, {Fang1, Claw1}),
                                      Deck("Strategy 1", DeckType::Pvp, {Fang1, Claw1})});
    auto& skills = Make();
    const auto pve = skills.StrategiesByType(DeckType::Pve)[0];
    const auto pvp = skills.StrategiesByType(DeckType::Pvp)[0];

    auto task =
        skills.RemoveSkillFromStrategy(skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData(), pvp);
    Finish(task);

    // A match by name alone would hit the PvE deck, the first in the list, and leave this one
    // untouched.
    EXPECT_EQ(Ids(*pvp), (std::vector<std::string>{"claw:1"}));
    EXPECT_EQ(Ids(*pve), (std::vector<std::string>{"fang:1", "claw:1"}));
    // An edit sends the whole remaining list and not the removed skill, so the server's deck is
    // replaced in one request.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"deck 1 Strategy 1 claw:1"}));
}

#if RV_DEVELOPER_COMMANDS
TEST_F(SkillsManagerTest, RemovingTheLastCopyLeavesEveryStrategyLocallyAndOverRemovalIsRefused) {
    // Strategy 1 holds fang:1 twice, around fang:2. Removing the skill has to take out both places
    // and keep fang:2; stopping at the first match would leave a skill that is no longer held.
    Record({{Fang1, 2}, {Fang2, 1}}, {Deck("Strategy 1", DeckType::Pve, {Fang1, Fang2, Fang1}),
                                      Deck("Strategy 2", DeckType::Pve, {Fang1})});
    auto& skills = Make();

    // More than is held would wrap the unsigned count: refused, nothing changes, nothing is sent.
    skills.CheatRemoveSkill(Fang1, 3);
    EXPECT_EQ(Count(Fang1), 2u);
    EXPECT_TRUE(environment->calls.empty());

    decksUpdatedCount = 0;
    skills.CheatRemoveSkill(Fang1, 2);
    EXPECT_FALSE(skills.HasSkill(Fang1));
    EXPECT_EQ(Ids(*skills.Strategies()[0]), (std::vector<std::string>{"fang:2"}));
    EXPECT_TRUE(skills.Strategies()[1]->Skills().empty());
    // Two strategies lost the skill, but the signal is raised once for the whole removal, not once
    // per strategy.
    EXPECT_EQ(decksUpdatedCount, 1);
    // One request with the id and the count is all that is sent. No deck call follows, although
    // two decks changed locally.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"cheat remove fang:1 2"}));

    // Nothing left: refused with its log line.
    skills.CheatRemoveSkill(Fang1, 1);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Can't remove skill. Skill count less than zero"));
    EXPECT_EQ(environment->calls.size(), 1u);
}

TEST_F(SkillsManagerTest, DeveloperAdditionGivesLevelOneCopies) {
    Record({});
    auto& skills = Make();
    skills.CheatAddSkill(Fang3, 2);
    // The level in the requested id is dropped: two copies of fang:3 become two of fang:1. The
    // server is told the same id, which keeps its counts and the local ones equal.
    EXPECT_EQ(Count(Fang1), 2u);
    EXPECT_FALSE(skills.HasSkill(Fang3));
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"cheat add fang:1 2"}));
}
#endif

TEST_F(SkillsManagerTest, NewSkillsComeOutOneAfterAnotherAndOnCloseRunsOnceAfterTheLast) {
    Record({{Fang1, 2}, {Claw1, 1}});
    auto& skills = Make();
    // The server now holds a new skill, one more fang, one copy less of claw and a new level of fang.
    environment->serverRecord = *environment->record;
    // An entry gets a popup when its count differs from the local one, whether up (fang:1 from 2
    // to 3), down (claw:1 from 1 to 0) or new (mist:1 and fang:2). The popups follow the order of
    // this list.
    environment->serverRecord->Inventory.Skills = {{Fang1, 3}, {Claw1, 0}, {Mist1, 1}, {Fang2, 1}};
    int closes = 0;

    auto first = skills.TryShowNewRandomSkills([&] { ++closes; });
    Finish(first);
    // The task ends once the first popup is up and does not wait for the player to close it. True
    // means that something was shown.
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"reward fang:1"}));
    // Four popups are chained by their hide callbacks: running number 0, 1 or 2 brings the next
    // one, and frames are pumped so that it can appear. The size is asserted before the index is
    // used, because a callback is added only when its popup is shown.
    for (std::size_t popup = 0; popup < 3; ++popup) {
        ASSERT_LT(popup, screens->afterHides.size());
        ASSERT_TRUE(screens->afterHides[popup]);
        EXPECT_EQ(closes, 0);
        screens->afterHides[popup]();
        Frames(3);
    }
    EXPECT_EQ(screens->shown,
              (std::vector<std::string>{"reward fang:1", "reward claw:1", "reward mist:1", "reward fang:2"}));
    ASSERT_EQ(screens->afterHides.size(), 4u);
    // The fourth popup has no successor, so its callback is the one that runs onClose.
    screens->afterHides[3]();
    EXPECT_EQ(closes, 1);

    // Nothing new: onClose at once, false.
    auto again = skills.TryShowNewRandomSkills([&] { ++closes; });
    Finish(again);
    // The first call already brought the local counts level with the server's, so this comparison
    // finds no difference.
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(screens->shown.size(), 4u);
}

TEST_F(SkillsManagerTest, CompletedQuestsQueueTheirSkillsShownOnePerCall) {
    // Two of the three entries name q_mist and both give mist, so completing that quest queues
    // mist:1 twice. The entry for q_other must stay out of the queue.
    config.UnlockConfigs = {{"mist", "q_mist", ""}, {"fang", "q_other", ""}, {"mist", "q_mist", ""}};
    Record({});
    auto& skills = Make();
    ProgressionTests::FakeQuest quest("q_mist");
    // The manager listens to quest updates from its construction on. An update alone is not
    // enough; the quest's completed state is read when the event arrives.
    quests->OnQuestUpdated.Invoke(quest);  // not completed: nothing
    EXPECT_TRUE(skills.RewardSkillsQueue().empty());
    quest.completed = true;
    quests->OnQuestUpdated.Invoke(quest);
    ASSERT_EQ(skills.RewardSkillsQueue().size(), 2u);  // once per unlock that names the quest

    skills.TryShowRewardSkills();
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"reward mist:1"}));
    skills.TryShowRewardSkills();
    skills.TryShowRewardSkills();
    // The second call empties the queue of two, and the third finds nothing left and shows
    // nothing, so calling it too often does no harm.
    EXPECT_EQ(screens->shown.size(), 2u);
}

TEST_F(SkillsManagerTest, RandomSkillItemsNameTheSkillOfTheClanOrSect) {
    Record({});
    auto& skills = Make();
    struct Case {
        const char* name;
        const char* item;
        int clanId;
        int sectId;
        std::optional<std::string> skill;  // none: no skill
    };
    // Clans count from 1, so clan 1 reads the first entry of its table. A look with sect 0 still
    // gets a skill from random_sect, here leech:1. A number past the end of either table gives no
    // skill instead of wrapping round or falling back to another entry.
    const Case cases[] = {
        {"clan 1 takes the first entry's second skill", "random_clan", 1, 0, "claw:1"},
        {"a clan beyond the table", "random_clan", 7, 0, std::nullopt},
        {"sect 1", "random_sect", 0, 2, "mist:1"},
        {"no sect", "random_sect", 0, 0, "leech:1"},
        {"a sect beyond the table", "random_sect", 0, 3, std::nullopt},
        {"no random skill", "gold", 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look->clanId = c.clanId;
        look->sectId = c.sectId;
        const auto skill = skills.TryGetSkillFromItem(Gameplay::Items::InventoryItemPair(c.item, 1));
        // A null skill is turned into an empty optional, so that cases with and without a skill go
        // through the same comparison.
        EXPECT_EQ(skill ? std::optional<std::string>(skill->Id().ToString()) : std::nullopt, c.skill);
    }
    skills.GiveRewardSkill(skills.GetOrCreateSkillCountPairBySkillId(Mist1)->SkillData(), 2);
    // A negative count must change nothing: mist:1 goes from 0 to 2 with the first grant and stays
    // at 2, not 1.
    skills.GiveRewardSkill(skills.GetOrCreateSkillCountPairBySkillId(Mist1)->SkillData(), -1);
    EXPECT_EQ(Count(Mist1), 2u);
}

TEST_F(SkillsManagerTest, WithoutThePlayersLookNoRandomSkillIsNamedAndClanSkillsAreLocked) {
    // The running app's player model may have no look; a reward grant asks about every item all the same.
    player = std::make_shared<Gameplay::Player::PlayerInfo>(nullptr);
    Record({});
    // The player without a look was put in place first, because Make builds the manager on the
    // player set at that moment.
    auto& skills = Make();
    for (const char* item : {"gold", "random_clan", "random_sect"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(skills.TryGetSkillFromItem(Gameplay::Items::InventoryItemPair(item, 1)), nullptr);
    }
    // With no look there is no clan or sect to match, so a skill that asks for one is locked.
    // Fang:1 asks for neither and stays usable.
    EXPECT_TRUE(
        skills.IsSkillLockedByCustomization(*skills.GetOrCreateSkillCountPairBySkillId(Claw1)->SkillData()));
    EXPECT_TRUE(
        skills.IsSkillLockedByCustomization(*skills.GetOrCreateSkillCountPairBySkillId(Mist1)->SkillData()));
    EXPECT_FALSE(
        skills.IsSkillLockedByCustomization(*skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData()));
}

TEST_F(SkillsManagerTest, TheStrategiesPopupOpensOnTheTabAskedFor) {
    struct Case {
        const char* name;
        std::optional<DeckType> forced;
        bool inArena;
        const char* shown;
    };
    // A forced type wins over the arena. Without one, being in the arena selects the Location tab
    // and otherwise the PvE tab opens. The number shown is the tab, 1 for Location, and not the
    // number in the deck calls, where 1 is PvP.
    const Case cases[] = {
        {"forced PvE in the arena", DeckType::Pve, true, "strategies 0"},
        {"forced Location", DeckType::Location, false, "strategies 1"},
        {"not forced, in the arena", std::nullopt, true, "strategies 1"},
        {"not forced", std::nullopt, false, "strategies 0"},
    };
    Record({});
    auto& skills = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screens->shown.clear();
        skills.SetStrategiesPopupType(c.forced);
        environment->inArena = c.inArena;
        EXPECT_EQ(skills.OpenSkillsPopupView(), nullptr);
        EXPECT_EQ(screens->shown, std::vector<std::string>{c.shown});
        // Opening the popup does not use up the forced type; it holds for later openings until
        // SetStrategiesPopupType is called again.
        EXPECT_EQ(skills.ForceStrategiesPopupDeckType(), c.forced);  // left as it was
    }
}

TEST_F(SkillsManagerTest, RequirementsAskForADamageSkill) {
    Record({{Mist1, 1}, {Fang1, 1}}, {Deck("Strategy 1", DeckType::Pve, {Mist1})});
    auto& skills = Make();
    const auto mistOnly = skills.Strategies()[0];
    Strategy empty("Strategy 2", DeckType::Pve);
    // With true as the second argument the check only answers. With false, as below, a failure
    // also shows the "need damage" popup.
    EXPECT_FALSE(
        skills.CheckStrategyBattleSkillRequirements(empty, true));  // no strategy of the type attacks
    EXPECT_TRUE(screens->shown.empty());
    EXPECT_FALSE(skills.CheckStrategyBattleSkillRequirements(*mistOnly, false));
    EXPECT_EQ(screens->shown, std::vector<std::string>{"need damage"});
    mistOnly->AddSkill(skills.GetOrCreateSkillCountPairBySkillId(Fang1)->SkillData());
    // The empty strategy passes without a skill of its own, because Strategy 1 of the same deck
    // type now holds fang:1, a damage skill. The check covers the type's strategies, not just the
    // one passed in.
    EXPECT_TRUE(skills.CheckStrategyBattleSkillRequirements(empty, false));

    const auto leech = skills.GetOrCreateSkillCountPairBySkillId(Leech1)->SkillData();
    Strategy noDamage("Strategy 3", DeckType::Pve);
    // Adding leech:1 is judged more strictly: Strategy 1 has a damage skill by now, but the
    // strategy that receives the modifier must hold one itself.
    EXPECT_FALSE(skills.CheckSkillForAddToStrategyRequirements(*leech, noDamage));
    EXPECT_EQ(screens->shown.back(), "need damage for modifier");
    EXPECT_TRUE(skills.CheckSkillForAddToStrategyRequirements(*leech, *mistOnly));
}

TEST_F(SkillsManagerTest, TheSkillsButtonOpensAfterTheFirstBattleOrItsLocation) {
    config.LocationToOpenSkillsButton = "crypt";
    Record({});
    auto& skills = Make();
    EXPECT_FALSE(skills.IsSkillsButtonAvailable());
    locations->completedByScenario.insert("crypt");
    EXPECT_TRUE(skills.IsSkillsButtonAvailable());
    // The location is taken back so that the first battle's mark has to open the button on its
    // own.
    locations->completedByScenario.clear();
    environment->firstBattleMark = 1;
    EXPECT_TRUE(skills.IsSkillsButtonAvailable());
}

// Without a configured location only the first battle's mark opens it: no location is asked about.
TEST_F(SkillsManagerTest, WithoutItsLocationTheSkillsButtonWaitsForTheFirstBattle) {
    config.LocationToOpenSkillsButton.clear();
    Record({});
    auto& skills = Make();
    locations->completedByScenario.insert("");
    EXPECT_FALSE(skills.IsSkillsButtonAvailable());
    environment->firstBattleMark = 1;
    EXPECT_TRUE(skills.IsSkillsButtonAvailable());
}

}  // namespace
}  // namespace SkillsTests
