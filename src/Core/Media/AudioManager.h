#pragma once

#include "Engine/Component.h"

namespace Core::Media {

// Music and sounds, a scene component referenced by App (App::AudioManager()). Built out by the audio
// subsystem.
class AudioManager : public Engine::Component {};

}  // namespace Core::Media
