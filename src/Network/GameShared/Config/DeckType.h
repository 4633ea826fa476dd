#pragma once
// Which battles a skill deck serves. Shared by the skill configuration and the deck requests.

#include <cstdint>

namespace GameShared::Config {

enum class DeckType : std::uint8_t {
    Pve = 0,
    Pvp = 1,
    Location = 2,
};

}  // namespace GameShared::Config
