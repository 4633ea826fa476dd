#pragma once

// The number and date forms of the local save's JSON text, written once here for every record: the saving
// subsystem's records and the interrupted battle's. Implemented by the saving subsystem (SaveFormat.cpp).

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "Gameplay/Interfaces/DateTimeValue.h"

namespace Gameplay::Saving {

// A float as the save writes it: a JSON number in shortest round-trip form with a decimal point or an
// exponent (1.0, 0.5, -0.25, 1e+20), and not-a-number and the infinities as the strings "NaN",
// "Infinity", "-Infinity".
nlohmann::ordered_json FloatToJson(float value);
// The reverse; std::invalid_argument for anything else.
float FloatFromJson(const nlohmann::ordered_json& value);

// A JSON integer in the range of the result type; std::invalid_argument naming key for any other value
// (an unsigned number beyond the range is refused, not wrapped).
std::int32_t Int32FromJson(const nlohmann::ordered_json& value, const char* key);
std::uint32_t UInt32FromJson(const nlohmann::ordered_json& value, const char* key);
std::int64_t Int64FromJson(const nlohmann::ordered_json& value, const char* key);

// ISO 8601 in round-trip form: "yyyy-MM-ddTHH:mm:ss", up to seven fraction digits (trailing zeros and a
// lone point left out), then "Z" for UTC, the device's present local offset ("+03:00") for a local
// value, nothing for an unspecified one. std::out_of_range outside the years 1 to 9999.
std::string FormatIsoDateTime(const Data::DateTimeValue& value);
// The reverse: a value of the kind the text says ("Z": UTC; an offset: local, taken to the device's
// present offset; none: unspecified). std::invalid_argument for any other text.
Data::DateTimeValue ParseIsoDateTime(std::string_view text);

}  // namespace Gameplay::Saving
