#pragma once

#include <cstdint>

namespace Gameplay::Customization {

// The stages of character creation, in the order the story reaches them; Recustomize is the paid change
// of a finished character.
enum class CustomizationStage : std::int32_t {
    None = 0,
    Clan = 1,
    Sect = 2,
    Weapon = 3,
    Body = 4,
    Recustomize = 5
};

}  // namespace Gameplay::Customization
