#include "Core/Media/AudioManager.h"

#include <exception>
#include <string>

#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/Debug.h"
#include "Engine/Ref.h"
#include "Tasks/Waits.h"

namespace Core::Media {

void AudioManager::Prepare() {
    try {
        UserPrefs::UserPrefFloat music(MusicVolumeKey, 1.0f);
        UserPrefs::UserPrefFloat sounds(SoundsVolumeKey, 1.0f);
        _musicChanged.Unsubscribe();
        _soundChanged.Unsubscribe();
        MusicVolume.SetValue(music.Value());
        SoundVolume.SetValue(sounds.Value());
        _musicChanged = MusicVolume.OnValueChanged.Subscribe(
            [](const float& value) { UserPrefs::UserPrefFloat(MusicVolumeKey, 1.0f).SetValue(value); });
        _soundChanged = SoundVolume.OnValueChanged.Subscribe(
            [](const float& value) { UserPrefs::UserPrefFloat(SoundsVolumeKey, 1.0f).SetValue(value); });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[AudioManager Prepare] catch exception ") + e.what() + "\n" +
                                Engine::StackTrace());
    }
}

Tasks::Task<void> AudioManager::InitializeAsync() {
    const Engine::Ref<AudioManager> self(this);
    co_await Tasks::NextFrame();
    co_await Tasks::NextFrame();
    if (self) SetInitialized();
}

}  // namespace Core::Media
