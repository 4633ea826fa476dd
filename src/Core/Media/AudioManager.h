#pragma once

// The app's single audio service, a scene component held by App (App::AudioManager()). Nobody calls it to
// play: every part of the program sends PlaySoundMessage, PlayMusicMessage or StopMusicMessage on the app's
// message bus, and once initialised it fires the middleware's events for them (a SoundId's name; a music's
// "Music_{0}_Start" and "Music_{0}_Stop"). Five music channels hold a request each; the highest channel
// with one is heard, and two music starts are at least MinPlayMusicDelay apart. The music and sound
// volumes live in the preferences and go to the mixer in decibels. Main thread.

#include <array>
#include <memory>
#include <optional>

#include "Core/Media/MusicMessages.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/Audio.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::Media {

class AudioManager : public Engine::Component,
                     public MessageSystem::IMessageListener<PlaySoundMessage>,
                     public MessageSystem::IMessageListener<PlayMusicMessage>,
                     public MessageSystem::IMessageListener<StopMusicMessage> {
public:
    static constexpr int MusicChanelsCount = Media::MusicChanelsCount;
    // The mixer's exposed parameters, also the preference keys.
    static constexpr const char* MusicVolumeParameterName = "music_volume";
    static constexpr const char* SoundVolumeParameterName = "sounds_volume";
    static constexpr float MinPlayMusicDelay = 2.1f;
    // The asset of the middleware's event set-up.
    static constexpr const char* AudioManagerAssetId = "AudioManager";
    // The mixer asset (headless: the mixer's name).
    std::string audioMixerReference = "AudioMixer";
    // Passed with every event: ask the middleware to log an event fired twice.
    bool logDupe = false;

    // From 0 to 1; every change is saved and applied at once (after Prepare).
    Utils::ObservableVars::Observable<float> MusicVolume{"MusicVolume", 1.0f};
    Utils::ObservableVars::Observable<float> SoundVolume{"SoundVolume", 1.0f};

    AudioManager();
    ~AudioManager() override;

    // Loads the mixer, takes the stored volumes and applies them. Failures are logged and swallowed.
    virtual void Prepare();
    // Creates the event set-up, applies the volumes over a few frames, then listens to the bus and sends
    // AudioInitializedMessage. Failures are logged and swallowed.
    virtual Tasks::Task<void> InitializeAsync();

    bool Initialized() const { return _initialized; }
    Engine::AudioMixer* AudioMixer() const { return _audioMixer.get(); }
    // The music whose start event was fired last and not yet stopped.
    MusicId CurrentMusicId() const { return currentMusicId; }
    // The music requested on a channel.
    MusicId MusicOnChanel(MusicChanelId chanel) const { return _musicChanels[static_cast<int>(chanel)]; }

    void OnMessage(const PlaySoundMessage& message) override;
    void OnMessage(const PlayMusicMessage& message) override;
    void OnMessage(const StopMusicMessage& message) override;

    // -80 dB at or below the smallest positive float, else 20 log10(volume).
    static float VolumeToDecibels(float volume);

protected:
    void SetInitialized() { _initialized = true; }
    void OnDestroy() override;

private:
    void ApplyVolumes();
    void OnMusicVolumeChanged(float value);
    void OnSoundVolumeChanged(float value);
    void OnAudioConfigurationChanged(bool deviceWasChanged);
    void PlayCurrentMusic();
    void StopMusic();
    Tasks::Task<void> PlayMusicDelayed(MusicId musicId, Tasks::CancellationToken token);
    void Fire(const std::string& eventName, Engine::Transform* at) const;

    MusicId currentMusicId = MusicId::None;
    bool _initialized = false;
    std::unique_ptr<Engine::AudioMixer> _audioMixer;
    std::optional<UserPrefs::UserPrefFloat> _musicVolumePref;
    std::optional<UserPrefs::UserPrefFloat> _soundVolumePref;
    std::unique_ptr<Tasks::CancellationTokenSource> _serviceLifetimeToken;
    std::unique_ptr<Tasks::CancellationTokenSource> _musicPlayToken;
    double _lastMusicPlayTime = 0.0;
    std::array<MusicId, MusicChanelsCount> _musicChanels{};
    bool _subscribed = false;
    Engine::Subscription _musicChanged;
    Engine::Subscription _soundChanged;
    Engine::Subscription _audioConfigurationChanged;
};

}  // namespace Core::Media
