/*
 * Turns a map point's state into its fixed name.
 */
#include "Gameplay/Lobby/Map/DestinationState.h"

namespace Gameplay::Lobby::Map {

const char* DestinationStateName(DestinationState state) {
    switch (state) {
        case DestinationState::NONE:
            return "NONE";
        case DestinationState::AVAILABLE:
            return "AVAILABLE";
        case DestinationState::COMPLETE:
            return "COMPLETE";
        case DestinationState::LOCKED:
            return "LOCKED";
        case DestinationState::HIDDEN:
            return "HIDDEN";
    }
    // Reached only by a value cast from outside the enum, such as 5. The switch has no default, so
    // compilers can warn about an unhandled new state.
    return "Unknown";
}

}  // namespace Gameplay::Lobby::Map
