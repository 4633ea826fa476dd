#pragma once

#include <string>

namespace Gameplay::Customization {

// One entity (body model) of a clan, in the customization configuration.
struct ClanEntityConfig {
    // Localization term of the entity's display name.
    std::string name;
};

}  // namespace Gameplay::Customization
