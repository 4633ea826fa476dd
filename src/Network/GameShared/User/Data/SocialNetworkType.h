#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// Social-network links that reward the first click; same order as the progress's social-network flags.
enum class SocialNetworkType : std::uint8_t {
    Telegram = 0,
    X = 1,
    Discord = 2,
    Youtube = 3,
    Gate = 4,
    Mexc = 5,
};

}  // namespace GameShared::User::Data
