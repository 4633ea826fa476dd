#pragma once

// The texts of the log service, as functions of their inputs: the kept log's entries, the upload text and
// the feedback message.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/Lobby/Feedback/FeedbackData.h"

namespace Services::Logger {

// "2026-12-26 15:55:38": the reading of a local date-time, or of a UTC moment.
std::string FormatDateTime(const Engine::LocalDateTime& time);
std::string FormatDateTime(std::chrono::system_clock::time_point utc);

// Adds one logged message to log. First the oldest text past limit goes (the cut moves forward to the next
// character start, so the kept text stays valid UTF-8); then the line "<time> <level>: <message>" ("<time>
// <message>" for an exception) and the stack trace as the next line (empty when there is none).
void AppendLogEntry(std::string& log, Engine::LogType type, std::string_view message,
                    std::string_view stackTrace, const Engine::LocalDateTime& now, std::size_t limit);

// The device and player facts at the head of an upload.
struct LogUploadHeader {
    std::string DeviceId;
    std::string Wallet;
    std::string DtoId;
    std::int64_t RivuruvId = 0;
    std::string AnalyticId;
    Engine::LocalDateTime Time;
    std::chrono::system_clock::time_point UtcTime;
    std::int32_t LoginCount = 0;
    std::int32_t SessionNumber = 0;
    std::string AppVersion;
    std::string DeviceName;
    std::string DeviceModel;
    std::int32_t SystemMemorySize = 0;
    float RamReserved = 0;
    float RamAllocated = 0;
    float RamMono = 0;
    std::string ImpostorsTier;
};

// The header lines, an empty line and the log, each ended by a line break.
std::string BuildUploadText(const LogUploadHeader& header, std::string_view log);

// The text as it may stand inside chat markup: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;", so the
// player's text cannot open a mention, a link or another markup element.
std::string EscapeChatText(std::string_view text);

struct FeedbackFacts {
    std::int64_t CharacterId = 0;  // 0 when the player has not logged in
    std::string AppVersion;
    std::string DeviceModel;
    std::string BugReportGroupId;  // the chat user group a bug report mentions
};

// The message for the game server: the facts, the contact, a bug mention or the rating, the player's text
// and the log link, in chat markup with emoji short codes. The player's text and contact are escaped.
std::string BuildFeedbackMessage(bool isBug, std::optional<std::uint8_t> rating,
                                 const Gameplay::Lobby::Feedback::FeedbackData& data,
                                 const std::string& logLink, const FeedbackFacts& facts);

}  // namespace Services::Logger
