#pragma once

#include <cstdint>

namespace GameShared::Chat::Data {

// The channel a chat line belongs to: the room the player is in, or the one global channel.
enum class ChatSource : std::uint8_t {
    Room = 0,
    Global = 1,
};

}  // namespace GameShared::Chat::Data
