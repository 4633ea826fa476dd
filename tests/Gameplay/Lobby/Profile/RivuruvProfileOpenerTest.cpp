// The profile openers: their analytics, the action each shows the popup with, the server's refusal and
// the leaderboard's record shown without a server call.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfileOpener.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::OnlineStatus;
using Gameplay::Lobby::Profile::RivuruvProfileOpener;
using Gameplay::Lobby::Profile::RivuruvProfileScreenType;
using Action = Gameplay::Lobby::Profile::RivuruvInteractionsActionType;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticParameters;
using namespace std::chrono_literals;

// Drives the real opener against recording doubles. The environment double serves the record for
// vampire 31 and notes loads, analytics events, shown popups and clipboard texts. A test sets up
// the doubles, calls an opener, lets a frame pass and then reads what was recorded.
class RivuruvProfileOpenerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        environment->record.RivuruvId = 31;
        environment->record.Name = "Mara";
        environment->record.AvatarId = "mara-face";
        // The opener shares the doubles with the fixture, so statuses, quotas or failures set
        // later in a test still reach it. The pages double is not kept, because no test here looks
        // at it.
        opener = std::make_shared<RivuruvProfileOpener>(
            Gameplay::Lobby::Profile::RivuruvProfilePopupViewModel::Context{
                environment, interactions, unions, std::make_shared<PagesEnvironmentDouble>(), screens});
    }

    // The popups are kept in the environment and themselves own it, which makes a cycle of shared
    // pointers. Emptying the list breaks the cycle; without this neither side would be released.
    // It is done before the base fixture is taken down.
    void TearDown() override {
        // The shown popups hold the environment that records them.
        environment->popups.clear();
        EngineFixture::TearDown();
    }

    // Runs the opener's task to its end.
    void Run(Tasks::Task<void> task) {
        Frames(1);
        // A failed ASSERT leaves only this helper. The calling test goes on, so its own checks can
        // fail as well afterwards.
        ASSERT_TRUE(task.IsCompleted());
        // Reading the result rethrows an exception stored in the task, so a failed opener cannot
        // pass unnoticed.
        task.Result();
    }

    std::shared_ptr<ProfileEnvironmentDouble> environment = std::make_shared<ProfileEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<InteractionsEnvironmentDouble> interactions =
        std::make_shared<InteractionsEnvironmentDouble>();
    std::shared_ptr<UnionsDouble> unions = std::make_shared<UnionsDouble>();
    std::shared_ptr<RivuruvProfileOpener> opener;
};

TEST_F(RivuruvProfileOpenerTest, EachOpenerFiresItsEventAndShowsTheLoadedProfileForItsAction) {
    // These give the alliance row its quotas: 90 minutes and 30 seconds are 90.5 minutes, and 3 of
    // 4 alliances are a share of 0.75.
    unions->timeLimited = true;
    unions->wait = 90min + 30s;
    unions->current = 3;
    unions->max = 4;
    struct Case {
        const char* name;
        std::function<Tasks::Task<void>(RivuruvProfileOpener&)> open;
        // Without a value the opener must fire no event at all, which the loop checks separately.
        std::optional<AnalyticEventId> event;
        // Compared together with the type each value is stored as: a 64-bit integer for the id, a
        // double for the minutes and a float for the share. The same number held as another type
        // would not be equal.
        AnalyticParameters parameters;
        Action action;
        std::string enemyStrategy;
    };
    const Case cases[] = {
        {"history", [](auto& o) { return o.ShowProfileAsync(31); }, std::nullopt, {}, Action::None, ""},
        {"invited",
         [](auto& o) { return o.ShowProfileToBattleAsync(31, true, "Their duel"); },
         AnalyticEventId::PvpWatch,
         {{AnaliticParameterId::EnemyRivuruvId, std::int64_t{31}}},
         Action::InvitePvp,
         "Their duel"},
        {"to fight",
         [](auto& o) { return o.ShowProfileToBattleAsync(31, false, ""); },
         AnalyticEventId::PvpWatch,
         {{AnaliticParameterId::EnemyRivuruvId, std::int64_t{31}}},
         Action::StartPvp,
         ""},
        {"alliance",
         [](auto& o) { return o.ShowProfileToUnionAsync(31); },
         AnalyticEventId::UnionWatch,
         {{AnaliticParameterId::EnemyRivuruvId, std::int64_t{31}},
          {AnaliticParameterId::UnionTimeQuota, 90.5},
          {AnaliticParameterId::UnionQuantityQuota, 0.75f}},
         Action::SendUnion,
         ""},
    };
    environment->statuses[31] = OnlineStatus::Offline;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one environment, so its records are emptied first. Otherwise the checks
        // for exactly one event, load and popup would count the earlier rows too.
        environment->events.clear();
        environment->popups.clear();
        environment->loads.clear();
        Run(c.open(*opener));
        if (c.event) {
            ASSERT_EQ(environment->events.size(), 1u);
            EXPECT_EQ(environment->events[0].first, *c.event);
            EXPECT_EQ(environment->events[0].second, c.parameters);
        } else {
            EXPECT_TRUE(environment->events.empty());
        }
        EXPECT_EQ(environment->loads, std::vector<std::int64_t>{31});
        ASSERT_EQ(environment->popups.size(), 1u);
        const auto& popup = *environment->popups[0];
        EXPECT_TRUE(popup.IsBaseWindow());
        EXPECT_EQ(popup.RivuruvId(), 31);
        EXPECT_FALSE(popup.DrawPlayerAvatar());
        EXPECT_EQ(popup.CustomAvatar(), "mara-face");
        EXPECT_EQ(popup.RivuruvTitle(), "name:Mara");
        EXPECT_EQ(popup.OnlineStatus(), OnlineStatus::Offline);
        // This local name hides the fixture's environment double of the same name for the rest of
        // the loop body.
        const auto& interactions = popup.InfoTab()->Page()->Interactions();
        EXPECT_EQ(interactions->Action(), c.action);
        EXPECT_EQ(interactions->EnemyStrategyName(), c.enemyStrategy);
        // Both the number and the order of the tabs are fixed, with the info tab first and also
        // the default.
        ASSERT_EQ(popup.Tabs().size(), 2u);
        EXPECT_EQ(popup.Tabs()[0]->Id(), RivuruvProfileScreenType::InfoTab);
        EXPECT_EQ(popup.Tabs()[1]->Id(), RivuruvProfileScreenType::StatisticsTab);
        EXPECT_EQ(popup.DefaultTabId(), RivuruvProfileScreenType::InfoTab);
    }
}

TEST_F(RivuruvProfileOpenerTest, TheAllianceQuotasAreTheWaitInMinutesAndAFloatShareThatIsZeroWithoutALimit) {
    struct Case {
        bool timeLimited;
        std::chrono::milliseconds wait;
        std::int32_t current, max;
        double minutes;
        float share;
    };
    // Without a time limit the minutes are 0 even when a wait of 2h is set; with one, 45s gives
    // 0.75. With a maximum of 0 the share is 0, where a plain division would give NaN for 0 / 0
    // and infinity for 5 / 0.
    const Case cases[] = {
        {true, 2h, 3, 4, 120.0, 0.75f},
        {false, 2h, 1, 3, 0.0, 1.0f / 3.0f},
        {true, 45s, 0, 0, 0.75, 0.0f},
        {false, 0ms, 5, 0, 0.0, 0.0f},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the current and maximum counts identify the one that failed.
        SCOPED_TRACE(c.current);
        SCOPED_TRACE(c.max);
        unions->timeLimited = c.timeLimited;
        unions->wait = c.wait;
        unions->current = c.current;
        unions->max = c.max;
        environment->events.clear();
        Run(opener->ShowProfileToUnionAsync(31));
        ASSERT_EQ(environment->events.size(), 1u);
        const auto& parameters = environment->events[0].second;
        // The next lines read the parameters by position, the wait at 1 and the share at 2, so the
        // count is checked first.
        ASSERT_EQ(parameters.size(), 3u);
        EXPECT_EQ(std::get<double>(parameters[1].second), c.minutes);
        const float share = std::get<float>(parameters[2].second);
        EXPECT_TRUE(std::isfinite(share));
        EXPECT_EQ(share, c.share);
    }
}

TEST_F(RivuruvProfileOpenerTest, AServerRefusalIsLoggedAndShowsNothingWhileOtherFailuresReachTheCaller) {
    // The environment's load fails with this exception, which carries a server error code. That
    // type is what separates a refusal from other failures.
    environment->failure = std::make_exception_ptr(
        GameShared::ExceptionWithCode(static_cast<GameShared::RpcErrorCode>(5), "no such vampire"));
    // Run reads the task's result, so getting past this line already shows that the refusal did
    // not reach the caller.
    Run(opener->ShowProfileToBattleAsync(31, false, ""));
    EXPECT_TRUE(environment->popups.empty());
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the request's name.
    EXPECT_EQ(errors[0].rfind("GetOtherRivuruvProgress ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("no such vampire"), std::string::npos) << errors[0];

    environment->failure = std::make_exception_ptr(std::logic_error("no game network manager"));
    // Run is not used here, because the exception it rethrows would leave the test before it could
    // be checked.
    auto task = opener->ShowProfileAsync(31);
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_TRUE(environment->popups.empty());
}

TEST_F(RivuruvProfileOpenerTest, ALeaderboardEntryIsShownAtOnceFromItsShortRecordWithItsCloseCallback) {
    GameShared::User::Data::OtherShortRivuruvDto record;
    record.Name = "Ilya";
    environment->statuses[55] = OnlineStatus::Online;
    int closed = 0;
    // This opener returns no task and needs no frame: the popup must be there as soon as the call
    // returns.
    opener->ShowProfile(55, "ilya-face", record, [&] { ++closed; });
    EXPECT_TRUE(environment->loads.empty()) << "no server call";
    EXPECT_TRUE(environment->events.empty());
    ASSERT_EQ(environment->popups.size(), 1u);
    const auto& popup = environment->popups[0];
    EXPECT_EQ(popup->RivuruvId(), 55);
    EXPECT_EQ(popup->CustomAvatar(), "ilya-face");
    EXPECT_EQ(popup->OnlineStatus(), OnlineStatus::Online);
    // The short record had no sect, and the profile keeps it absent.
    EXPECT_FALSE(popup->Data()->Sect.has_value());
    EXPECT_EQ(popup->InfoTab()->Page()->Interactions()->Action(), Action::CheckInLeaderboards);
    // The callback passed to the opener runs when the popup is closed by its button, and only
    // once.
    popup->ProcessClickClose();
    EXPECT_EQ(closed, 1);
}

TEST_F(RivuruvProfileOpenerTest, CopyingTheIdPutsItsDecimalTextOnTheClipboardAndToastsItForTwoSeconds) {
    // The magnitude is 2^53 + 1, the first whole number a double cannot hold. An id that passed
    // through a double would end in 992 instead of 993, and the minus sign has to survive too.
    environment->record.RivuruvId = -9'007'199'254'740'993;
    Run(opener->ShowProfileAsync(-9'007'199'254'740'993));
    ASSERT_EQ(environment->popups.size(), 1u);
    environment->popups[0]->OnCopyPlayerIdClicked();
    EXPECT_EQ(environment->clipboard, std::vector<std::string>{"-9007199254740993"});
    using Toast = TestSupport::RecordingScreenOperations::Toast;
    // The toast carries the same text as the clipboard, and its second value is the time in
    // seconds.
    EXPECT_EQ(screens->toasts, (std::vector<Toast>{{"Copied -9007199254740993", 2.0f}}));
}

}  // namespace
}  // namespace ProfileTests
