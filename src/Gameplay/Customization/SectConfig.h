#pragma once

#include <string>
#include <vector>

#include "Core/Media/MusicId.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Customization {

// The configuration of one vampire sect; ids start at 1 (the sect record's value plus one).
struct SectConfig {
    int id = 0;
    // Localization term of the sect's name.
    std::string name;
    // Id of the sect's emblem material.
    std::string material;
    // Switched on by the server's "content_states" (EnabledSects) when the configuration was read.
    bool available = false;
    // Localization terms of the sect screens.
    std::string title;
    std::string description;
    std::string qualities;
    std::string advantages;
    std::string disadvantages;
    std::string attributes;
    // Id of the material of the sect belt on the character model.
    std::string sectMaterial;
    // The sect's own music.
    ::Core::Media::MusicId musicId = ::Core::Media::MusicId::None;
    std::vector<Items::InventoryItemPair> price;
    bool showTexts = true;
    bool develop = false;

    bool Available() const { return available; }
    bool operator==(const SectConfig& other) const { return id == other.id; }
};

}  // namespace Gameplay::Customization
