#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Utils::Extensions {

// The one-byte heading of the online-room position messages: 255 steps per 365 degrees (not 360), both
// ways. Packing truncates toward zero and keeps the low eight bits (365 packs to 255, 364.9 to 254).
float ToAngle(std::uint8_t packedAngle);
std::uint8_t ToPackedAngle(float angle);

// Host addresses are stored without a scheme; these add or strip it.
std::string ToHostUrl(std::string_view address);
std::string ToWebsocketUrl(std::string_view address);
// Removes every "https://" (exact, case-sensitive); other schemes stay.
std::string ToCleanAddress(std::string_view address);

namespace NetworkExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
