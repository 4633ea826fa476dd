#pragma once

namespace Gameplay::Lobby::Map {

// The state a world-map point shows.
enum class DestinationState : int { NONE = 0, AVAILABLE = 1, COMPLETE = 2, LOCKED = 3, HIDDEN = 4 };

// "NONE", "AVAILABLE" ...; "Unknown" for a value outside the five.
const char* DestinationStateName(DestinationState state);

}  // namespace Gameplay::Lobby::Map
