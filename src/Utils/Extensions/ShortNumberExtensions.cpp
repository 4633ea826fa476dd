#include "Utils/Extensions/ShortNumberExtensions.h"

namespace Utils::Extensions {

namespace {

std::string ConvertToShortString(std::uint64_t n) {
    if (n < 1'000ULL) return std::to_string(n);
    if (n < 1'000'000ULL) return std::to_string(n / 1'000ULL) + "k+";
    if (n < 1'000'000'000ULL) return std::to_string(n / 1'000'000ULL) + "m+";
    return std::to_string(n / 1'000'000'000ULL) + "b+";
}

std::string FromSigned(std::int64_t number) {
    if (number < 0) return "0";
    return ConvertToShortString(static_cast<std::uint64_t>(number));
}

}  // namespace

std::string ToShortString(std::int8_t number) {
    return FromSigned(number);
}
std::string ToShortString(std::int16_t number) {
    return FromSigned(number);
}
std::string ToShortString(std::uint16_t number) {
    return ConvertToShortString(number);
}
std::string ToShortString(std::int32_t number) {
    return FromSigned(number);
}
std::string ToShortString(std::uint32_t number) {
    return ConvertToShortString(number);
}
std::string ToShortString(std::int64_t number) {
    return FromSigned(number);
}
std::string ToShortString(std::uint64_t number) {
    return ConvertToShortString(number);
}

}  // namespace Utils::Extensions
