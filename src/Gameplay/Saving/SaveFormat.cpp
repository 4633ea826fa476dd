/*
 * Converts floats, integers and date-times between memory and the forms the save's JSON uses.
 * Floats and date-times have a writer and a matching reader; integers are only checked on reading,
 * for type and range. The date reader walks the text with one position that Digits and Expect move
 * forward only after a match. Text that does not fit raises std::invalid_argument, and a date
 * outside the years that can be written raises std::out_of_range.
 */
#include "Gameplay/Interfaces/SaveFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "Engine/Clock.h"
#include "Engine/SetAside.h"

namespace Gameplay::Saving {

namespace {

using nlohmann::ordered_json;
using Wire::TimeSpan;
namespace chrono = std::chrono;

// A tick is 100 nanoseconds, which is why a fraction of a second has at most seven digits.
constexpr std::int64_t TicksPerSecond = 10'000'000;

std::string Two(int value) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The sign is taken from the whole offset, since hours and minutes are printed from its absolute
// value: -19800 seconds is -330 minutes and gives "-05:30".
std::string OffsetText(chrono::seconds offset) {
    const char sign = offset < chrono::seconds::zero() ? '-' : '+';
    const auto minutes = std::abs(chrono::duration_cast<chrono::minutes>(offset).count());
    return sign + Two(static_cast<int>(minutes / 60)) + ":" + Two(static_cast<int>(minutes % 60));
}

// The offset in force now, whatever date is being converted; the writer and the reader of Local
// values both use it.
chrono::seconds PresentOffset() {
    return Engine::Clock::LocalNow().utcOffset;
}

// Reads exactly count digits at text[pos].
int Digits(std::string_view text, std::size_t& pos, std::size_t count) {
    if (pos + count > text.size()) throw std::invalid_argument("too short");
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') throw std::invalid_argument("digit expected");
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// A number written as a fraction is refused even when it is whole, such as 1.0. The library holds
// parsed non-negative numbers as unsigned and negative ones as signed, so each is read in its own
// wide type before the range check: 3000000000 is then refused for std::int32_t and not cut to
// fit.
template <class I>
I IntegerFromJson(const ordered_json& value, const char* key) {
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(key) + " is not an integer");
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); std::in_range<I>(number))
            return static_cast<I>(number);
    } else if (const auto number = value.get<std::int64_t>(); std::in_range<I>(number)) {
        return static_cast<I>(number);
    }
    throw std::invalid_argument(std::string(key) + " is out of range");
}

void Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        throw std::invalid_argument(std::string("'") + c + "' expected");
    ++pos;
}

}  // namespace

ordered_json FloatToJson(float value) {
    // JSON has no number for NaN or the infinities, so they become strings that FloatFromJson
    // knows.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that gives the float back, held as the double nearest to it, so that the JSON
    // writer (shortest for doubles) prints those digits and not the float's binary expansion.
    char text[32];
    // For 0.1f the text is "0.1" and the stored double 0.1; plain widening would store
    // 0.10000000149011612.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

float FloatFromJson(const ordered_json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::nanf("");
        if (text == "Infinity") return HUGE_VALF;
        if (text == "-Infinity") return -HUGE_VALF;
        throw std::invalid_argument("not a float: " + Engine::QuotedForLog(text));
    }
    if (!value.is_number()) throw std::invalid_argument(std::string("not a float: a ") + value.type_name());
    char text[32];
    // Going through the shortest text means the float is parsed from the digits in the save, so
    // 0.1 gives 0.1f again. A number too large for a float, such as 1e39, shows up in result.ec.
    const auto end = std::to_chars(text, text + sizeof text, value.get<double>()).ptr;
    float narrow = 0.0f;
    const auto result = std::from_chars(text, end, narrow);
    if (result.ec != std::errc()) throw std::invalid_argument("float out of range: " + value.dump());
    return narrow;
}

std::int32_t Int32FromJson(const ordered_json& value, const char* key) {
    return IntegerFromJson<std::int32_t>(value, key);
}

std::uint32_t UInt32FromJson(const ordered_json& value, const char* key) {
    return IntegerFromJson<std::uint32_t>(value, key);
}

std::int64_t Int64FromJson(const ordered_json& value, const char* key) {
    return IntegerFromJson<std::int64_t>(value, key);
}

std::string FormatIsoDateTime(const Data::DateTimeValue& value) {
    if (value.Value < Wire::DateTimeMinValue || value.Value > Wire::DateTimeMaxValue)
        throw std::out_of_range("date-time outside the years 1 to 9999");
    // Rounds towards the past, so that a time before 1970 still has a time of day from zero up:
    // 1969-12-31T23:00 is day -1 plus 23 hours, not day 0 minus one hour.
    const auto day = chrono::floor<chrono::days>(value.Value);
    const chrono::year_month_day date{chrono::sys_days(day)};
    const std::int64_t ticks = (value.Value - day).count();
    const std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t fraction = ticks % TicksPerSecond;

    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    std::string result = text;
    if (fraction != 0) {
        char digits[24];
        // Leading zeros keep the place value and the trailing ones are then cut: 1200000 ticks
        // give ".12", 50 ticks give ".000005".
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        std::string part = digits;
        part.erase(part.find_last_not_of('0') + 1);
        result += "." + part;
    }
    // The suffix carries the kind, and an Unspecified value is known by having none.
    switch (value.Kind) {
        case Data::DateTimeKind::Utc:
            result += "Z";
            break;
        case Data::DateTimeKind::Local:
            result += OffsetText(PresentOffset());
            break;
        case Data::DateTimeKind::Unspecified:
            break;
    }
    return result;
}

Data::DateTimeValue ParseIsoDateTime(std::string_view text) {
    try {
        std::size_t pos = 0;
        const int year = Digits(text, pos, 4);
        Expect(text, pos, '-');
        const int month = Digits(text, pos, 2);
        Expect(text, pos, '-');
        const int dayOfMonth = Digits(text, pos, 2);
        Expect(text, pos, 'T');
        const int hour = Digits(text, pos, 2);
        Expect(text, pos, ':');
        const int minute = Digits(text, pos, 2);
        Expect(text, pos, ':');
        const int second = Digits(text, pos, 2);
        std::int64_t fraction = 0;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            // The scale falls by ten with each digit, so ".12" gives 1 * 1000000 + 2 * 100000 =
            // 1200000 ticks. An eighth digit would be finer than a tick and is refused.
            std::int64_t scale = TicksPerSecond;
            std::size_t count = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                if (++count > 7) throw std::invalid_argument("more than seven fraction digits");
                scale /= 10;
                fraction += (text[pos++] - '0') * scale;
            }
            if (count == 0) throw std::invalid_argument("fraction digits expected");
        }
        const chrono::year_month_day date{chrono::year(year), chrono::month(static_cast<unsigned>(month)),
                                          chrono::day(static_cast<unsigned>(dayOfMonth))};
        // date.ok() rejects a day such as 30 February but accepts the year 0, so the year has a
        // check of its own.
        if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
            throw std::invalid_argument("no such date or time");
        Data::DateTimeValue result;
        result.Value = chrono::time_point_cast<TimeSpan>(chrono::sys_days(date)) + chrono::hours(hour) +
                       chrono::minutes(minute) + chrono::seconds(second) + TimeSpan(fraction);
        if (pos == text.size()) return result;
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            result.Kind = Data::DateTimeKind::Utc;
            return result;
        }
        if (text[pos] != '+' && text[pos] != '-') throw std::invalid_argument("offset expected");
        const int sign = text[pos++] == '-' ? -1 : 1;
        const int offsetHours = Digits(text, pos, 2);
        Expect(text, pos, ':');
        const int offsetMinutes = Digits(text, pos, 2);
        if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
            throw std::invalid_argument("bad offset");
        const auto offset = sign * (chrono::hours(offsetHours) + chrono::minutes(offsetMinutes));
        // Taking off the written offset gives UTC, and adding the present one gives local time:
        // 12:00+02:00 read at +01:00 is 10:00 UTC and becomes 11:00 Local. The instant is kept,
        // the clock time may differ.
        result.Value = result.Value - offset + PresentOffset();
        result.Kind = Data::DateTimeKind::Local;
        return result;
    } catch (const std::invalid_argument& error) {
        // The short reasons thrown above, also by Digits and Expect, get the whole text added
        // here.
        throw std::invalid_argument("not an ISO 8601 date-time: " + Engine::QuotedForLog(text) + " (" +
                                    error.what() + ")");
    }
}

}  // namespace Gameplay::Saving
