#pragma once

#include <string>

namespace Gameplay::Customization {

// The configuration of one vampire clan: its name term and the sprite ids of its icon and symbol.
struct ClanConfig {
    int id = 0;
    std::string name;
    std::string icon;
    std::string symbol;
};

}  // namespace Gameplay::Customization
