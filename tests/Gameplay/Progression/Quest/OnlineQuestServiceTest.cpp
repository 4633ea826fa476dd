// The online quest service: server states from location progress and push 41, the pins per location run
// (defaults, limit, automatic pins, clean-ups, expiry, the save across a restart), the quest marks on actors,
// the reward claim, the journal's unlock and the disposal.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Progression/Quest/LocationQuest.h"
#include "Gameplay/Progression/Quest/QuestFixture.h"
#include "Services/Analytics/AnalyticEvent.h"

namespace QuestTests {
namespace {

using Strings = std::vector<std::string>;
using std::chrono::hours;

// A fixed time, 9600 hours from the zero of its type, so runs can be compared exactly; tests add
// hours to it to get a different run.
const Wire::DateTime RunStart{hours(24 * 400)};

class OnlineQuestServiceTest : public QuestFixture {
protected:
    // Main, secondary and event quests of the village, two follow-ups of q_main, a mission and a scenario
    // quest of the crypt.
    std::vector<QuestRecord> Village() {
        // The order is part of the tests: q_side stands before q_main so that sorting main quests
        // first is visible, and the claim test replaces q_main by its index 1. The follow-ups are
        // listed side before main for the same reason.
        return {QuestRecord("q_side").Category(MandatoryCategory::Secondary).Highlight({"side_npc"}),
                QuestRecord("q_main").Kills(1).Reward("gold", 5).Highlight({"main_npc"}),
                QuestRecord("q_event").Category(MandatoryCategory::Event),
                QuestRecord("q_next_side").Category(MandatoryCategory::Secondary).After({"q_main"}),
                QuestRecord("q_next_main").After({"q_main"}),
                QuestRecord("m_village").Mission(),
                QuestRecord("q_night", "crypt").Scenario("night"),
                QuestRecord("q_crypt", "crypt")};
    }
};

TEST_F(OnlineQuestServiceTest, LocationQuestsByLocationAndScenario) {
    Start(Village());
    struct Case {
        std::string location, scenario;
        Strings ids;
    };
    // An empty location gives nothing, while an empty scenario means no filter: the crypt then
    // returns its scenario quest as well as the plain one. With "night" only q_night is left, so a
    // quest without a scenario does not match a named one.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"village", "", {"q_side", "q_main", "q_event", "q_next_side", "q_next_main", "m_village"}},
        {"crypt", "", {"q_night", "q_crypt"}},
        {"crypt", "night", {"q_night"}},
        {"crypt", "day", {}},
        {"nowhere", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(service->GetLocationQuests(c.location, c.scenario)), c.ids)
            << c.location << "/" << c.scenario;
    EXPECT_EQ(service->GetQuest("ghost"), nullptr);
    EXPECT_EQ(service->GetQuest(""), nullptr);
}

TEST_F(OnlineQuestServiceTest, ProgressStatesApplyRaiseUpdatedThenCompletedAndSkipUnknownIdsWithoutPinning) {
    Start(Village());
    Strings events;
    auto updated =
        service->OnQuestUpdated.Subscribe([&](ILocationQuest& q) { events.push_back("updated " + q.ID()); });
    auto completed = service->OnQuestCompleted.Subscribe(
        [&](ILocationQuest& q) { events.push_back("completed " + q.ID()); });
    // The unknown id stands between two known ones to show that it is logged and skipped without
    // stopping the batch. For q_main the updated event comes before the completed one.
    service->UpdateQuests(
        {State("q_side", 1, 2, false), State("ghost", 1, 1, true), State("q_main", 1, 1, true)});
    EXPECT_EQ(events, (Strings{"updated q_side", "updated q_main", "completed q_main"}));
    EXPECT_EQ(service->GetQuest("q_side")->CurrentProgress(), 1u);
    EXPECT_EQ(service->GetQuest("q_side")->Target(), 2u);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Can't update quest [ghost]. There is no quest with such id"));
    // Completing q_main makes its follow-ups visible, yet none is pinned, because this state came
    // through UpdateQuests and not as a push.
    EXPECT_TRUE(Saved().empty()) << "a location progress refresh pins nothing";
    EXPECT_FALSE(Pinned("q_next_main"));
}

TEST_F(OnlineQuestServiceTest, AFirstVisitPinsVisibleOpenQuestsMainFirstUpToTheLimit) {
    // Three quests qualify for two slots. q_main goes first although it is listed second, q_side
    // takes the other slot and q_event is left out.
    Start(Village(), 2);
    EnterVillage();
    EXPECT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_main", "q_side"}));
    EXPECT_EQ(SavedPins("village"), (Strings{"q_main", "q_side"}));
    EXPECT_TRUE(Pinned("q_main") && Pinned("q_side"));
    EXPECT_FALSE(Pinned("q_event"));
    world->current.reset();
    EXPECT_TRUE(service->CurrentLocationPinnedQuests().empty()) << "the lobby has no pins";
}

TEST_F(OnlineQuestServiceTest, APushedCompletionLogsItsStateAndPinsTheFollowUpsFirstIntoTheFreeSlots) {
    Start(Village(), 4);
    EnterVillage();
    // The limit is 4 but only three quests are pinned: the follow-ups are still hidden, and the
    // village mission is not taken even with a slot free.
    ASSERT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_main", "q_side", "q_event"}));
    Strings pins;
    auto pinned = service->OnQuestPinStateChanged.Subscribe(
        [&](ILocationQuest& q, bool on) { pins.push_back(q.ID() + (on ? " on" : " off")); });
    Push(State("q_main", 1, 1, true));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "Quest updated q_main, progress: Completed: True, total: 1, current 1"));
    // One free slot: the main follow-up wins it; the completed quest keeps its pin until it is rewarded.
    EXPECT_EQ(pins, (Strings{"q_next_main on"}));
    EXPECT_EQ(SavedPins("village"), (Strings{"q_main", "q_side", "q_event", "q_next_main"}));
    EXPECT_FALSE(Pinned("q_next_side"));

    // A completion whose reward is taken pins nothing.
    pins.clear();
    // The list stays empty, so this push raises neither an on nor an off event.
    Push(State("q_side", 1, 1, true, true));
    EXPECT_TRUE(pins.empty());
}

TEST_F(OnlineQuestServiceTest, PinningPastTheLimitDropsTheOldestPinWithoutItsEventAndSavesThePairAtTheEnd) {
    Start(Village(), 3);
    // Pins saved before the visit are used in place of the defaults, in their saved order. The
    // village pair is stored ahead of the crypt pair so that its later move to the end can be
    // seen.
    SavePins("village", {"q_side", "q_main", "q_event"});
    SavePins("crypt", {"q_crypt"});
    EnterVillage();
    ASSERT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_side", "q_main", "q_event"}));
    // q_next_side is hidden until q_main is completed. The completed q_main keeps its pin, so all
    // three slots are still in use.
    service->GetQuest("q_main")->UpdateProgress(1, 1, true, false);  // its follow-ups show
    int saves = 0;
    auto changed = player->LocationPinnedQuestsSaveData.OnCollectionChanged.Subscribe(
        [&](auto, std::size_t) { ++saves; });
    Strings pins;
    auto pinned = service->OnQuestPinStateChanged.Subscribe(
        [&](ILocationQuest& q, bool on) { pins.push_back(q.ID() + (on ? " on" : " off")); });

    service->SetQuestPinState(service->GetQuest("q_next_side"), true);
    // Only the new pin raises an event. A listener that counts on and off events would still hold
    // q_side as pinned, so it has to read the state again.
    EXPECT_EQ(pins, (Strings{"q_next_side on"}));
    EXPECT_FALSE(Pinned("q_side"));
    EXPECT_TRUE(Pinned("q_next_side"));
    EXPECT_TRUE(log.Contains("Achieved max pinned quests count. Replacing last with new one"));
    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.back().LocationId, "village") << "the pair moved to the end";
    // The front of the list is the oldest pin: q_side leaves there and q_next_side is added at the
    // back.
    EXPECT_EQ(saved.back().QuestIds, (Strings{"q_main", "q_event", "q_next_side"}));
    EXPECT_GT(saves, 0) << "the player model saw the change";

    // An explicit unpin does raise its event, and the other pins keep their order.
    service->SetQuestPinState(service->GetQuest("q_event"), false);
    EXPECT_EQ(SavedPins("village"), (Strings{"q_main", "q_next_side"}));
    EXPECT_EQ(pins.back(), "q_event off");
}

TEST_F(OnlineQuestServiceTest, APinOfACompletedQuestOrWithoutAChangeIsLoggedAndChangesNothing) {
    Start(Village());
    EnterVillage();
    (void)service->CurrentLocationPinnedQuests();
    // q_event is now completed while it still has its pin, and the request below is expected to be
    // refused for the completion.
    service->GetQuest("q_event")->UpdateProgress(1, 1, true, false);
    const auto before = Saved();
    int events = 0;
    auto pinned = service->OnQuestPinStateChanged.Subscribe([&](ILocationQuest&, bool) { ++events; });
    service->SetQuestPinState(service->GetQuest("q_event"), true);
    service->SetQuestPinState(service->GetQuest("q_main"), true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Quest q_event is completed"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Quest q_main pin state is already: True"));
    EXPECT_EQ(events, 0);
    // The whole saved list is compared, order included, so a refused request must not move a pair
    // to the end either.
    EXPECT_EQ(Saved(), before);
}

TEST_F(OnlineQuestServiceTest, AScenarioPairOfAnotherOrAnEndedRunVanishesWithItsPinsOnTheNextRead) {
    struct Case {
        const char* name;
        std::optional<Wire::DateTime> run;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"the same run", RunStart, true},
        {"a newer run", RunStart + hours(1), false},
        {"no run any more", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player and world for each case keep the pair saved by one case out of the next.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        world = std::make_shared<FakeQuestWorld>();
        // The run has to be known before the pins are made, because its start time is stored with
        // the scenario pair and later tells whether the pair still belongs to the running
        // scenario.
        world->scenarioRuns["crypt"] = RunStart;
        Start(Village());
        world->current = IQuestServiceEnvironment::CurrentLocation{"crypt", "", "night"};
        ASSERT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_night"}));
        ASSERT_TRUE(Saved().back().ScenarioCreatedTime.has_value());
        EXPECT_EQ(Saved().back().ScenarioCreatedTime->Value, RunStart);
        // The run is removed first, so the case without a value leaves the scenario with no run at
        // all.
        world->scenarioRuns.erase("crypt");
        if (c.run) world->scenarioRuns["crypt"] = *c.run;
        // The next read happens outside any location, which shows that the clean-up reaches saved
        // pairs of places the player is not in.
        world->current.reset();
        (void)service->CurrentLocationPinnedQuests();
        EXPECT_EQ(SavedPins("crypt", "night").size(), c.kept ? 1u : 0u);
        EXPECT_EQ(Pinned("q_night"), c.kept);
        service->Dispose();
    }
}

TEST_F(OnlineQuestServiceTest, SavedPinsSurviveARestartCutToTheLimitAndExpiredPairsGoAtStart) {
    // Four pins are saved for a limit of 3. The cut at start drops the last one, q_next_main,
    // whereas pinning past the limit during play drops the first.
    SavePins("village", {"q_event", "q_side", "q_main", "q_next_main"});
    SavePins("crypt", {"q_night"}, "night", RunStart);
    // The saved pair carries RunStart but the scenario now runs from two hours later, so the pair
    // counts as expired.
    world->scenarioRuns["crypt"] = RunStart + hours(2);
    Start(Village(), 3);
    EXPECT_EQ(SavedPins("village"), (Strings{"q_event", "q_side", "q_main"})) << "the oldest stay";
    EXPECT_TRUE(SavedPins("crypt", "night").empty()) << "its run is over";
    EnterVillage();
    EXPECT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_event", "q_side", "q_main"}));
    EXPECT_TRUE(Pinned("q_event") && Pinned("q_side") && Pinned("q_main"))
        << "the fresh quests take the saved pins";
    service->SetQuestPinState(service->GetQuest("q_side"), false);
    service->Dispose();

    // The next session over the same player model.
    world = std::make_shared<FakeQuestWorld>();
    // The player model is kept while the world and the service are new, so these pins can only
    // come from the save. q_side stays unpinned although one of three slots is free: a saved pair
    // is not filled up with defaults.
    Start(Village(), 3);
    EnterVillage();
    EXPECT_EQ(Ids(service->CurrentLocationPinnedQuests()), (Strings{"q_event", "q_main"}));
    EXPECT_FALSE(Pinned("q_side"));
}

TEST_F(OnlineQuestServiceTest, MigratedPinsAreClearedFromTheEndUntilTheFirstOpenOne) {
    Start(Village(), 5);
    // These pairs are saved after Start, so the clean-up at start has not seen them and the update
    // below is what trims them.
    SavePins("crypt", {"q_crypt"});
    SavePins("village", {"q_side", "q_main", "q_event"});
    service->UpdateQuests(
        {State("q_event", 1, 1, true), State("q_side", 1, 1, true), State("q_crypt", 1, 1, true)});
    // [closed, open, closed]: only the last goes, the walk stops at q_main.
    EXPECT_EQ(SavedPins("village"), (Strings{"q_side", "q_main"}));
    // q_crypt was completed in the same update, yet its pair keeps the pin.
    EXPECT_EQ(SavedPins("crypt"), (Strings{"q_crypt"}));
}

TEST_F(OnlineQuestServiceTest, AMoveToALocationMarksTheActorsOfItsOpenQuestsByCategory) {
    // The actors begin with different tags to show what marking does to them: Blood and Footsteps
    // are gone afterwards, while an existing SideQuest stays beside the new MainQuest and is
    // logged as a conflict.
    world->actors["main_npc"].AddTag(TagNames::Blood);
    world->actors["side_npc"].AddTag(TagNames::Footsteps);
    world->actors["talker"].AddTag(TagNames::SideQuest);
    // Indexing the map is enough to create an actor without tags.
    world->actors["event_npc"];
    world->actors["done_npc"];
    auto records = Village();
    records.push_back(QuestRecord("q_talk").InteractWith("talker"));
    // One of the two ids has no actor, and the other must still be marked.
    records.push_back(
        QuestRecord("q_party").Category(MandatoryCategory::Event).Collect({"event_npc", "no_actor"}));
    records.push_back(QuestRecord("q_done").InteractWith("done_npc"));
    Start(records);
    // The quest is completed before the move, so its actor is expected to stay without a mark.
    service->UpdateQuests({State("q_done", 1, 1, true)});

    world->transitioned("");
    EXPECT_FALSE(world->actors["main_npc"].IsTag(TagNames::MainQuest)) << "the lobby marks nothing";

    EnterVillage();
    // The move is announced by calling the stored callback by hand, and the marks are set in that
    // call.
    world->transitioned("village");
    const std::vector<std::pair<std::string, std::vector<TagNames>>> expected = {
        {"main_npc", {TagNames::MainQuest}},
        {"side_npc", {TagNames::SideQuest}},
        {"talker", {TagNames::SideQuest, TagNames::MainQuest}},
        {"event_npc", {TagNames::Dialog}},
        {"done_npc", {}},
    };
    for (const auto& [actor, tags] : expected) EXPECT_EQ(world->actors[actor].CurrentTags(), tags) << actor;
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "MarkMissionActors talker MainQuest with SideQuest"));
    const auto ids = service->PinnedQuestsActorsIds();
    EXPECT_TRUE(ids.contains("main_npc") && ids.contains("side_npc")) << "the pinned quests' highlights";

    // A completion in the current location takes its mark away.
    Push(State("q_main", 1, 1, true));
    EXPECT_FALSE(world->actors["main_npc"].IsTag(TagNames::MainQuest));
}

TEST_F(OnlineQuestServiceTest, AnAcceptedClaimSendsItsCommandAndAnalyticsThenGrantsAndUnpins) {
    auto records = Village();
    // The record is built again without its single reward and then given two, so the order of the
    // grants and of the analytics text can be checked.
    records[1] = QuestRecord("q_main").Kills(1).Highlight({"main_npc"});
    records[1].config.Reward = GameShared::Config::RewardConfig({{"gold", 5}, {"blood", 2}});
    Start(records);
    EnterVillage();
    (void)service->CurrentLocationPinnedQuests();
    service->UpdateQuests({State("q_main", 1, 1, true)});
    // The claim must finish without a scheduler step. Result is called after it because a failure
    // inside the task would only surface there.
    auto task = service->TakeQuestReward("q_main", true);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_EQ(world->claims, (Strings{"village q_main"}));
    EXPECT_EQ(world->grants, (Strings{"gold:5 notify", "blood:2 notify"}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, Services::Analytics::AnalyticEventId::GetQuestReward);
    ASSERT_EQ(analytics->events[0].second.size(), 2u);
    EXPECT_EQ(std::get<std::string>(analytics->events[0].second[0].second), "q_main");
    EXPECT_EQ(std::get<std::string>(analytics->events[0].second[1].second), "gold:5,blood:2");
    EXPECT_TRUE(service->GetQuest("q_main")->RewardTaken());
    EXPECT_FALSE(Pinned("q_main"));
    // The claimed quest leaves the save at once and its slot stays empty, although the follow-ups
    // of q_main are visible by now.
    EXPECT_EQ(SavedPins("village"), (Strings{"q_side", "q_event"}));
    EXPECT_EQ(world->progressRefreshes, 0);
}

TEST_F(OnlineQuestServiceTest, ARefusedClaimGrantsNothingAndTakesTheRewardStateFromTheRefreshedRecord) {
    struct Case {
        const char* name;
        // No value stands for a refused refresh, an empty list for an answer that does not mention
        // the quest. Both leave the reward open, so the player can claim again.
        std::optional<std::vector<LocationQuestDto>> server;
        bool rewardTaken;
    };
    const std::vector<Case> cases = {
        {"the server has it taken", std::vector{State("q_main", 1, 1, true, true)}, true},
        {"the server has it open", std::vector{State("q_main", 1, 1, true, false)}, false},
        {"the record leaves it out", std::vector<LocationQuestDto>{}, false},
        {"the refresh was refused", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_shared<FakeQuestWorld>();
        world->refuseClaims = true;
        world->serverQuests = c.server;
        Start(Village());
        service->UpdateQuests({State("q_main", 1, 1, true)});
        auto task = service->TakeQuestReward("q_main", false);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NO_THROW(task.Result()) << "the refusal does not reach the caller";
        EXPECT_EQ(world->claims, (Strings{"village q_main"}));
        EXPECT_TRUE(world->grants.empty()) << "nothing granted";
        // A refused claim asks for the progress once and then for the location, also in the case
        // where the progress refresh itself is refused.
        EXPECT_EQ(world->progressRefreshes, 1);
        EXPECT_EQ(world->locationRefreshes, (Strings{"village"}));
        EXPECT_EQ(service->GetQuest("q_main")->RewardTaken(), c.rewardTaken);
        EXPECT_TRUE(
            log.Contains(Engine::LogType::Error, "OnlineQuestService TakeQuestReward q_main refused"));
        service->Dispose();
        // Without this, the refusal line of an earlier case would satisfy the log check of the
        // next.
        log.Clear();
    }
}

TEST_F(OnlineQuestServiceTest, AClaimWithoutARewardOnlyMarksAndUnpinsAndAnUnknownIdChangesNothing) {
    Start(Village());
    EnterVillage();
    (void)service->CurrentLocationPinnedQuests();
    // q_side has no reward, so the claim is settled locally: the flag is set and the pin removed
    // with no command, analytics event or grant.
    service->UpdateQuests({State("q_side", 1, 1, true)});
    auto task = service->TakeQuestReward("q_side", false);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_TRUE(log.Contains("Quest has no reward. Ignore"));
    EXPECT_TRUE(service->GetQuest("q_side")->RewardTaken());
    EXPECT_FALSE(Pinned("q_side"));
    EXPECT_TRUE(world->claims.empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(world->grants.empty());

    const auto before = Saved();
    // The call itself does not throw; the error is held in the task and reaches the caller through
    // Result.
    auto unknown = service->TakeQuestReward("ghost", false);
    EXPECT_THROW(unknown.Result(), std::out_of_range);
    EXPECT_EQ(Saved(), before);
}

TEST_F(OnlineQuestServiceTest, TheJournalUnlockQuestRaisesItsEventOnEveryUpdateOnceCompleted) {
    auto records = Village();
    records.push_back(QuestRecord("q_unlock").Kills(2));
    Start(records);
    int unlocked = 0;
    auto subscription = service->OnQuestJournalUnlocked.Subscribe([&] { ++unlocked; });
    Push(State("q_unlock", 1, 2, false));
    EXPECT_EQ(unlocked, 0);
    Push(State("q_unlock", 2, 2, true));
    // This update changes only the reward flag, yet the event is raised a second time. Listeners
    // have to cope with repeats.
    service->UpdateQuests({State("q_unlock", 2, 2, true, true)});
    EXPECT_EQ(unlocked, 2);
}

TEST_F(OnlineQuestServiceTest, DisposeStopsThePushesAndDropsTheQuests) {
    Start(Village());
    // A weak pointer is needed here, since a shared one would keep the quest alive and the final
    // check could not pass.
    const std::weak_ptr<ILocationQuest> quest = service->GetQuest("q_main");
    service->Dispose();
    EXPECT_EQ(world->unsubscribes, 1);
    EXPECT_FALSE(world->push);
    // The lookups can still be called after Dispose and answer with null and an empty list.
    EXPECT_EQ(service->GetQuest("q_main"), nullptr);
    EXPECT_TRUE(service->GetLocationQuests("village", "").empty());
    EXPECT_TRUE(quest.expired()) << "quests that name each other are let go";
}

}  // namespace
}  // namespace QuestTests
