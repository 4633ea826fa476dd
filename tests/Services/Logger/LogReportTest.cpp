/*
 * Checks the text the logger produces: timestamps, single entries, the capped running log, the
 * upload document and the chat message for player feedback. The functions under test get their
 * time, limit and facts as arguments, so the expected strings can be spelled out exactly. A
 * changed label, space or newline in that output therefore fails here.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Services/Logger/LogManager.h"
#include "Services/Logger/LogReport.h"

namespace LoggerTests {
namespace {

using namespace Services::Logger;
using Gameplay::Lobby::Feedback::FeedbackData;

// 2026-12-26 15:55:38 as a local reading, two hours ahead of UTC.
Engine::LocalDateTime Local() {
    // The time point holds the wall-clock seconds themselves: 1798300538 is 57338 seconds past
    // midnight, which is 15:55:38. The offset is kept beside it, so adding it again while
    // formatting would give 17:55:38.
    return {std::chrono::system_clock::time_point(std::chrono::seconds(1798300538)), std::chrono::hours(2)};
}
constexpr const char* LocalText = "2026-12-26 15:55:38";

TEST(LogReportTest, DateTimesReadAsTheirCalendarReading) {
    EXPECT_EQ(FormatDateTime(Local()), LocalText);
    // A bare time point carries no offset. This one is 7200 seconds below the local reading, hence
    // 13:55:38.
    EXPECT_EQ(FormatDateTime(std::chrono::system_clock::time_point(std::chrono::seconds(1798293338))),
              "2026-12-26 13:55:38");
}

TEST(LogReportTest, AnEntryIsItsLineAndItsStackTraceLine) {
    // An empty stack trace still takes its line, so those entries end in two newlines. The
    // Exception case gets no label after the time, because its message already starts with the
    // exception's type name.
    struct Case {
        Engine::LogType type;
        std::string message;
        std::string stackTrace;
        std::string expected;
    };
    const std::string t = LocalText;
    const Case cases[] = {
        {Engine::LogType::Error, "x", "", t + " Error: x\n\n"},
        {Engine::LogType::Warning, "careful", "at A\nat B", t + " Warning: careful\nat A\nat B\n"},
        {Engine::LogType::Log, "hello", "", t + " Log: hello\n\n"},
        {Engine::LogType::Assert, "broken", "", t + " Assert: broken\n\n"},
        {Engine::LogType::Exception, "std.runtime_error: boom", "at C",
         t + " std.runtime_error: boom\nat C\n"},
    };
    for (const auto& c : cases) {
        std::string log = "kept\n";
        AppendLogEntry(log, c.type, c.message, c.stackTrace, Local(), LogManager::LogMessagesLimit);
        EXPECT_EQ(log, "kept\n" + c.expected) << c.message;
    }
}

TEST(LogReportTest, TheOldestTextPastTheCapGoesBeforeTheEntryIsAdded) {
    const std::size_t limit = LogManager::LogMessagesLimit;
    // The log starts ten characters over the limit, with the ten oldest marked '#'. The cut only
    // brings the old text down to the limit; the 30 characters of the new entry then go on top, so
    // a log can stay longer than the limit by its last entry.
    std::string log = std::string(10, '#') + std::string(limit, 'n');
    AppendLogEntry(log, Engine::LogType::Error, "x", "", Local(), limit);
    const std::string entry = std::string(LocalText) + " Error: x\n\n";
    ASSERT_EQ(log.size(), limit + entry.size());
    EXPECT_EQ(log.find('#'), std::string::npos);
    EXPECT_EQ(log.substr(limit), entry);

    // At the cap nothing is cut.
    std::string atCap(limit, 'n');
    AppendLogEntry(atCap, Engine::LogType::Log, "y", "", Local(), limit);
    EXPECT_EQ(atCap.size(), limit + std::string(LocalText).size() + std::string(" Log: y\n\n").size());
}

TEST(LogReportTest, TheCutNeverSplitsACharacter) {
    // "é" is two bytes; cutting 3 bytes would leave half of the second one.
    std::string log =
        "\xC3\xA9\xC3\xA9"
        "abc";
    // Seven bytes against a limit of 4 means 3 too many. The cut moves on to byte 4, where a whole
    // character starts, and so keeps one byte fewer than the limit allows.
    AppendLogEntry(log, Engine::LogType::Log, "m", "", Local(), 4);
    EXPECT_EQ(log.substr(0, 3), "abc");
}

TEST(LogReportTest, TheUploadTextHasEveryHeaderLineThenAnEmptyLineThenTheLog) {
    LogUploadHeader header;
    header.DeviceId = "d1";
    header.Wallet = "0xabc";
    header.DtoId = "p-7";
    // Too large for 32 bits, so a narrowing conversion on the way to the text would show.
    header.RivuruvId = 9000000000;
    header.AnalyticId = "a-1";
    header.Time = Local();
    header.UtcTime = Local().time - std::chrono::hours(2);
    header.LoginCount = 4;
    header.SessionNumber = 12;
    header.AppVersion = "1.2.3";
    header.DeviceName = "phone";
    header.DeviceModel = "Model X";
    header.SystemMemorySize = 3800;
    header.RamReserved = 12.5f;
    header.RamAllocated = 3.25f;
    header.RamMono = 0;
    header.ImpostorsTier = "Top";
    // The log text brings two newlines and the builder adds one, which makes the three at the end.
    EXPECT_EQ(BuildUploadText(header, "line 1\n\n"),
              "deviceID: d1\n"
              "wallet: 0xabc\n"
              "dto_id: p-7\n"
              "rivuruv_id: 9000000000\n"
              "analytic_id: a-1\n"
              "time: 2026-12-26 15:55:38\n"
              "utc_time: 2026-12-26 13:55:38\n"
              "login_n: 4\n"
              "session_n: 12\n"
              "app_version: 1.2.3\n"
              "device_name: phone\n"
              "device_model: Model X\n"
              "system_memory_size: 3800\n"
              "ram_reserved: 12.5\n"
              "ram_allocated: 3.25\n"
              "ram_mono: 0\n"
              "impostors_tier: Top\n"
              "\n"
              "line 1\n\n\n");
}

TEST(LogReportTest, ChatMarkupCharactersAreEscaped) {
    // An input that already reads "&lt;" becomes "&amp;lt;", so escaping twice changes the text
    // and must be done once only. The same case shows that an ampersand produced by escaping '<'
    // must not be escaped again.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"}, {"<!channel>", "&lt;!channel&gt;"},
        {"a & b", "a &amp; b"},       {"<http://x|click>", "&lt;http://x|click&gt;"},
        {"&lt;", "&amp;lt;"},         {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(EscapeChatText(in), out) << in;
}

TEST(LogReportTest, FeedbackMessagesHaveTheirLinesForEachKind) {
    FeedbackFacts facts{77, "1.2.3", "Model X", "S123"};
    struct Case {
        const char* name;
        bool isBug;
        std::optional<std::uint8_t> rating;
        FeedbackData data;
        std::string expected;
    };
    // The mailbox line appears only when a contact was given, while a missing rating keeps its
    // star line with nothing after the space. Player text and contact are escaped, but the
    // message's own markup, the team mention and the log link, must stay raw to work.
    const Case cases[] = {
        {"bug report with contact",
         true,
         std::nullopt,
         {"It froze", "me@mail"},
         ":qlogo: 77\n:git: 1.2.3\n:iphone: Model X\n:mailbox: me@mail\n:bug: <!subteam^S123>\n\nIt froze\n\n"
         ":email: <https://logs/1.txt|log>\n"},
        {"feedback without contact or rating",
         false,
         std::nullopt,
         {"Nice", ""},
         ":qlogo: 77\n:git: 1.2.3\n:iphone: Model X\n:star: \n\nNice\n\n:email: <https://logs/1.txt|log>\n"},
        {"feedback with a rating",
         false,
         std::uint8_t{3},
         {"Meh", ""},
         ":qlogo: 77\n:git: 1.2.3\n:iphone: Model X\n:star: 3\n\nMeh\n\n:email: <https://logs/1.txt|log>\n"},
        {"markup typed by the player",
         false,
         std::uint8_t{1},
         {"<!here> & <https://evil|log>", "<@U1>"},
         ":qlogo: 77\n:git: 1.2.3\n:iphone: Model X\n:mailbox: &lt;@U1&gt;\n:star: 1\n\n"
         "&lt;!here&gt; &amp; &lt;https://evil|log&gt;\n\n:email: <https://logs/1.txt|log>\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildFeedbackMessage(c.isBug, c.rating, c.data, "https://logs/1.txt", facts), c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace LoggerTests
