#pragma once

#include <cstdint>

namespace Core::Media {

// The game's sound events by name; the audio subsystem plays them. None plays nothing.
enum class SoundId : std::int32_t {
    None = 0,
    ButtonClicked = 1,
    PopupOpened = 2,
    CutsceneStart = 20,
    CutsceneStop = 21,
};

}  // namespace Core::Media
