#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Media {

// The game's sound events. Only the ids other code names so far; the audio subsystem owns the full list,
// and an id it adds travels as its number meanwhile.
enum class SoundId : std::int32_t {
    None = 0,
    ButtonClicked = 1,
    PopupOpened = 2,
    PopupClosed = 3,
    MainUiTabSwitched = 6,
    HealthRestored = 15,
    CutsceneStart = 20,
    CutsceneStop = 21,
    Resist_Indicate_Rotate = 32,
    BattleWon = 35,
    BattleLose = 36,
    UI_heal_notification = 193,
    // Stops the dialog voice that is playing.
    StopDialog = 9003,
    // A cinematic opens and closes.
    CinematicOpen = 9004,
    CinematicClose = 9005,
};

}  // namespace Core::Media
