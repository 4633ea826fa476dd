#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Tutorial {

// The tutorials asked for by kind. TryShow serves seven of them; the world map's kinds (MapPopup through
// EventLocationsUnlock) are asked for by id with their own actions.
enum class TutorialType : std::int32_t {
    EventLocations_Unlock = 0,
    Unions_Info = 1,
    Thanks_For_Playing = 2,
    Transfer_Done = 3,
    Battle_Deck_Button = 4,
    Rivuruv_Sense = 5,
    MapPopup = 6,
    FirstLocationAvailable = 7,
    FirstLocationCompleted = 8,
    ArenaUnlock = 9,
    CovenUnlock = 10,
    DungeonsUnlock = 11,
    LairUnlock = 12,
    EventLocationsUnlock = 13,
    Quests_Popup = 14,
};

// The member's name; the number for a value outside the enumeration.
std::string TutorialTypeName(TutorialType type);

}  // namespace Gameplay::Tutorial
