/*
 * Follows game sessions from application messages to the player model and the analytics events.
 * Creating a controller starts a session, and pause, focus loss or a quit message ends it.
 * Returning starts another, which raises the session number only after a long enough absence. The
 * clock is fixed and moved by hand, and a recording sink behind a real analytics manager keeps
 * what was sent, so counts, dates and event order can be compared exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/ApplicationMessages.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Session/SessionController.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Services/Analytics/AnalyticDoubles.h"
#include "Services/Analytics/AnalyticManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"

namespace SessionTests {
namespace {

using namespace std::chrono_literals;
using Core::Session::SessionController;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Player::PlayerInfo;
using Services::Analytics::AnalyticValue;

// 23:59:50 local time on 14 March 2026 (UTC+2).
const auto LateEvening = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 21h + 59min + 50s;
// Midnight of the local date at which the tests begin. The clock is set to 21:59:50 UTC, and the
// offset of 2 hours makes it 23:59:50, so 10 more seconds lead into the next local day.
const auto Today = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};

// A running app whose analytics manager is real, with a recording sink, and a gameplay session holding
// a player model.
class SessionControllerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Time and offset are fixed before the app and the controllers exist, so no date in a test
        // comes from the machine's clock or time zone.
        Engine::Clock::SetUtcNow(LateEvening);
        Engine::Clock::SetUtcOffset(2h);
        trace = std::make_shared<std::vector<std::string>>();
        sink = std::make_shared<AnalyticsTest::RecordingSink>(trace, "sink");
        analytics->Bind({sink});
        rows = std::make_unique<CoreTests::AppServiceRows>(CoreTests::MakeEventLog());
        // The creation is replaced before the App component is added, so the app that starts below
        // receives the manager bound to the recording sink.
        Meta::ServicesFactory::SetCreation<Services::Analytics::IAnalyticManager>(
            [analytics = analytics](Tasks::CancellationToken)
                -> Tasks::Task<std::shared_ptr<Services::Analytics::IAnalyticManager>> {
                co_return analytics;
            });
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetAutorun(false);
        Frames(2);
        GameplayServices::InitializeEmpty();
        // The controller takes no arguments, so the player model is registered here for it before
        // a test constructs one.
        GameplayServices::Instance()->Services().Register<PlayerInfo>(player);
    }
    void TearDown() override {
        // The services and the clock settings are global and would leak into later tests. The rows
        // are released last, after the base teardown.
        GameplayServices::Deinitialize();
        Engine::Clock::SetUtcOffset(std::nullopt);
        Engine::Clock::UseSystemClock();
        EngineFixture::TearDown();
        rows.reset();
    }

    template <class M>
    void Send(const M& message) {
        Core::App::MessageBus()->SendMessage(message);
    }
    // "sink event session_start" ... without the sink's name.
    std::vector<std::string> Fired() const {
        // Cuts the 11 characters of "sink event " off each line, so "sink event session_start"
        // becomes "session_start".
        std::vector<std::string> names;
        for (const auto& line : *trace) names.push_back(line.substr(std::string("sink event ").size()));
        return names;
    }
    std::int32_t LoginOf(std::size_t eventIndex) const {
        // Reads the login count by position, as the ninth parameter of an event. Inserting a
        // parameter before it breaks this helper: at() throws when the list is too short, and
        // std::get throws when the value has another type.
        return std::get<std::int32_t>(sink->events.at(eventIndex).Parameters.at(8).Value);
    }

    std::shared_ptr<Services::Analytics::AnalyticManager> analytics =
        std::make_shared<Services::Analytics::AnalyticManager>();
    std::shared_ptr<AnalyticsTest::RecordingSink> sink;
    // The same vector is held by the sink, so clearing it in a test also empties what the sink has
    // recorded.
    AnalyticsTest::Trace trace;
    std::unique_ptr<CoreTests::AppServiceRows> rows;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
};

TEST_F(SessionControllerTest, TheFirstEntryStartsASessionAndCountsTheDay) {
    // The constructor itself starts the session, and no message has to be sent first.
    SessionController controller;
    EXPECT_TRUE(controller.IsSessionStarted());
    EXPECT_EQ(Fired(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(player->SessionNumber(), 1) << "a never-set session date always counts";
    EXPECT_EQ(player->LoginCount(), 1);
    EXPECT_EQ(player->LastLoginDate(), PlayerInfo::DateTime(Today));
    EXPECT_EQ(LoginOf(0), 0) << "the start is sent before the day is counted";
    controller.Dispose();
}

TEST_F(SessionControllerTest, AbsencesShorterThanTheDelayContinueTheSessionCount) {
    const struct {
        // The limit is 30 s and counts as a new session when reached: 29 s away leaves the number
        // at 1, while 30 s makes it 2.
        std::chrono::seconds away;
        int sessions;
    } cases[] = {{10s, 1}, {29s, 1}, {30s, 2}, {600s, 2}};
    for (const auto& c : cases) {
        // The player and the trace are shared by the cases. With the number at 0 and the earliest
        // date set, the constructor counts the first session, so every case starts from 1.
        player->SetSessionNumber(0);
        player->SetLastSessionDate(PlayerInfo::EarliestDate);
        trace->clear();
        SessionController controller;
        Send(Core::ApplicationPauseMessage(true));
        Engine::Clock::AdvanceBy(c.away);
        Send(Core::ApplicationPauseMessage(false));
        EXPECT_EQ(player->SessionNumber(), c.sessions) << c.away.count();
        // The events do not depend on the length of the absence. Even after 10 s an end and a new
        // start are reported, and only the session number stays.
        EXPECT_EQ(Fired(), (std::vector<std::string>{"session_start", "session_end", "session_start"}));
        controller.Dispose();
    }
}

TEST_F(SessionControllerTest, TheFirstEntryOfANewDayCountsItOnceAndLaterEventsCarryTheCount) {
    player->SetLoginCount(5);
    // A last login yesterday makes this entry the first of the day, so the count goes from 5 to 6.
    // The start event is sent before that and carries 5, while the end event, sent on the quit
    // message, carries 6.
    player->SetLastLoginDate(PlayerInfo::DateTime(Today - std::chrono::days(1)));
    {
        SessionController controller;
        EXPECT_EQ(player->LoginCount(), 6);
        EXPECT_EQ(LoginOf(0), 5) << "the start of the new day's entry still carries the previous count";
        Send(Core::ApplicationQuitMessage());
        EXPECT_EQ(LoginOf(1), 6);
        controller.Dispose();
    }
    SessionController again;
    EXPECT_EQ(player->LoginCount(), 6) << "same day";
    again.Dispose();
    // Local time moves from 23:59:50 to 00:00:10 on 15 March, while UTC still shows 22:00:10 on
    // the 14th. The day is thus counted by the local date.
    Engine::Clock::AdvanceBy(20s);  // past local midnight
    SessionController tomorrow;
    EXPECT_EQ(player->LoginCount(), 7);
    EXPECT_EQ(player->LastLoginDate(), PlayerInfo::DateTime(Today + std::chrono::days(1)));
    tomorrow.Dispose();
}

TEST_F(SessionControllerTest, FocusLossThenPauseEndsOnceAndResumeThenFocusStartsOnce) {
    SessionController controller;
    // The focus loss ends the session and stamps 23:59:50, so the pause 5 s later changes nothing.
    // The resume starts a session and the regained focus is ignored. The next focus loss ends it,
    // and the quit message finds nothing left to end: four events from six messages.
    Send(Core::ApplicationFocusMessage(false));
    Engine::Clock::AdvanceBy(5s);
    Send(Core::ApplicationPauseMessage(true));
    EXPECT_EQ(player->LastSessionDate(), LateEvening + 2h) << "stamped by the first of the two";
    Send(Core::ApplicationPauseMessage(false));
    Send(Core::ApplicationFocusMessage(true));
    Send(Core::ApplicationFocusMessage(false));
    Send(Core::ApplicationQuitMessage());
    EXPECT_EQ(Fired(),
              (std::vector<std::string>{"session_start", "session_end", "session_start", "session_end"}));
    controller.Dispose();
}

TEST_F(SessionControllerTest, AtApplicationQuitTheSessionIsStampedButItsEndIsNotReported) {
    SessionController controller;
    Engine::Clock::AdvanceBy(7s);
    // A real application quit, unlike the quit message sent in other tests. The session still ends
    // and its date is stamped 7 s after the start, but no end event is sent. The log check makes
    // sure that no singleton was asked for after the quit.
    Engine::Application::Quit();
    Frames(1);
    EXPECT_FALSE(controller.IsSessionStarted());
    EXPECT_EQ(player->LastSessionDate(), LateEvening + 2h + 7s);
    EXPECT_EQ(Fired(), std::vector<std::string>{"session_start"});
    EXPECT_FALSE(log->Contains("already destroyed on application quit"));
    controller.Dispose();
}

TEST_F(SessionControllerTest, DisposeUnsubscribesAndLeavesTheSessionRunning) {
    auto controller = std::make_unique<SessionController>();
    controller->Dispose();
    // The controller no longer listens, so the session stays started and no end is sent. The date
    // still at its earliest value also shows that starting a session does not stamp it.
    Send(Core::ApplicationQuitMessage());
    EXPECT_TRUE(controller->IsSessionStarted());
    EXPECT_EQ(Fired(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(player->LastSessionDate(), PlayerInfo::EarliestDate);
    // With the controller destroyed, a subscription left behind would now call into freed memory.
    controller.reset();
    Send(Core::ApplicationQuitMessage());
    EXPECT_EQ(Fired(), std::vector<std::string>{"session_start"});
}

}  // namespace
}  // namespace SessionTests
