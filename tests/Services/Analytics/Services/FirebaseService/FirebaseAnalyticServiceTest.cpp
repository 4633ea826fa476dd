/*
 * Drives FirebaseAnalyticService through a backend double and checks what reaches that backend,
 * the captured log and the network double. Events handed to SendMessage wait in a queue until the
 * dependency check and the sign-in are over, then go out in the order they were sent. The tests
 * hold the backend's gates open to look at the states in between, so they set its switches before
 * InitializeAsync. Push tokens take a second path, from the backend through the service to the
 * network manager installed in Core::App. The last two tests run the debug sink and the logging
 * backend, with the log as the evidence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Services/Analytics/AnalyticDoubles.h"
#include "Services/Analytics/AnalyticManager.h"
#include "Services/Analytics/Services/DebugAnalyticService.h"
#include "Services/Analytics/Services/FirebaseService/FirebaseAnalyticService.h"
#include "Services/Analytics/Services/FirebaseService/LoggingFirebaseBackend.h"

namespace AnalyticsTest {
namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEvent;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticParameter;
using Services::Analytics::AnalyticValue;
using Services::Analytics::Services::FirebaseService::DependencyStatus;
using Services::Analytics::Services::FirebaseService::FirebaseAnalyticService;
using Services::Analytics::Services::FirebaseService::FirebaseParameter;

// Gives an event without parameters, for tests that look only at names, order or counts.
AnalyticEvent Event(AnalyticEventId id) {
    return AnalyticEvent{id, {}};
}

class FirebaseAnalyticServiceTest : public CoreTests::EngineFixture {
protected:
    // The network double has to be installed in Core::App before a token arrives, because that is
    // where the service's push ends up. It writes to calls, which the tests then read.
    void SetUp() override {
        EngineFixture::SetUp();
        network = std::make_shared<CoreTests::NetworkManagerDouble>(calls, "network");
        Core::App::SetNetworkManager(network);
    }
    // The sink is built from this pointer, and members are initialised in the order of
    // declaration, so backend has to stay above sink. Both share one object, which lets a test
    // change a switch after the sink exists.
    std::shared_ptr<FirebaseBackendDouble> backend = std::make_shared<FirebaseBackendDouble>();
    std::shared_ptr<FirebaseAnalyticService> sink = std::make_shared<FirebaseAnalyticService>(backend);
    CoreTests::EventLog calls = CoreTests::MakeEventLog();
    std::shared_ptr<CoreTests::NetworkManagerDouble> network;
};

TEST_F(FirebaseAnalyticServiceTest, EventsBeforeTheSignInEndsGoOutAfterItInOrderAndBeforeLaterOnes) {
    // An unfinished gate keeps the sign-in pending, so events can be sent while it runs.
    backend->signInGate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
    sink->SendMessage(Event(AnalyticEventId::AppLaunch));
    auto start = sink->InitializeAsync({});
    ASSERT_TRUE(start.IsCompleted()) << "the start-up does not wait for the sign-in";
    sink->SendMessage(Event(AnalyticEventId::LoginStarted));
    // One event was sent before InitializeAsync and one after it; both are still held, while the
    // token registration and crash settings below are already made.
    EXPECT_TRUE(backend->logged.empty());
    EXPECT_EQ(backend->tokenRegistration, std::optional<bool>(true));
    EXPECT_EQ(backend->crashesFatal, std::optional<bool>(true));
    // Ending the sign-in releases the queue. The third event is sent after that and must not
    // overtake the two held ones.
    backend->signInGate->TrySetResult(true);
    sink->SendMessage(Event(AnalyticEventId::LoginCompleted));
    EXPECT_EQ(backend->LoggedNames(),
              (std::vector<std::string>{"app_launch", "login_started", "login_completed"}));
    // The whole list is compared, so an added, missing or reordered line fails the test. The two
    // spaces before Available are part of the message.
    EXPECT_EQ(
        log->Lines(Engine::LogType::Log),
        (std::vector<std::string>{"FirebaseAnalyticService DefaultInstance AppId: app-1 ProjectId: project-1",
                                  "FirebaseAnalyticService CheckAndFixDependenciesAsync result  Available",
                                  "FirebaseAnalyticService AuthenticateAsync"}));
}

TEST_F(FirebaseAnalyticServiceTest, StartUpCompletesOnlyOnceTheDependencyCheckIsAnswered) {
    backend->dependencyGate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
    auto start = sink->InitializeAsync({});
    EXPECT_FALSE(start.IsCompleted());
    // The sign-in follows the dependency check, so none may have started yet.
    EXPECT_EQ(backend->signIns, 0);
    // No frame is run between this result and the checks below, so the rest of the start-up has to
    // run inside this call.
    backend->dependencyGate->TrySetResult(true);
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(backend->signIns, 1);
}

TEST_F(FirebaseAnalyticServiceTest, AnUnavailableDependencyCheckNeverDeliversAndDisposeEmptiesTheQueue) {
    backend->dependencyStatus = DependencyStatus::UnavailableMissing;
    auto start = sink->InitializeAsync({});
    ASSERT_TRUE(start.IsCompleted());
    // An unavailable dependency is reported in the log and not as a fault of the task.
    EXPECT_FALSE(start.IsFaulted());
    for (int i = 0; i < 3; ++i) sink->SendMessage(Event(AnalyticEventId::FpsCount));
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Error,
        "FirebaseAnalyticService Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(backend->signIns, 0);
    EXPECT_FALSE(sink->IsInitialized());
    // With delivery never started, the three events stay queued; nothing sends or drops them until
    // Dispose.
    EXPECT_EQ(sink->QueuedCount(), 3u);
    // Raised by hand to show that start-up stopped before subscribing: a handler would have left a
    // push token line in calls.
    backend->tokenReceived.Invoke("tok");
    EXPECT_TRUE(calls->empty()) << "no notification handler was subscribed";
    // Dispose drops the three held events without sending them, as the empty backend log below
    // shows.
    sink->Dispose();
    EXPECT_EQ(sink->QueuedCount(), 0u);
    EXPECT_TRUE(backend->logged.empty());
}

TEST_F(FirebaseAnalyticServiceTest, AFailedSignInIsLoggedAndDeliveryStartsAnyway) {
    backend->failSignIn = true;
    sink->SendMessage(Event(AnalyticEventId::AppLaunch));
    auto start = sink->InitializeAsync({});
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "FirebaseAnalyticService AuthenticateAsync catch exception: sign-in refused"));
    // Being initialised does not mean being signed in. A refused sign-in opens the queue just as a
    // successful one does, so the event sent before start-up is delivered.
    EXPECT_TRUE(sink->IsInitialized());
    EXPECT_EQ(backend->LoggedNames(), std::vector<std::string>{"app_launch"});
}

TEST_F(FirebaseAnalyticServiceTest, AStartUpFailureIsLoggedAndTheStartUpCompletes) {
    backend->failOptions = true;
    auto start = sink->InitializeAsync({});
    // Start-up catches the error itself. Its task therefore ends without a fault, and a caller
    // learns of the failure from the log or from IsInitialized, not from an exception.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "FirebaseAnalyticService Initialize catch exception: options unreadable"));
    // A null backend is accepted by the constructor and reported on use: InitializeAsync logs it
    // through the same catch as above, and SetUserId logs it under its own name without throwing.
    auto bare = std::make_shared<FirebaseAnalyticService>(nullptr);
    auto bareStart = bare->InitializeAsync({});
    EXPECT_FALSE(bareStart.IsFaulted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "FirebaseAnalyticService Initialize catch exception: "
                              "no outside analytics service is installed"));
    EXPECT_NO_THROW(bare->SetUserId("77"));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "FirebaseAnalyticService SetUserId: no outside analytics"));
}

TEST_F(FirebaseAnalyticServiceTest, ParametersBecomeTextFloatOrInteger) {
    using Services::Analytics::AnalyticDateTime;
    using Services::Analytics::AnalyticEnumMember;
    using Value = decltype(FirebaseParameter::Value);
    // 2 January 2026 at 03:00. Day and month differ, so the expected 01/02/2026 pins the
    // month-first order.
    const auto date = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours(3);
    // An absent value becomes empty text, both float widths become a floating value, the integer
    // widths become a 64-bit integer, and bool becomes the word False or True. The numbers probe
    // the edges: 0.5 and 2.25 widen without rounding, 1 << 40 does not fit in 32 bits, and 255 has
    // to stay 255 and turn into neither -1 nor a character.
    const std::vector<std::pair<AnalyticValue, Value>> cases{
        {AnalyticValue(), std::string()},
        {std::string("crypt"), std::string("crypt")},
        {0.5f, 0.5},
        {2.25, 2.25},
        {std::int32_t{-3}, std::int64_t{-3}},
        {std::int64_t{1} << 40, std::int64_t{1} << 40},
        {std::uint8_t{255}, std::int64_t{255}},
        {false, std::string("False")},
        {true, std::string("True")},
        {AnalyticEnumMember{"Defeat"}, std::string("Defeat")},
        {AnalyticDateTime{date}, std::string("01/02/2026 03:00:00")},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto converted = FirebaseAnalyticService::CreateFirebaseParameter(
            AnalyticParameter{AnaliticParameterId::Login, cases[i].first});
        // The name depends on the parameter id alone, so it is the same for each row.
        EXPECT_EQ(converted.Name, "login_n");
        EXPECT_EQ(converted.Value, cases[i].second) << i;
    }
}

TEST_F(FirebaseAnalyticServiceTest, DeliveredEventsCarryTheWireNamesAndConvertedValuesInOrder) {
    auto start = sink->InitializeAsync({});
    sink->SendMessage(AnalyticEvent{AnalyticEventId::BattleEnd,
                                    {{AnaliticParameterId::Develop, false},
                                     {AnaliticParameterId::Login, std::int32_t{2}},
                                     {AnaliticParameterId::AbTest, AnalyticValue()}}});
    // Stops the test here if nothing was delivered, since the lines below index the first entry.
    ASSERT_EQ(backend->logged.size(), 1u);
    EXPECT_EQ(backend->logged[0].name, "battle_end");
    // Parameters keep the order they were given in, and one without a value is still sent, as
    // empty text.
    EXPECT_EQ(
        backend->logged[0].parameters,
        (std::vector<FirebaseParameter>{
            {"develop", std::string("False")}, {"login_n", std::int64_t{2}}, {"ab_test", std::string()}}));
}

TEST_F(FirebaseAnalyticServiceTest, EachReceivedTokenGoesToTheServerAndIsNeverLogged) {
    auto start = sink->InitializeAsync({});
    backend->tokenReceived.Invoke("secret-token-1");
    backend->tokenReceived.Invoke("secret-token-2");
    EXPECT_EQ(*calls, (std::vector<std::string>{"push token", "push token"}));
    // Start-up writes three lines, the ones listed in the first test, and each of the two tokens
    // adds one: 3 + 2 = 5.
    EXPECT_EQ(log->Count(Engine::LogType::Log), 3u + 2u);
    EXPECT_TRUE(log->Contains("FirebaseAnalyticService Received Registration Token"));
    // Searches for the part both tokens share, so a trace of either one fails the test.
    EXPECT_FALSE(log->Contains("secret-token"));
    backend->messageReceived.Invoke({"sender-9"});
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log, "FirebaseAnalyticService Received a new message from: sender-9"));
}

TEST_F(FirebaseAnalyticServiceTest, RequestedTokenGoesToTheServerAndAFailedRequestOnlyLogs) {
    // One token is enough for one request; the second request finds none and fails.
    backend->tokens = {"secret-token"};
    // No InitializeAsync has run: asking for a token does not depend on start-up.
    sink->RequestToken();
    EXPECT_EQ(*calls, std::vector<std::string>{"push token"});
    sink->RequestToken();
    // Still one push, so the failed request sent nothing to the server.
    EXPECT_EQ(calls->size(), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "FirebaseAnalyticService RequestToken catch exception: token unavailable"));
    EXPECT_FALSE(log->Contains("secret-token"));
}

TEST_F(FirebaseAnalyticServiceTest, UserIdGoesToTheService) {
    // Unlike an event, the user id is not queued: it reaches the backend although start-up never
    // ran.
    sink->SetUserId("77");
    EXPECT_EQ(backend->userIds, std::vector<std::string>{"77"});
}

TEST_F(FirebaseAnalyticServiceTest, DebugSinkWritesEachCallToTheLog) {
    Services::Analytics::Services::DebugAnalyticService debug;
    auto start = debug.InitializeAsync({});
    EXPECT_TRUE(start.IsCompleted());
    debug.SetUserId("77");
    debug.SendMessage(
        AnalyticEvent{AnalyticEventId::RateUs,
                      {{AnaliticParameterId::Rate, std::int32_t{5}}, {AnaliticParameterId::Develop, false}}});
    // Each parameter is written as name, colon, value and a space, so the line ends in a space.
    // InitializeAsync adds no line of its own.
    EXPECT_EQ(
        log->Lines(Engine::LogType::Log),
        (std::vector<std::string>{"[DebugAnalyticService SetUserId] 77",
                                  "[DebugAnalyticService SendMessage] rate_us rate: 5 develop: False "}));
}

TEST_F(FirebaseAnalyticServiceTest, TheHeadlessServiceIsReadyAtOnceAndLogsEachDeliveredEvent) {
    auto headless = std::make_shared<FirebaseAnalyticService>(
        std::make_shared<Services::Analytics::Services::FirebaseService::LoggingFirebaseBackend>());
    auto start = headless->InitializeAsync({});
    // Nothing is awaited or stepped first, so this backend has to answer the dependency check and
    // the sign-in at once.
    ASSERT_TRUE(headless->IsInitialized());
    headless->SendMessage(AnalyticEvent{AnalyticEventId::PvpEnd,
                                        {{AnaliticParameterId::Develop, false},
                                         {AnaliticParameterId::Rate, 0.5f},
                                         {AnaliticParameterId::Level, std::int32_t{4}}}});
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "[Analytics] pvp_end develop=False rate=0.5 level=4"));
    // This backend gives no token, so the request ends in the catch and the network double hears
    // nothing.
    headless->RequestToken();
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "FirebaseAnalyticService RequestToken catch exception: "));
    EXPECT_TRUE(calls->empty());
}

}  // namespace
}  // namespace AnalyticsTest
