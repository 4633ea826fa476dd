#pragma once

#include <cstdint>
#include <string>

namespace Utils::Extensions {

// The short text of a count for tight places: 999, 1k+, 12k+, 1m+, 2b+ (the remainder dropped, never
// rounded). Negative numbers give "0". There is no 8-bit unsigned overload: such a value promotes to int.
std::string ToShortString(std::int8_t number);
std::string ToShortString(std::int16_t number);
std::string ToShortString(std::uint16_t number);
std::string ToShortString(std::int32_t number);
std::string ToShortString(std::uint32_t number);
std::string ToShortString(std::int64_t number);
std::string ToShortString(std::uint64_t number);

namespace ShortNumberExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
