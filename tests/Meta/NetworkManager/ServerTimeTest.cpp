/*
 * Freezes the device clock at a known second and checks how ServerTime derives the server's time
 * from it. ServerTime keeps the difference between the two clocks, not a moment, so its answer
 * moves with the device clock until another server answer replaces the difference.
 */
#include <gtest/gtest.h>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Meta/NetworkManager/ServerTime.h"

namespace HttpTest {
namespace {

using Meta::NetworkManager::ServerTime;
using std::chrono::seconds;

// Converts whole Unix seconds to the tick unit of ServerTime, so expected values can be written as
// plain seconds.
ServerTime::DateTime At(std::int64_t unixSeconds) {
    return ServerTime::DateTime(std::chrono::duration_cast<ServerTime::TimeSpan>(seconds(unixSeconds)));
}

class ServerTimeTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        // Comes after the base SetUp so that this moment is the one in force when a test begins.
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint(seconds(1'800'000'000)));
    }
};

TEST_F(ServerTimeTest, FreshClockIsTheDevicesUtcTime) {
    ServerTime clock;
    EXPECT_EQ(clock.CurrentServerTime(), At(1'800'000'000));
    EXPECT_EQ(clock.DeltaTime(), ServerTime::TimeSpan::zero());
}

TEST_F(ServerTimeTest, OffsetFollowsTheDeviceClockUntilTheNextAnswer) {
    struct Case {
        const char* name;
        std::int64_t server;  // seconds, device at 1'800'000'000
        std::int64_t expectedDelta;
    };
    const Case cases[] = {{"server ahead", 1'800'000'090, 90}, {"server behind", 1'799'999'970, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves the device clock at 1'700'000'000, so it has to be put back
        // before the next offset is taken.
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint(seconds(1'800'000'000)));
        ServerTime clock;
        clock.SetTime(At(c.server));
        EXPECT_EQ(clock.DeltaTime(), seconds(c.expectedDelta));
        Engine::Clock::AdvanceBy(seconds(5));
        EXPECT_EQ(clock.CurrentServerTime(), At(c.server + 5));
        Engine::Clock::SetUtcNow(
            Engine::Clock::TimePoint(seconds(1'700'000'000)));  // the user moves the clock
        // The offset survives the jump: with +90 the result is 1'700'000'090, with -30 it is
        // 1'699'999'970.
        EXPECT_EQ(clock.CurrentServerTime(), At(1'700'000'000 + c.expectedDelta));
    }
}

TEST_F(ServerTimeTest, LaterAnswerReplacesTheOffsetEvenBackwards) {
    ServerTime clock;
    clock.SetTime(At(1'800'000'100));
    clock.SetTime(At(1'799'999'000));
    EXPECT_EQ(clock.CurrentServerTime(), At(1'799'999'000));
}

TEST_F(ServerTimeTest, RefreshAppliesTheServersAnswerAndAFailureKeepsTheClock) {
    // Ownership moves out of the fixture, so its `manager` is empty from here on and the test must
    // use `shared`.
    auto shared = std::shared_ptr<NetworkManagerHttpDouble>(std::move(manager));
    Core::App::SetNetworkManager(shared);
    ServerTime clock;
    shared->serverTime = At(1'800'000'600);
    Run(clock.RefreshServerTime());
    EXPECT_EQ(clock.CurrentServerTime(), At(1'800'000'600));
    // With no time to give, the request throws. The offset of 600 s from the earlier answer must
    // remain.
    shared->serverTime.reset();
    EXPECT_THROW(Run(clock.RefreshServerTime()), std::runtime_error);
    EXPECT_EQ(clock.DeltaTime(), seconds(600));
    // The handler goes while `shared` still keeps the manager alive.
    handler->Dispose();
    handler.reset();
    Core::App::SetNetworkManager(nullptr);
}

}  // namespace
}  // namespace HttpTest
