#pragma once

#include <string>

#include "Network/GameShared/Config/DeckType.h"

namespace Gameplay::Battle::Skills {

// The member's name ("Pve"); a value that names no member as its number.
inline std::string DeckTypeName(GameShared::Config::DeckType deckType) {
    switch (deckType) {
        case GameShared::Config::DeckType::Pve:
            return "Pve";
        case GameShared::Config::DeckType::Pvp:
            return "Pvp";
        case GameShared::Config::DeckType::Location:
            return "Location";
    }
    return std::to_string(static_cast<int>(deckType));
}

}  // namespace Gameplay::Battle::Skills
