#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Customization/ClanEntityConfig.h"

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
    // Switched on by the server's "content_states" (EnabledClans) when the configuration was read.
    bool available = false;
    // Localization terms of the clan screen.
    std::string title;
    std::string description;
    std::vector<std::string> professions;
    std::vector<std::string> features;
    // Sprite ids.
    std::string iconPaid;
    std::string preview;
    std::string background;
    std::vector<std::shared_ptr<ClanEntityConfig>> clanEntities;
    // Bought in the clan selection; never chosen at random.
    bool paidClan = false;
    bool show = true;
    bool showTexts = true;
    bool develop = false;
    // The creation window's upgrade panel moves on after a delay instead of its popup.
    bool newCustomization = false;

    bool Available() const { return available; }
    bool RandomAvailable() const { return available && !paidClan; }
    bool PaidClan() const { return paidClan; }
    const std::vector<std::shared_ptr<ClanEntityConfig>>& Entities() const { return clanEntities; }
    // The first entity with that id, or nullptr.
    const ClanEntityConfig* EntityByID(int entityId) const {
        for (const auto& entity : clanEntities)
            if (entity && entity->id == entityId) return entity.get();
        return nullptr;
    }
    void Translate() {}
    bool operator==(const ClanConfig& other) const { return id == other.id; }
};

}  // namespace Gameplay::Customization
