#pragma once

#include "Engine/Component.h"
#include "Tasks/Task.h"

namespace Core::Media {

// Music and sounds, a scene component referenced by App (App::AudioManager()). Built out by the audio
// subsystem; the start-up calls Prepare and then awaits InitializeAsync.
class AudioManager : public Engine::Component {
public:
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* SoundsVolumeKey = "sounds_volume";

    // Creates the stored volumes (default 1). Failures are logged and swallowed.
    virtual void Prepare();
    // Takes at least two frames; marks the manager initialised. Failures are logged and swallowed.
    virtual Tasks::Task<void> InitializeAsync();
    bool IsInitialized() const { return _isInitialized; }

protected:
    void SetInitialized() { _isInitialized = true; }

private:
    bool _isInitialized = false;
};

}  // namespace Core::Media
