// The leaderboards service against an in-memory server: the tournament phase, the serialised and
// throttled refresh, the shared history, the 25 fetched profiles, rewards, icons and the top-three search.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Gameplay/Leaderboards/LeaderboardsDoubles.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Tasks/Cancellation.h"

namespace LeaderboardsTests {
namespace {

using Gameplay::Leaderboards::Leaderboard;
using Gameplay::Leaderboards::LeaderboardsManager;
using Gameplay::Leaderboards::LeaderboardState;
using namespace std::chrono_literals;
using Span = Wire::TimeSpan;

// Far enough from the zero time that the cases reaching ten weeks back still give positive times.
const Wire::DateTime Start = Wire::DateTime{} + std::chrono::duration_cast<Span>(std::chrono::hours(480000));
constexpr Span Week = std::chrono::duration_cast<Span>(std::chrono::hours(24 * 7));
constexpr Span Hour = std::chrono::duration_cast<Span>(std::chrono::hours(1));
constexpr Span Second = std::chrono::duration_cast<Span>(std::chrono::seconds(1));

// Each row fixes both the phase and the time left in it. With a week of play and an hour of pause,
// a cycle lasts 169 hours; two cycles and one second after the start is one second into a new one,
// which leaves a week less a second.
TEST(LeaderboardPhaseTest, PhaseAndTimeLeftFollowTheCycleOnTheServerClock) {
    struct Case {
        const char* name;
        Span duration, delay;
        bool enabled;
        // When present, the pause is counted from this moment and not from the schedule: 15
        // minutes after it, 45 minutes of the hour remain. This holds even where the start lies
        // weeks ahead.
        std::optional<Wire::DateTime> lastFinish;
        Wire::DateTime now;
        LeaderboardState state;
        Span left;
    };
    // This moment lies off the 169-hour schedule. One hour later, 505 hours have passed since the
    // start, 167 of them in the current cycle, so the schedule alone would leave one hour. The
    // expected answer is a full week, because a new tournament counts from the known finish plus
    // its pause.
    const Wire::DateTime finish = Start + 3 * Week;
    // A boundary belongs to the phase that begins there: the exact start is active, the exact end
    // is already the pause, and the end of the pause is active again. With neither duration nor
    // pause there is no cycle to measure, so a started rating stays active with zero time left.
    const std::vector<Case> cases = {
        {"disabled", Week, Hour, false, std::nullopt, Start + Hour, LeaderboardState::Disabled, Span::zero()},
        {"one second before start", Week, Hour, true, std::nullopt, Start - Second,
         LeaderboardState::WaitingBeforeStart, Second},
        {"at start", Week, Hour, true, std::nullopt, Start, LeaderboardState::Active, Week},
        {"one duration in", Week, Hour, true, std::nullopt, Start + Week,
         LeaderboardState::OnDelayAfterFinish, Hour},
        {"inside the pause", Week, Hour, true, std::nullopt, Start + Week + 20min,
         LeaderboardState::OnDelayAfterFinish, std::chrono::duration_cast<Span>(40min)},
        {"one period in", Week, Hour, true, std::nullopt, Start + Week + Hour, LeaderboardState::Active,
         Week},
        {"second cycle", Week, Hour, true, std::nullopt, Start + 2 * (Week + Hour) + Second,
         LeaderboardState::Active, Week - Second},
        {"known finish, pause not over", Week, Hour, true, finish, finish + 15min,
         LeaderboardState::OnDelayAfterFinish, std::chrono::duration_cast<Span>(45min)},
        {"known finish, start still ahead", Week, Hour, true, Start - 10 * Week, Start - 10 * Week + 30min,
         LeaderboardState::OnDelayAfterFinish, std::chrono::duration_cast<Span>(30min)},
        {"known finish, pause just over", Week, Hour, true, finish, finish + Hour, LeaderboardState::Active,
         Week},
        {"no pause", Week, Span::zero(), true, std::nullopt, Start + Week, LeaderboardState::Active, Week},
        {"no pause, much later", Week, Span::zero(), true, std::nullopt, Start + 5 * Week + Second,
         LeaderboardState::Active, Week - Second},
        {"no cycle at all", Span::zero(), Span::zero(), true, std::nullopt, Start + Week,
         LeaderboardState::Active, Span::zero()},
        {"no cycle, before start", Span::zero(), Span::zero(), true, std::nullopt, Start - Second,
         LeaderboardState::WaitingBeforeStart, Second},
        {"no cycle, known finish", Span::zero(), Span::zero(), true, finish, finish + Second,
         LeaderboardState::Active, Span::zero()},
    };
    for (const auto& c : cases) {
        const auto rating = Rating("weekly", Start, c.duration, c.delay, c.enabled);
        // No row expects -1, so a phase that forgets to write the time left fails even where zero
        // is expected.
        Span left{-1};
        EXPECT_EQ(Leaderboard::GetLeaderboardState(*rating, c.lastFinish, c.now, left), c.state) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
    }
}

// Runs the service on two clocks: the engine clock, which the fixture pins, drives the refresh
// limit, while the double's serverNow drives the tournament phase.
class LeaderboardsManagerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With the clock pinned, time passes only when a test advances it, so the five-second
        // limits can be hit exactly.
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + std::chrono::hours(500000));
        // Only "a" gets icons for its first three places; "b" is left without, which the icon test
        // needs.
        environment->sprites.insert({"a_1", "a_2", "a_3"});
        environment->ratings["a"].Top = Top(3);
        // Ids from 200 keep these players apart from the 100 to 102 of "a".
        environment->ratings["b"].Top = Top(2, 200);
    }
    void TearDown() override {
        // The engine clock is static state that outlives the fixture, so it has to be put back for
        // the tests that follow.
        Engine::Clock::UseSystemClock();
        EngineFixture::TearDown();
    }

    // A service over ratings "a" (two prizes) and "b", and "off" (disabled), initialised; the start-up
    // refresh has run.
    std::shared_ptr<LeaderboardsManager> Make() {
        auto manager = std::make_shared<LeaderboardsManager>(LeaderboardsManager::Dependencies{
            {Rating("a", Start, Week, Hour, true, 2), Rating("off", Start, Week, Hour, false),
             Rating("b", Start, Week, Hour)},
            environment});
        // Completes without waiting for the first refresh, which goes on in the frames below; a
        // test that skips those frames would find the leaderboards not yet filled.
        manager->Initialize().Result();
        Frames(3);
        // Only the call log is emptied. The recorded profile and VIP requests stay, and the clock
        // has not moved, so a refresh right after this falls under the five-second limit.
        environment->calls.clear();
        return manager;
    }

    // Runs no frames: the task must already be complete when it gets here. It takes a reference,
    // so the caller has to keep the task in a variable.
    template <class T>
    static T Await(Tasks::Task<T>& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<LeaderboardsEnvironmentDouble> environment =
        std::make_shared<LeaderboardsEnvironmentDouble>();
};

TEST_F(LeaderboardsManagerTest, StartUpRefreshesEveryEnabledRatingInOrderAndDisabledOnesGetNoLeaderboard) {
    auto manager = std::make_shared<LeaderboardsManager>(LeaderboardsManager::Dependencies{
        {Rating("a", Start, Week, Hour), Rating("off", Start, Week, Hour, false),
         Rating("b", Start, Week, Hour)},
        environment});
    manager->Initialize().Result();
    Frames(3);
    // The history appears once for both ratings, and "rating b" comes only after the profiles and
    // VIP categories of "a". "off" is never asked for.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"history", "rating a", "profiles 3", "vip 3",
                                                            "rating b", "profiles 2", "vip 2"}));
    EXPECT_THROW(manager->GetLeaderboard("off"), std::out_of_range);
    auto list = manager->RequestActiveLeaderboards();
    const auto leaderboards = Await(list);
    ASSERT_EQ(leaderboards.size(), 2u);
    EXPECT_EQ(leaderboards[0]->Id(), "a");
    EXPECT_EQ(leaderboards[1]->Id(), "b");
    EXPECT_EQ(leaderboards[0]->Entries().size(), 3u);
}

// The two ways in differ for an unknown id: a refresh completes with null and sends nothing to the
// server, while a lookup throws.
TEST_F(LeaderboardsManagerTest, UnknownIdsGiveNullOnRefreshAndFailOnLookup) {
    auto manager = Make();
    auto refresh = manager->RefreshLeaderboardState("nope");
    EXPECT_EQ(Await(refresh), nullptr);
    EXPECT_TRUE(environment->calls.empty());
    // Caught by hand because the message is checked too: it has to name the id that was looked up.
    try {
        manager->GetLeaderboard("nope");
        FAIL() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("nope"), std::string::npos);
    }
}

TEST_F(LeaderboardsManagerTest, ALeaderboardIsFetchedAtMostOncePer5SecondsAndTheHistoryIsShared) {
    auto manager = Make();
    const auto before = manager->GetLeaderboard("a")->Entries();
    // Changed before the early refresh, so a fetch that slipped past the limit would show as a
    // fourth row.
    environment->ratings["a"].Top = Top(4);

    Engine::Clock::AdvanceBy(4s);
    auto early = manager->RefreshLeaderboardState("a");
    // A refresh held back by the limit still completes, and hands out the current leaderboard.
    EXPECT_EQ(Await(early), manager->GetLeaderboard("a"));
    EXPECT_TRUE(environment->calls.empty());
    EXPECT_EQ(manager->GetLeaderboard("a")->Entries(), before);

    // 4 s and 1 s make exactly 5 s since the start-up fetch, and the edge already counts as due,
    // for the history as well.
    Engine::Clock::AdvanceBy(1s);
    auto due = manager->RefreshLeaderboardState("a");
    Await(due);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"history", "rating a", "profiles 4", "vip 4"}));
    EXPECT_EQ(manager->GetLeaderboard("a")->Entries().size(), 4u);

    // Another leaderboard within 5 s of that history reuses it.
    environment->calls.clear();
    // "b" was last fetched 6 s ago and is due, but the history is only 1 s old, so the history
    // call is missing from the log.
    Engine::Clock::AdvanceBy(1s);
    auto other = manager->RefreshLeaderboardState("b");
    Await(other);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"rating b", "profiles 2", "vip 2"}));
}

TEST_F(LeaderboardsManagerTest, RefreshesRunOneAfterTheOtherAcrossLeaderboards) {
    auto manager = Make();
    // Puts both leaderboards past the limit, so "b" stays silent below because it waits its turn
    // and not because it is throttled.
    Engine::Clock::AdvanceBy(10s);
    environment->ratingGate.emplace();
    auto first = manager->RefreshLeaderboardState("a");
    auto second = manager->RefreshLeaderboardState("b");
    Frames(3);
    // "a" is held inside its rating call. "b" has sent nothing at all, so the wait covers its
    // whole refresh and not just the same request.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"history", "rating a"}));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());

    // Emptying the optional destroys the source in it, so a copy is needed to release the call;
    // with the optional empty, the later "rating b" passes without a gate.
    auto gate = *environment->ratingGate;
    environment->ratingGate.reset();
    // The rest of the first refresh runs inside this call, which is why it is complete below with
    // no frame in between.
    gate.TrySetResult();
    EXPECT_TRUE(first.IsCompleted());
    // The waiting one goes on a frame after the marker is released.
    EXPECT_EQ(environment->calls.size(), 4u);
    Frames(1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"history", "rating a", "profiles 3", "vip 3",
                                                            "rating b", "profiles 2", "vip 2"}));
}

TEST_F(LeaderboardsManagerTest, AStartUpRefreshOutlivesTheSessionThatDroppedTheManager) {
    // Set before the service starts, so the start-up refresh itself stops at "rating a".
    environment->ratingGate.emplace();
    auto manager = std::make_shared<LeaderboardsManager>(LeaderboardsManager::Dependencies{
        {Rating("a", Start, Week, Hour), Rating("b", Start, Week, Hour)}, environment});
    manager->Initialize().Result();
    Frames(2);
    const std::weak_ptr<LeaderboardsManager> watched = manager;
    manager.reset();
    // The test has given up its only strong pointer, so the suspended refresh must be what keeps
    // the service alive.
    EXPECT_FALSE(watched.expired());

    // The answer arrives after the owner let go: the refresh ends its walk on live memory, then lets go.
    auto gate = *environment->ratingGate;
    environment->ratingGate.reset();
    gate.TrySetResult();
    // The walk still has "b" to do after the release, and moving on to it takes frames.
    Frames(3);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"history", "rating a", "profiles 3", "vip 3",
                                                            "rating b", "profiles 2", "vip 2"}));
    // Once the walk ends nothing may hold the service any more; a lasting ownership cycle would
    // show up here.
    EXPECT_TRUE(watched.expired());
}

// Fails a refresh at either of its first two requests while another waits behind it, then checks
// the three effects: the waiting one goes on, the old rows stay, and the failed one may be
// repeated at once.
TEST_F(LeaderboardsManagerTest, AFailedRefreshReleasesTheMarkerKeepsTheOldDataAndAsksAgainNextTime) {
    struct Case {
        const char* name;
        bool failHistory;
    };
    for (const auto& c : std::vector<Case>{{"rating refused", false}, {"history refused", true}}) {
        auto manager = Make();
        auto a = manager->GetLeaderboard("a");
        const auto entries = a->Entries();
        Engine::Clock::AdvanceBy(10s);
        // This script stays for the second round, whose new service therefore starts with five
        // rows already.
        environment->ratings["a"].Top = Top(5);
        environment->failHistory = c.failHistory;
        if (!c.failHistory) environment->failRating.insert("a");
        // The double decides on failure only after the gate, so holding the request that will fail
        // gives "b" time to queue up behind it.
        auto& held = c.failHistory ? environment->historyGate : environment->ratingGate;
        held.emplace();

        auto failing = manager->RefreshLeaderboardState("a");
        auto waiting = manager->RefreshLeaderboardState("b");
        Frames(2);
        EXPECT_FALSE(waiting.IsCompleted()) << c.name;
        auto gate = *held;
        held.reset();
        gate.TrySetResult();
        ASSERT_TRUE(failing.IsCompleted()) << c.name;
        EXPECT_THROW(failing.Result(), GameShared::ExceptionWithCode) << c.name;
        // The rows are compared as pointers, so this asks for the very same rows. That matters in
        // the second round, where old and new lists both have five.
        EXPECT_EQ(a->Entries(), entries) << c.name;

        // Must come before the next frame: "b" goes on only then, and it needs a history request
        // that succeeds.
        environment->failHistory = false;
        Frames(2);
        ASSERT_TRUE(waiting.IsCompleted()) << c.name;
        EXPECT_NO_THROW(waiting.Result()) << c.name;
        EXPECT_NE(waiting.Result(), nullptr) << c.name;

        environment->calls.clear();
        // The clock has not moved since the failure, so this passes only if a failed refresh does
        // not count against the five-second limit.
        auto again = manager->RefreshLeaderboardState("a");
        Frames(1);
        ASSERT_TRUE(again.IsCompleted()) << c.name;
        EXPECT_EQ(again.Result()->Entries().size(), 5u) << c.name;
        // In the second round the list had five rows before the failure too, so only the log
        // proves that the server was asked again.
        EXPECT_NE(std::find(environment->calls.begin(), environment->calls.end(), "rating a"),
                  environment->calls.end())
            << c.name;
        Engine::Clock::AdvanceBy(10s);
    }
}

TEST_F(LeaderboardsManagerTest, OnlyTheFirst25EntriesGetProfilesAndRowsPastTheAnswerHaveEmptyOnes) {
    struct Case {
        const char* name;
        int top;
        std::optional<std::size_t> answered;
        // asked is the smaller of the top's length and 25; withProfile is further capped by the
        // answer. With 12 entries and 8 answered, 12 are asked for, rows 0 to 7 get a name, and
        // rows 8 to 11 have an empty profile.
        std::size_t asked, withProfile;
    };
    const std::vector<Case> cases = {
        {"30 entries", 30, std::nullopt, 25, 25},
        {"short answer", 12, 8, 12, 8},
        {"empty top", 0, std::nullopt, 0, 0},
    };
    // With "b" empty, the requests recorded in a round come from "a" alone, so an empty top there
    // must leave no profile request at all.
    environment->ratings["b"].Top.clear();
    for (const auto& c : cases) {
        environment->ratings["a"].Top = Top(c.top);
        environment->profilesAnswered = c.answered;
        environment->profileRequests.clear();
        environment->vipRequests.clear();
        // The start-up refresh does the fetching, so the script has to be in place before this
        // line; the request lists survive it.
        auto manager = Make();
        const auto& entries = manager->GetLeaderboard("a")->Entries();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.top)) << c.name;
        // An empty top must skip the request altogether, not send an empty one. There is then no
        // first request to look at, so the round ends here.
        if (c.asked == 0) {
            EXPECT_TRUE(environment->profileRequests.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(environment->profileRequests.empty()) << c.name;
        EXPECT_EQ(environment->profileRequests.front().size(), c.asked) << c.name;
        // Id 100 is first place, which shows that the profiles are taken from the head of the
        // list.
        EXPECT_EQ(environment->profileRequests.front().front(), 100) << c.name;
        // The VIP categories are asked for the whole top, in order.
        EXPECT_EQ(environment->vipRequests.front().size(), static_cast<std::size_t>(c.top)) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string expected = i < c.withProfile ? "profile" + std::to_string(100 + i) : "";
            EXPECT_EQ(std::string(entries[i]->RivuruvProgress().Name), expected) << c.name << " row " << i;
        }
    }
}

TEST_F(LeaderboardsManagerTest, RowsTakeTheServersOrderPrizesGhoulNamesAndTheNewestFinishOfTheirRating) {
    // The last entry has the highest value, so any sorting by value would move it; the second has
    // no name and needs the fallback.
    environment->ratings["a"].Top = {Entry(1, 50, "Ana"), Entry(2, 50, ""), Entry(3, 70, "Cy")};
    environment->ratings["a"].Player.Position = 17;
    environment->ratings["a"].Player.Value = 33;
    const Wire::DateTime older = Start + Week, newer = Start + 2 * Week;
    RatingResult oldA, otherRating, newA;
    oldA.RatingId = "a";
    oldA.Created = older;
    otherRating.RatingId = "b";
    otherRating.Created = Start + 5 * Week;
    newA.RatingId = "a";
    newA.Created = newer;
    // The newest result of "a" comes last and that of "b" is later than both, so taking the first
    // match or ignoring the rating id would give a wrong finish.
    environment->history = {oldA, otherRating, newA};
    auto manager = Make();
    const auto a = manager->GetLeaderboard("a");
    const auto& rows = a->Entries();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Position(), 1u);
    EXPECT_EQ(rows[1]->Position(), 2u);
    // The 70 stays third behind two 50s: places are counted from the server's order, and equal
    // values still get places of their own.
    EXPECT_EQ(rows[2]->Position(), 3u);
    EXPECT_EQ(rows[2]->Value(), 70);
    EXPECT_EQ(rows[1]->LocalizedName(), "T(customization/entity_ghoul)");
    EXPECT_EQ(rows[0]->LocalizedName(), "Ana");
    EXPECT_EQ(rows[0]->Avatar(), "avatar1");
    EXPECT_EQ(rows[0]->Leaderboard(), a);
    ASSERT_EQ(rows[0]->Rewards().size(), 1u);
    // The two prizes are 10 and 9 zyl, matched to places from the top; third place is past the end
    // of the list and gets none.
    EXPECT_EQ(rows[0]->Rewards()[0], Gameplay::Items::InventoryItemPair("zyl", 10));
    EXPECT_EQ(rows[1]->Rewards()[0], Gameplay::Items::InventoryItemPair("zyl", 9));
    EXPECT_TRUE(rows[2]->Rewards().empty());
    EXPECT_EQ(a->PlayerPosition().Value(), 17u);
    EXPECT_EQ(a->PlayerRating().Value(), 33);
    EXPECT_EQ(a->LastFinishTime(), newer);
    // The same history answer serves "b", which picks out its own result.
    EXPECT_EQ(manager->GetLeaderboard("b")->LastFinishTime(), Start + 5 * Week);
    EXPECT_EQ(a->Title(), "tomb/a");
    EXPECT_EQ(a->TournamentTitle(), "tomb/a_of_the_season");

    // The finish time drives the phase on the server clock.
    environment->serverNow = newer + 10min;
    EXPECT_EQ(a->CurrentState(), LeaderboardState::OnDelayAfterFinish);
    environment->serverNow = newer + Hour;
    EXPECT_EQ(a->CurrentState(), LeaderboardState::Active);
}

TEST_F(LeaderboardsManagerTest, PlaceIconsAndRewardsByPlace) {
    auto manager = Make();
    const auto a = manager->GetLeaderboard("a");
    for (std::uint32_t place : {1u, 2u, 3u})
        EXPECT_EQ(a->GetPositionIcon(place)->Name(), "a_" + std::to_string(place));
    // Place 0 and places past the third share the common icon. The double makes a new sprite per
    // lookup, so this equality holds only if the service hands out one sprite it has kept.
    for (std::uint32_t place : {0u, 4u, 1500u}) EXPECT_EQ(a->GetPositionIcon(place), a->CommonPositionIcon());
    EXPECT_EQ(a->CommonPositionIcon()->Name(), "rank_common");
    // The double has no "b_1", and its exception reaches the caller. Building the service went
    // through without that icon, so a missing one shows only when it is asked for.
    EXPECT_THROW(manager->GetLeaderboard("b")->GetPositionIcon(1), std::invalid_argument);
    // Places count from 1: 0 has no reward, 2 is the last of the two prizes, and 3 is past the
    // end.
    EXPECT_TRUE(a->TryGetReward(0).empty());
    EXPECT_EQ(a->TryGetReward(2).size(), 1u);
    EXPECT_TRUE(a->TryGetReward(3).empty());
}

TEST_F(LeaderboardsManagerTest, TheTopThreeSearchReportsPlacesOneToThreeOnlyAndNothingWhenCancelled) {
    environment->ratings["a"].Top = {Entry(5, 9), Entry(7, 8), Entry(8, 7)};
    // Player 7 is second in "a" but fourth here, so only "a" may be reported; player 3 is third
    // here, the last place that still counts.
    environment->ratings["b"].Top = {Entry(1, 9), Entry(2, 8), Entry(3, 7), Entry(7, 6)};
    auto manager = Make();
    auto found = manager->GetRivuruvLeaderboardEntries(7, {});
    const auto places = Await(found);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].first->Id(), "a");
    EXPECT_EQ(places[0].second, 2u);

    auto third = manager->GetRivuruvLeaderboardEntries(3, {});
    const auto thirdPlaces = Await(third);
    ASSERT_EQ(thirdPlaces.size(), 1u);
    EXPECT_EQ(thirdPlaces[0].first->Id(), "b");
    EXPECT_EQ(thirdPlaces[0].second, 3u);

    Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // Makes both leaderboards due, so the cancelled search has fetching to do and the log can show
    // that it did.
    Engine::Clock::AdvanceBy(10s);
    environment->calls.clear();
    auto none = manager->GetRivuruvLeaderboardEntries(7, cancelled.Token());
    Frames(2);
    // Cancelling gives an empty result and not an exception or a cancelled task, so callers can
    // read the result without a guard.
    EXPECT_TRUE(Await(none).empty());
    // The refreshes still ran.
    EXPECT_EQ(std::count(environment->calls.begin(), environment->calls.end(), "rating a"), 1);
}

TEST_F(LeaderboardsManagerTest, OpeningThePopupGoesThroughTheLobby) {
    auto manager = Make();
    manager->OpenLeaderboardsPopup();
    // The whole log is compared, so opening the popup must not send any request of its own.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"open"});
}

}  // namespace
}  // namespace LeaderboardsTests
