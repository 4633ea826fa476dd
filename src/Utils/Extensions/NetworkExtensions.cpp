#include "Utils/Extensions/NetworkExtensions.h"

#include <cmath>

#include "Utils/Detail/Text.h"

namespace Utils::Extensions {

namespace {

constexpr float DegreesPerTurn = 365.0f;
constexpr float Steps = 255.0f;

}  // namespace

float ToAngle(std::uint8_t packedAngle) {
    return static_cast<float>(packedAngle) / Steps * DegreesPerTurn;
}

std::uint8_t ToPackedAngle(float angle) {
    const float packed = angle / DegreesPerTurn * Steps;
    // A value outside the 32-bit range (or NaN) converts to the integer indefinite 0x80000000 on the
    // platform the system came from; its low byte is 0.
    if (!(packed > -2147483648.0f && packed < 2147483648.0f)) return 0;
    const auto truncated = static_cast<std::int32_t>(packed);
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(truncated) & 0xFFu);
}

std::string ToHostUrl(std::string_view address) {
    return "https://" + std::string(address);
}

std::string ToWebsocketUrl(std::string_view address) {
    return "wss://" + std::string(address);
}

std::string ToCleanAddress(std::string_view address) {
    return Utils::Detail::RemoveAll(address, "https://");
}

}  // namespace Utils::Extensions
