#pragma once

#include <string>

#include "Core/Media/MusicId.h"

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
    // The sect's own music.
    Core::Media::MusicId musicId = Core::Media::MusicId::None;

    bool Available() const { return available; }
    bool operator==(const SectConfig& other) const { return id == other.id; }
};

}  // namespace Gameplay::Customization
