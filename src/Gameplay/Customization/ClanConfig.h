#pragma once

#include <string>

namespace Gameplay::Customization {

// The configuration of one vampire clan; its id is the clan record's value (0 is the ghouls, who have no
// clan of their own).
struct ClanConfig {
    int id = 0;
    // Localization term of the clan's name.
    std::string name;
    // Sprite ids of the clan's icon and symbol.
    std::string icon;
    std::string symbol;
    // Switched on by the server's "content_states" (EnabledClans) when the catalogue was read.
    bool available = false;

    bool Available() const { return available; }
    bool operator==(const ClanConfig& other) const { return id == other.id; }
};

}  // namespace Gameplay::Customization
