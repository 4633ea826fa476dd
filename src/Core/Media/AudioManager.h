#pragma once

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::Media {

// Music and sounds, a scene component referenced by App (App::AudioManager()). Built out by the audio
// subsystem; the start-up calls Prepare and then awaits InitializeAsync.
class AudioManager : public Engine::Component {
public:
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* SoundsVolumeKey = "sounds_volume";

    // The volumes from 0 to 1; each change is saved under its key once Prepare has read the stored ones.
    Utils::ObservableVars::Observable<float> MusicVolume{MusicVolumeKey, 1.0f};
    Utils::ObservableVars::Observable<float> SoundVolume{SoundsVolumeKey, 1.0f};

    // Creates the stored volumes (default 1) and takes them. Failures are logged and swallowed.
    virtual void Prepare();
    // Takes at least two frames; marks the manager initialised. Failures are logged and swallowed.
    virtual Tasks::Task<void> InitializeAsync();
    bool IsInitialized() const { return _isInitialized; }

protected:
    void SetInitialized() { _isInitialized = true; }

private:
    bool _isInitialized = false;
    Engine::Subscription _musicChanged;
    Engine::Subscription _soundChanged;
};

}  // namespace Core::Media
