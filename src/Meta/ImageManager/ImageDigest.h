#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Meta::ImageManager {

// The 20-byte SHA-1 digest of bytes.
std::vector<std::uint8_t> Sha1(std::span<const std::uint8_t> bytes);
// URL-safe Base64 without padding (RFC 4648 section 5).
std::string Base64Url(std::span<const std::uint8_t> bytes);

}  // namespace Meta::ImageManager
