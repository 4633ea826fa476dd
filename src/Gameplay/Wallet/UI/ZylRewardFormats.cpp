/*
 * Turns reward amounts and dates into display text and a typed account id into a number; the
 * functions keep no state and do not call each other.
 */
#include "Gameplay/Wallet/UI/ZylRewardFormats.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "Engine/Clock.h"
#include "Engine/Format.h"

namespace Gameplay::Wallet::UI {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string FormatZylAmount(float amount) {
    auto text = Engine::FormatValue(amount, "N0");
    for (auto& c : text)
        if (c == ',') c = ' ';
    return text;
}

std::string FormatRewardDate(Wire::DateTime date) {
    const auto utc = std::chrono::time_point_cast<std::chrono::seconds>(date);
    // The current local offset is added first, so gmtime_r below yields local fields without
    // applying a time zone itself.
    const auto local = utc + Engine::Clock::LocalNow().utcOffset;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(local);
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr) return {};
    char buffer[32];
    // tm_mon counts from 0 and tm_year from 1900: March 2026 is held as 2 and 126.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return buffer;
}

std::optional<std::int64_t> ParseMexcId(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only one sign is taken, so "+-5" and a lone "-" give no id.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    // Parsed as unsigned so that the lowest value, whose magnitude has no positive form, still fits.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is
    // refused only by the end check.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX);
    if (negative) {
        if (magnitude > limit + 1) return std::nullopt;
        // The lowest value gets its own case because 9223372036854775808 does not fit a signed
        // 64-bit number before it is negated.
        return magnitude == limit + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace Gameplay::Wallet::UI
