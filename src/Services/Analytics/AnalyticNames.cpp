// Wire names of the catalogues and the text form of parameter values.

#include <array>
#include <charconv>
#include <ctime>
#include <string_view>
#include <type_traits>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Services/Analytics/AnalyticEvent.h"

namespace Services::Analytics {

namespace {

// Pairs an id with its wire name. The name is only a view, so the text behind it must outlive the
// table; the catalogue macros supply it for the constexpr arrays below.
template <class Id>
struct NameRow {
    Id id;
    std::string_view name;
};

// Turns one catalogue entry into a table row and drops its numeric value, since the enumerator
// already carries it. Id is resolved where the macro expands, so each table's lambda must first
// alias Id to its own enum.
#define RV_ANALYTIC_NAME_ROW(member, value, wire) {Id::member, wire},

constexpr auto EventNames = [] {
    using Id = AnalyticEventId;
    return std::to_array<NameRow<Id>>({RV_ANALYTIC_EVENTS(RV_ANALYTIC_NAME_ROW)});
}();

constexpr auto ParameterNames = [] {
    using Id = AnaliticParameterId;
    return std::to_array<NameRow<Id>>({RV_ANALYTIC_PARAMETERS(RV_ANALYTIC_NAME_ROW)});
}();

#undef RV_ANALYTIC_NAME_ROW

// Scans the rows in order and returns the first match. An id outside the table is logged as an
// error and comes back as its decimal number, so an unlisted value 999 yields "999" rather than an
// empty name.
template <class Id, std::size_t N>
std::string Lookup(const std::array<NameRow<Id>, N>& table, Id id, const char* unknownLine) {
    for (const auto& row : table)
        if (row.id == id) return std::string(row.name);
    const auto value = static_cast<std::underlying_type_t<Id>>(id);
    Engine::Debug::LogError(Engine::Format(unknownLine, value));
    return std::to_string(value);
}

template <class Number>
std::string ShortestText(Number number) {
    std::array<char, 64> buffer{};
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // number, independent of locale: 0.1f gives "0.1". It adds no terminating zero, so result.ptr
    // marks the end.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

std::string DateTimeText(std::chrono::system_clock::time_point point) {
    // Rounds down to whole seconds, also before 1970: half a second before the epoch becomes -1,
    // not 0.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(point));
    std::tm parts{};
    // The text is in UTC, whatever the device's time zone.
    gmtime_r(&seconds, &parts);
    std::array<char, 32> buffer{};
    const auto length = std::strftime(buffer.data(), buffer.size(), "%m/%d/%Y %H:%M:%S", &parts);
    return std::string(buffer.data(), length);
}

}  // namespace

std::string GetEventName(AnalyticEventId id) {
    return Lookup(EventNames, id, "AnalyticEvent GetEventName for unknown event id: {0}");
}

std::string GetParameterName(AnaliticParameterId id) {
    return Lookup(ParameterNames, id, "AnalyticParameter GetParameterName for unknown key: {0}");
}

std::string ValueText(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The types that need their own form are picked off first; the final branch takes the
            // remaining numbers. A std::uint8_t is widened so that 7 reads "7" and is not taken
            // for a character.
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::uint8_t>)
                return std::to_string(unsigned(v));
            else if constexpr (std::is_same_v<V, AnalyticDateTime>)
                return DateTimeText(v.Value);
            else if constexpr (std::is_same_v<V, AnalyticEnumMember>)
                return v.Name;
            else
                return ShortestText(v);
        },
        value);
}

}  // namespace Services::Analytics
