/*
 * Turns log entries, upload headers and feedback into the exact texts that are stored or sent. The
 * functions keep no state: the caller owns the log string, which AppendLogEntry trims and extends
 * in place, and BuildUploadText later puts the header in front of it. Times share one calendar
 * format, and text typed by the player is escaped before it enters a chat message.
 */
#include "Services/Logger/LogReport.h"

#include <ctime>

#include "Engine/Format.h"

namespace Services::Logger {

namespace {

// gmtime_r applies no time zone, so the reading is printed as it stands: a local time must already
// be shifted to local when it comes in. The result takes 19 characters for a four-digit year, well
// within the buffer.
std::string FormatCalendar(std::chrono::system_clock::time_point reading) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(reading);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    const auto size = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return std::string(text, size);
}

bool IsContinuationByte(char c) {
    // In UTF-8 the bytes after the first one of a character have the form 10xxxxxx: 0xA9 gives
    // 0x80 and matches, while the letter A (0x41) gives 0x40 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

}  // namespace

std::string FormatDateTime(const Engine::LocalDateTime& time) {
    return FormatCalendar(time.time);
}

std::string FormatDateTime(std::chrono::system_clock::time_point utc) {
    return FormatCalendar(utc);
}

void AppendLogEntry(std::string& log, Engine::LogType type, std::string_view message,
                    std::string_view stackTrace, const Engine::LocalDateTime& now, std::size_t limit) {
    // Trimming comes before appending, so the text may exceed the limit by the newest entry until
    // the next call. With limit 10 and size 13 the cut starts at 3; if byte 3 is the second byte
    // of a two-byte character, it moves to 4 and 9 bytes remain. The cut ignores line ends, so the
    // oldest line may be left partial.
    if (log.size() > limit) {
        std::size_t cut = log.size() - limit;
        while (cut < log.size() && IsContinuationByte(log[cut])) ++cut;
        log.erase(0, cut);
    }
    const std::string time = FormatDateTime(now);
    if (type == Engine::LogType::Exception) {
        AppendLine(log, Engine::Format("{0} {1}", time, message));
    } else {
        AppendLine(log, Engine::Format("{0} {1}: {2}", time, Engine::ToString(type), message));
    }
    // Added even when empty, so an entry without a stack trace is followed by a blank line.
    AppendLine(log, stackTrace);
}

std::string BuildUploadText(const LogUploadHeader& header, std::string_view log) {
    std::string text;
    AppendLine(text, "deviceID: " + header.DeviceId);
    AppendLine(text, "wallet: " + header.Wallet);
    AppendLine(text, "dto_id: " + header.DtoId);
    AppendLine(text, Engine::Format("rivuruv_id: {0}", header.RivuruvId));
    AppendLine(text, "analytic_id: " + header.AnalyticId);
    AppendLine(text, Engine::Format("time: {0}", FormatDateTime(header.Time)));
    AppendLine(text, Engine::Format("utc_time: {0}", FormatDateTime(header.UtcTime)));
    AppendLine(text, Engine::Format("login_n: {0}", header.LoginCount));
    AppendLine(text, Engine::Format("session_n: {0}", header.SessionNumber));
    AppendLine(text, "app_version: " + header.AppVersion);
    AppendLine(text, "device_name: " + header.DeviceName);
    AppendLine(text, "device_model: " + header.DeviceModel);
    AppendLine(text, Engine::Format("system_memory_size: {0}", header.SystemMemorySize));
    AppendLine(text, Engine::Format("ram_reserved: {0}", header.RamReserved));
    AppendLine(text, Engine::Format("ram_allocated: {0}", header.RamAllocated));
    AppendLine(text, Engine::Format("ram_mono: {0}", header.RamMono));
    AppendLine(text, Engine::Format("impostors_tier: {0}", header.ImpostorsTier));
    // The blank line separates the header from the log, whose own lines may look like header
    // fields.
    AppendLine(text, "");
    AppendLine(text, log);
    return text;
}

std::string EscapeChatText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass over the input, so the ampersands it writes are not escaped again: "<&"
    // becomes "&lt;&amp;".
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string BuildFeedbackMessage(bool isBug, std::optional<std::uint8_t> rating,
                                 const Gameplay::Lobby::Feedback::FeedbackData& data,
                                 const std::string& logLink, const FeedbackFacts& facts) {
    std::string text;
    AppendLine(text, Engine::Format(":qlogo: {0}", facts.CharacterId));
    AppendLine(text, ":git: " + facts.AppVersion);
    AppendLine(text, ":iphone: " + facts.DeviceModel);
    // Contact and Message are the player's own words. Escaping keeps them from forming a mention
    // or link like the ones this function writes in angle brackets.
    if (!data.Contact.empty()) AppendLine(text, ":mailbox: " + EscapeChatText(data.Contact));
    if (isBug) {
        AppendLine(text, ":bug: <!subteam^" + facts.BugReportGroupId + ">");
    } else {
        // std::to_string widens the 8-bit rating to int, so 5 is written as the digit "5". Without
        // a rating the line ends after the label; for a bug report the rating is ignored.
        AppendLine(text, Engine::Format(":star: {0}", rating ? std::to_string(*rating) : std::string()));
    }
    AppendLine(text, "");
    AppendLine(text, EscapeChatText(data.Message));
    AppendLine(text, "");
    AppendLine(text, ":email: <" + logLink + "|log>");
    return text;
}

}  // namespace Services::Logger
