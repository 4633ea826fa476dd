/*
 * Checks how the web request handler picks a host: it probes all hosts at once by asking for their
 * config root, and the first success becomes the provider's host. The probes left over still run
 * to their end, and only then is the optional server_info event sent. Tests script a reply per
 * address on the sender, let time pass with Frames and use Release to decide the order in which
 * held probes finish.
 */
#include "Meta/NetworkManager/HttpFixture.h"

namespace HttpTest {
namespace {

// The time recorded for a host whose probe failed. As the largest value of its type it compares
// greater than the time of any host that answered.
constexpr std::int64_t Failed = std::numeric_limits<std::int64_t>::max();

// The address a probe of this host requests; scripts and releases must use exactly this text to
// meet it.
std::string RootOf(const std::string& host) {
    return "https://" + host + "/Config/GetCompressedConfigRoot";
}

// A reply that keeps the request open until the test calls Release for its address.
Reply Held() {
    Reply reply;
    reply.hold = true;
    return reply;
}

class HostSelectionTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        // Three hosts are the common start; a test that needs another list calls MakeHandler
        // again.
        MakeHandler({"a.test", "b.test", "c.test"});
    }
    // The full address with its scheme, while manager->overrides records the bare host name.
    std::string Selected() const { return provider->HostUrl(); }
};

TEST_F(HostSelectionTest, SingleHostProbesNothingAndReportsNothing) {
    MakeHandler({"only.test"});
    // A report is asked for, yet with one host there is no race to report. The frames after it
    // would bring out a probe or event that came late.
    Run(handler->SelectFastestHost(true));
    Frames(10, 0.1f);
    EXPECT_TRUE(sender->sent.empty());
    EXPECT_TRUE(manager->overrides.empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Selected(), "https://only.test");
}

TEST_F(HostSelectionTest, FirstHostToAnswerWinsAndServerInfoListsAllHostsAfterTheLastProbe) {
    for (const char* host : {"a.test", "b.test", "c.test"}) sender->Script(RootOf(host), {Held()});
    auto race = handler->SelectFastestHost(true);
    Frames(2, 0.1f);
    EXPECT_EQ(sender->sent.size(), 3u) << "all hosts are probed at once";

    sender->Release(RootOf("b.test"), Reply::Ok("root"));
    Frames(2, 0.1f);
    ASSERT_TRUE(race.IsCompleted()) << "the race ends with the first success";
    std::move(race).Result();
    EXPECT_EQ(manager->overrides, std::vector<std::string>{"b.test"});
    EXPECT_EQ(Selected(), "https://b.test");
    EXPECT_TRUE(log->Contains("WebRequestHandler SelectFastestHost: b.test"));
    EXPECT_TRUE(analytics->events.empty()) << "the report waits for every probe";

    sender->Release(RootOf("a.test"), Reply::Unreachable());
    // One host has won and one has failed, but c.test is still open, so the event must not appear
    // yet.
    Frames(5, 0.1f);
    EXPECT_TRUE(analytics->events.empty());
    sender->Release(RootOf("c.test"), Reply::Ok("root"));
    Frames(5, 0.1f);

    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& [eventId, parameters] = analytics->events[0];
    EXPECT_EQ(eventId, "server_info");
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0], (std::pair<std::string, std::string>{"selected_host", "b.test"}));
    EXPECT_EQ(parameters[1].first, "host_ping");
    // Hosts are listed in configured order, not in order of arrival. Measured times differ from
    // run to run, so they are read back from the handler; only the failed host has a fixed value.
    const std::string expected = "a.test: " + std::to_string(Failed) +
                                 ",b.test: " + std::to_string(*handler->HostPingResult("b.test")) +
                                 ",c.test: " + std::to_string(*handler->HostPingResult("c.test"));
    EXPECT_EQ(parameters[1].second, expected);
    EXPECT_EQ(manager->overrides.size(), 1u) << "a later success changes nothing";
    EXPECT_EQ(sender->sent.at(0).timeout, 10);
}

TEST_F(HostSelectionTest, EveryHostFailingSelectsTheFirstAndReportsFailedTimes) {
    for (const char* host : {"a.test", "b.test", "c.test"})
        sender->Script(RootOf(host), {Reply::Unreachable()});
    // Makes c.test the current host before the race. Ending on a.test then proves that the
    // fallback really selects the first host and does not just leave the old choice.
    provider->OverrideHost({"a.test", "b.test", "c.test"}, 2);
    Run(handler->SelectFastestHost(true));
    Frames(3, 0.1f);
    EXPECT_EQ(sender->sent.size(), 6u) << "two attempts per host";
    EXPECT_EQ(Selected(), "https://a.test");
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "WebRequestHandler SelectFastestHost failed, select first"));
    ASSERT_EQ(analytics->events.size(), 1u);
    const std::string f = std::to_string(Failed);
    EXPECT_EQ(analytics->events[0].second.at(1).second, "a.test: " + f + ",b.test: " + f + ",c.test: " + f);
}

TEST_F(HostSelectionTest, SecondSelectionProbesOnlyAfterTheFirstHasAppliedItsWinner) {
    for (const char* host : {"a.test", "b.test", "c.test"}) sender->Script(RootOf(host), {Held()});
    auto first = handler->SelectFastestHost(false);
    auto second = handler->SelectFastestHost(false);
    Frames(5, 0.1f);
    EXPECT_EQ(sender->sent.size(), 3u) << "the second race waits";
    // Replaces the held replies while the second race is still waiting, so its probes will be
    // answered at once. The three probes already sent stay held.
    for (const char* host : {"a.test", "b.test", "c.test"}) sender->Script(RootOf(host), {Reply::Ok("root")});
    sender->Release(RootOf("c.test"), Reply::Ok("root"));
    Frames(1, 0.1f);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(manager->overrides, std::vector<std::string>{"c.test"});
    Run(std::move(second));
    // Three probes from each race; the second one probes again instead of reusing the first
    // result.
    EXPECT_EQ(sender->sent.size(), 6u);
    EXPECT_EQ(manager->overrides.size(), 2u);
    EXPECT_TRUE(analytics->events.empty()) << "no report was asked for";
    // These two probes belong to the first race, which ended when c.test answered. Releasing them
    // lets them finish before the test ends.
    sender->Release(RootOf("a.test"), Reply::Unreachable());
    sender->Release(RootOf("b.test"), Reply::Unreachable());
    Frames(5, 0.1f);
}

TEST_F(HostSelectionTest, ProbesRecordEveryHostsTimeAndTheCacheHoldsTheLastToFinish) {
    sender->Script(RootOf("a.test"), {Reply::Ok("root-a")});
    sender->Script(RootOf("b.test"), {Held()});
    sender->Script(RootOf("c.test"), {Held()});
    Run(handler->SelectFastestHost(false));
    // The race is already won by a.test. This late success still records a time for b.test but
    // does not change the selected host.
    sender->Release(RootOf("b.test"), Reply::Ok("root-b"));
    Frames(2, 0.1f);
    sender->Release(RootOf("c.test"), Reply::Unreachable());
    Frames(5, 0.1f);
    EXPECT_EQ(Selected(), "https://a.test");
    for (const char* host : {"a.test", "b.test"}) EXPECT_LT(*handler->HostPingResult(host), Failed) << host;
    EXPECT_EQ(handler->HostPingResult("c.test"), Failed);
    ASSERT_NE(handler->LastSharedConfigDownloadResult(), nullptr);
    // c.test finished last and failed, so the cached download is a failure although a.test was
    // selected. The cache therefore says nothing about the winner.
    EXPECT_FALSE(handler->LastSharedConfigDownloadResult()->IsSuccessful());
}

}  // namespace
}  // namespace HttpTest
