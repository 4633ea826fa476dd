#pragma once

// A source of the sound id to play: a fixed one, or one chosen by the ground and speed of a character
// (footsteps). Implemented by the audio subsystem's providers; validated against the scene object that
// carries it. Main thread.

#include "Network/ClientEnums/SoundId.h"

namespace Engine {
class GameObject;
}

namespace Core::Media {

class ISoundIdProvider {
public:
    virtual ~ISoundIdProvider() = default;
    virtual Core::Media::SoundId SoundId() const = 0;
    virtual void Validate(Engine::GameObject* validatedBy) = 0;
};

}  // namespace Core::Media
