/*
 * Logs through Debug and checks what arrives at its three outlets: added sinks, the message feed
 * and the default sink on stderr. A CapturingLogSink records lines for as long as it lives, from
 * whichever thread they come, while the feed passes on only lines logged on the main thread. Other
 * tests cover the text made from exceptions, stack traces, and sinks used by many threads or
 * removed during a write. Main-thread identity and the default sink are process-wide, so tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/MainThread.h"

namespace {

using Engine::CapturingLogSink;
using Engine::Debug;
using Engine::LogType;

namespace Game {
// Sits inside nested namespaces so that the logged type name can be checked to come out as plain
// QuestFailed.
struct QuestFailed : std::runtime_error {
    QuestFailed() : std::runtime_error("quest q1 failed") {}
};
}  // namespace Game

class DebugTest : public ::testing::Test {
protected:
    // The feed depends on which thread counts as main, so the test's own thread is marked before
    // each test and again afterwards, in case the test handed the role to another.
    void SetUp() override { Engine::MainThread::Set(); }
    void TearDown() override { Engine::MainThread::Set(); }
};

TEST_F(DebugTest, CapturingSinkRecordsEachLevelAndStopsWhenDestroyed) {
    // Lives through the whole test beside the inner sink, to show that several sinks receive the
    // same lines independently.
    CapturingLogSink outer;
    {
        CapturingLogSink sink;
        Debug::Log("UIManager ViewShow main");
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        ASSERT_EQ(sink.Count(), 3u);
        const auto entries = sink.Entries();
        EXPECT_EQ(entries[0].type, LogType::Log);
        EXPECT_EQ(entries[1].type, LogType::Warning);
        EXPECT_EQ(entries[2].type, LogType::Error);
        EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"UIManager ViewShow main", "careful", "broken"}));
        EXPECT_TRUE(sink.Contains("ViewShow"));
        EXPECT_TRUE(sink.Contains(LogType::Error, "broke"));
        // The text does occur, but in an error line, so a search limited to plain log lines must
        // miss it.
        EXPECT_FALSE(sink.Contains(LogType::Log, "broke"));
        EXPECT_EQ(sink.Count(LogType::Warning), 1u);
        sink.Clear();
        EXPECT_EQ(sink.Count(), 0u);
    }
    Debug::Log("after");
    // Three lines from the block plus "after". Clearing or destroying the inner sink has taken
    // nothing from this one.
    EXPECT_EQ(outer.Count(), 4u);
    EXPECT_EQ(outer.Lines().back(), "after");
}

TEST_F(DebugTest, LogExceptionWritesTypeMessageAndStackTrace) {
    CapturingLogSink sink;
    Debug::LogException(Game::QuestFailed());
    // An exception pointer hides the static type, so the name has to be found from the object that
    // was thrown.
    Debug::LogException(std::make_exception_ptr(std::out_of_range("index 9")));
    // A thrown int has neither a message nor a standard base class, which leads to the fixed text
    // "unknown exception".
    Debug::LogException(std::make_exception_ptr(42));
    const auto entries = sink.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].message, "QuestFailed: quest q1 failed");
    EXPECT_EQ(entries[1].message, "out_of_range: index 9");
    EXPECT_EQ(entries[2].message, "unknown exception");
    for (const auto& e : entries) {
        // Two line breaks mean at least two frames, enough to tell a real trace from an empty or
        // one-line one.
        EXPECT_GE(std::count(e.stackTrace.begin(), e.stackTrace.end(), '\n'), 2) << e.stackTrace;
    }
}

// Unlike LogException, this gives the message alone, without the type name. An empty message stays
// empty and is not replaced by the fallback, and a null pointer has a text of its own.
TEST(ExceptionMessageTest, GivesTheMessageOfWhateverWasThrown) {
    const struct {
        const char* name;
        std::exception_ptr error;
        const char* message;
    } cases[] = {{"standard exception", std::make_exception_ptr(Game::QuestFailed()), "quest q1 failed"},
                 {"empty message", std::make_exception_ptr(std::runtime_error("")), ""},
                 {"not an exception", std::make_exception_ptr(42), "unknown exception"},
                 {"nothing", std::exception_ptr(), "null exception"}};
    for (const auto& c : cases) EXPECT_EQ(Engine::ExceptionMessage(c.error), c.message) << c.name;
}

TEST_F(DebugTest, StackTraceListsTheCallersFrames) {
    const std::string trace = Engine::StackTrace();
    EXPECT_GE(std::count(trace.begin(), trace.end(), '\n'), 3);
    EXPECT_TRUE(trace.starts_with("  at ")) << trace;
    // The main thread's stack ends in the C library's start-up, whose names are always exported.
    EXPECT_NE(trace.find("__libc_start_main"), std::string::npos) << trace;
}

TEST_F(DebugTest, MessageFeedGetsMainThreadLinesOnlyWhileSinksGetAll) {
    CapturingLogSink sink;
    std::vector<std::tuple<std::string, std::string, LogType>> feed;
    // The handle has to be kept in a variable: the handler is unsubscribed when its handle is
    // destroyed.
    auto subscription =
        Debug::OnMessageReceived.Subscribe([&](const std::string& message, const std::string& trace,
                                               LogType type) { feed.emplace_back(message, trace, type); });
    Debug::LogWarning("main 1");
    std::thread worker([] {
        Debug::Log("worker");
        Debug::LogException(std::runtime_error("worker failure"));
    });
    // Joining before the next line fixes the order of the entries and means the worker is done
    // before anything is read.
    worker.join();
    // Writes with a trace supplied by the caller, which must reach the feed unchanged; the warning
    // above arrives with an empty one.
    Debug::Write(LogType::Error, "main 2", "trace text");
    ASSERT_EQ(feed.size(), 2u);
    EXPECT_EQ(feed[0], std::make_tuple(std::string("main 1"), std::string(), LogType::Warning));
    EXPECT_EQ(feed[1], std::make_tuple(std::string("main 2"), std::string("trace text"), LogType::Error));
    EXPECT_TRUE(sink.Contains("worker"));
    EXPECT_TRUE(sink.Contains(LogType::Exception, "worker failure"));
    // Two lines from the main thread and two from the worker, of which the feed saw only the first
    // pair.
    EXPECT_EQ(sink.Count(), 4u);
}

TEST_F(DebugTest, FirstThreadToLogIsMainUntilSetIsCalled) {
    // Forgets the main thread, so the next thread to log takes the role. The worker must therefore
    // log before this thread does.
    Engine::MainThread::Reset();
    std::vector<std::string> feed;
    auto subscription = Debug::OnMessageReceived.Subscribe(
        [&](const std::string& message, const std::string&, LogType) { feed.push_back(message); });
    bool workerIsMain = false;
    std::thread first([&] {
        Debug::Log("first thread");
        workerIsMain = Engine::MainThread::IsMainThread();
    });
    // The worker writes both the flag and the feed, so they are read only after the join.
    first.join();
    EXPECT_TRUE(workerIsMain);
    EXPECT_FALSE(Engine::MainThread::IsMainThread());
    // An explicit call takes the role back from the worker, even though that thread logged first.
    Engine::MainThread::Set();
    EXPECT_TRUE(Engine::MainThread::IsMainThread());
    Debug::Log("main thread");
    // The worker was the main thread when it logged, so its line reached the feed.
    EXPECT_EQ(feed, (std::vector<std::string>{"first thread", "main thread"}));
}

TEST_F(DebugTest, ManyThreadsLoggingAtOnceLoseNoLines) {
    CapturingLogSink sink;
    // Keeps the 1600 test lines off stderr; the capturing sink still gets them.
    Debug::SetDefaultSinkEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Debug::Log("t" + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    Debug::SetDefaultSinkEnabled(true);
    // Eight threads with 200 lines each.
    EXPECT_EQ(sink.Count(), 1600u);
    EXPECT_TRUE(sink.Contains("t7 line 199"));
}

TEST_F(DebugTest, SinkMayRemoveItselfWhileWriting) {
    // Removes itself from within its first write, while Debug is in the middle of handing out a
    // line. It reaches its own shared pointer through self, since RemoveSink is given the pointer
    // and not the object.
    struct SelfRemoving : Engine::ILogSink {
        std::shared_ptr<Engine::ILogSink>* self = nullptr;
        int writes = 0;
        void Write(LogType, std::string_view, std::string_view) override {
            ++writes;
            Debug::RemoveSink(*self);
        }
    };
    auto sink = std::make_shared<SelfRemoving>();
    // The same object under its interface type. The first variable still owns it after the
    // removal, so the count can be read at the end.
    std::shared_ptr<Engine::ILogSink> asSink = sink;
    sink->self = &asSink;
    Debug::AddSink(asSink);
    Debug::Log("one");
    Debug::Log("two");
    // The second line must not arrive, and the removal must not upset the write that was under
    // way.
    EXPECT_EQ(sink->writes, 1);
}

TEST_F(DebugTest, DefaultSinkWritesLevelTaggedLinesToStderr) {
    ASSERT_TRUE(Debug::DefaultSinkEnabled());
    // Captures what the process writes to stderr from here on, so "silent" would show up in the
    // text if switching the sink off did not work.
    testing::internal::CaptureStderr();
    Debug::Log("hello");
    Debug::LogWarning("low memory");
    Debug::LogError("no server");
    Debug::SetDefaultSinkEnabled(false);
    Debug::Log("silent");
    Debug::SetDefaultSinkEnabled(true);
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, "[Info] hello\n[Warning] low memory\n[Error] no server\n");
}

}  // namespace
