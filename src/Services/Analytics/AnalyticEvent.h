#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Services/Analytics/AnalyticIds.h"

namespace Services::Analytics {

// A calendar reading (local or UTC) on the system clock's scale, as Engine::LocalDateTime::time holds it.
struct AnalyticDateTime {
    std::chrono::system_clock::time_point Value;
    friend bool operator==(const AnalyticDateTime&, const AnalyticDateTime&) = default;
};

// A member of an enumeration, carried by its name.
struct AnalyticEnumMember {
    std::string Name;
    friend bool operator==(const AnalyticEnumMember&, const AnalyticEnumMember&) = default;
};

// The kinds of value a parameter carries; std::monostate is "absent".
using AnalyticValue = std::variant<std::monostate, std::string, bool, std::uint8_t, std::int32_t,
                                   std::int64_t, float, double, AnalyticDateTime, AnalyticEnumMember>;
// The caller's (parameter, value) pairs of one event, in order.
using AnalyticParameters = std::vector<std::pair<AnaliticParameterId, AnalyticValue>>;

// The value's text form: absent is empty, booleans are True and False, enumeration members their name,
// date-times "MM/dd/yyyy HH:mm:ss", numbers in their shortest round-trip form.
std::string ValueText(const AnalyticValue& value);

struct AnalyticParameter {
    AnaliticParameterId Key{};
    AnalyticValue Value;

    std::string GetParameterName() const { return ::Services::Analytics::GetParameterName(Key); }
    std::string Name() const { return GetParameterName(); }
    // "{wire name}: {value}", for log lines.
    std::string ToString() const { return Name() + ": " + ValueText(Value); }

    friend bool operator==(const AnalyticParameter&, const AnalyticParameter&) = default;
};

// One finished event: its id and every parameter in sending order.
struct AnalyticEvent {
    AnalyticEventId EventId{};
    std::vector<AnalyticParameter> Parameters;

    std::string GetEventName() const { return ::Services::Analytics::GetEventName(EventId); }
    std::string Name() const { return GetEventName(); }
};

}  // namespace Services::Analytics
