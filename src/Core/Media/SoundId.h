#pragma once


namespace Core::Media {

// Sounds by id (the audio subsystem names the others).
enum class SoundId : int { ButtonClicked = 1 };

}  // namespace Core::Media
