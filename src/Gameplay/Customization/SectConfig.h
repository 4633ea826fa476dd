#pragma once

#include <string>

namespace Gameplay::Customization {

// The configuration of one vampire sect; ids start at 1 (the sect record's value plus one).
struct SectConfig {
    int id = 0;
    // Localization term of the sect's name.
    std::string name;
    // Id of the sect's emblem material.
    std::string material;
    // Switched on by the server's "content_states" (EnabledSects) when the catalogue was read.
    bool available = false;

    bool Available() const { return available; }
    bool operator==(const SectConfig& other) const { return id == other.id; }
};

}  // namespace Gameplay::Customization
