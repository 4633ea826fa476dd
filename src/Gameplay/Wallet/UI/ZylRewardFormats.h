#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Wallet::UI {

// A token amount as a whole number with groups of three digits split by a space: 1234.6 is "1 235".
std::string FormatZylAmount(float amount);

// A reward date in local time, month/day/year and 24-hour time with seconds: "03/07/2026 14:05:09".
std::string FormatRewardDate(Wire::DateTime date);

// The MEXC account id as typed: a signed decimal 64-bit number, white space around it and a leading sign
// allowed; none for anything else (an overflow too).
std::optional<std::int64_t> ParseMexcId(std::string_view text);

}  // namespace Gameplay::Wallet::UI
