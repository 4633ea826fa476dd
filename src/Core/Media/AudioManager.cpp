/*
 * Turns bus messages into audio events and keeps the volumes in step with preferences and mixer.
 * Prepare comes first, since it creates the mixer, the preferences and the lifetime token without
 * which no music starts; InitializeAsync then opens the message handlers. A music request is
 * stored in its channel, PlayCurrentMusic picks a channel, and PlayMusicDelayed fires the start
 * event after any wait. OnDestroy ends the subscriptions and cancels a waiting start.
 */
#include "Core/Media/AudioManager.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Tasks/Waits.h"

namespace Core::Media {

namespace {

void LogCaught(const char* where, const std::exception& e) {
    Engine::Debug::LogError(std::string(where) + " catch exception " + e.what() + "\n" +
                            Engine::StackTrace());
}

}  // namespace

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() = default;

float AudioManager::VolumeToDecibels(float volume) {
    // Zero has no finite logarithm, so silence gets a fixed floor. Otherwise 1.0 gives 0 dB, 0.5
    // about -6 dB and 0.1 gives -20 dB.
    if (volume <= std::numeric_limits<float>::denorm_min()) return -80.0f;
    return 20.0f * std::log10(volume);
}

void AudioManager::Prepare() {
    try {
        _audioMixer = std::make_unique<Engine::AudioMixer>(audioMixerReference);
        _musicVolumePref.emplace(MusicVolumeParameterName, 1.0f);
        _soundVolumePref.emplace(SoundVolumeParameterName, 1.0f);
        _serviceLifetimeToken = std::make_unique<Tasks::CancellationTokenSource>();
        // Dropping earlier subscriptions first lets Prepare run again without handlers being
        // called twice.
        _musicChanged.Unsubscribe();
        _soundChanged.Unsubscribe();
        _audioConfigurationChanged.Unsubscribe();
        // The stored value is set before subscribing, so loading it does not call the handler;
        // ApplyVolumes below pushes both volumes to the mixer.
        MusicVolume.SetValue(_musicVolumePref->Value());
        _musicChanged =
            MusicVolume.OnValueChanged.Subscribe([this](float value) { OnMusicVolumeChanged(value); });
        SoundVolume.SetValue(_soundVolumePref->Value());
        _soundChanged =
            SoundVolume.OnValueChanged.Subscribe([this](float value) { OnSoundVolumeChanged(value); });
        _audioConfigurationChanged = Engine::AudioSettings::OnAudioConfigurationChanged().Subscribe(
            [this](bool deviceWasChanged) { OnAudioConfigurationChanged(deviceWasChanged); });
        ApplyVolumes();
    } catch (const std::exception& e) {
        LogCaught("[AudioManager Prepare]", e);
    }
}

Tasks::Task<void> AudioManager::InitializeAsync() {
    // The component can be destroyed while this coroutine is suspended, so self is checked after
    // each wait before a member is touched.
    const Engine::Ref<AudioManager> self(this);
    try {
        ApplyVolumes();
        co_await Tasks::NextFrame();
        if (!self) co_return;
        App::RequireAssetsManager()->CreateObject(AudioManagerAssetId, App::RequireRootTransform());
        ApplyVolumes();
        co_await Tasks::NextFrame();
        if (!self) co_return;
        ApplyVolumes();
        // Set before the announcement below, so a listener that answers it with a play request is
        // not turned away by the handlers.
        _initialized = true;
        auto bus = App::RequireMessageBus();
        bus->Subscribe(this);
        _subscribed = true;
        bus->SendMessage(AudioInitializedMessage());
    } catch (const std::exception& e) {
        LogCaught("[AudioManager InitializeAsync]", e);
    }
}

void AudioManager::OnDestroy() {
    _musicChanged.Unsubscribe();
    _soundChanged.Unsubscribe();
    _audioConfigurationChanged.Unsubscribe();
    // Uses the accessor that may return null, as the bus can already be gone during teardown.
    if (_subscribed)
        if (auto bus = App::MessageBus()) bus->Unsubscribe(this);
    _subscribed = false;
    // The play token is linked to this source, so cancelling here also ends a music start that is
    // still waiting.
    if (_serviceLifetimeToken) _serviceLifetimeToken->Cancel();
    _serviceLifetimeToken.reset();
    _musicPlayToken.reset();
}

void AudioManager::ApplyVolumes() {
    OnMusicVolumeChanged(MusicVolume.Value());
    OnSoundVolumeChanged(SoundVolume.Value());
}

void AudioManager::OnMusicVolumeChanged(float value) {
    // The guards let ApplyVolumes run when Prepare has not created the preference or the mixer.
    if (_musicVolumePref) _musicVolumePref->SetValue(value);
    if (_audioMixer) _audioMixer->SetFloat(MusicVolumeParameterName, VolumeToDecibels(value));
}

void AudioManager::OnSoundVolumeChanged(float value) {
    if (_soundVolumePref) _soundVolumePref->SetValue(value);
    if (_audioMixer) _audioMixer->SetFloat(SoundVolumeParameterName, VolumeToDecibels(value));
}

void AudioManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    ApplyVolumes();
    if (deviceWasChanged) PlayCurrentMusic();
}

void AudioManager::Fire(const std::string& eventName, Engine::Transform* at) const {
    Engine::AudioEvents::Fire(eventName, at, logDupe);
}

void AudioManager::OnMessage(const PlaySoundMessage& message) {
    // Sounds requested before initialisation are dropped, not queued.
    if (!_initialized || message.SoundIdValue() == SoundId::None) return;
    const std::string name = SoundEventName(message.SoundIdValue());
    if (!Engine::AudioEvents::HasEvent(name)) return;
    // Without a sender the sound is placed at the manager's own transform.
    Fire(name, message.Sender() ? message.Sender() : GetTransform());
}

void AudioManager::OnMessage(const PlayMusicMessage& message) {
    if (!_initialized || message.MusicIdValue() == MusicId::None) return;
    const int chanel = static_cast<int>(message.Channel());
    if (chanel < 0 || chanel >= MusicChanelsCount) return;
    _musicChanels[chanel] = message.MusicIdValue();
    PlayCurrentMusic();
}

void AudioManager::OnMessage(const StopMusicMessage& message) {
    if (!_initialized) return;
    const int chanel = static_cast<int>(message.Channel());
    // Stopping General clears the requests of every channel; another channel clears just its own.
    if (message.Channel() == MusicChanelId::General) {
        _musicChanels.fill(MusicId::None);
    } else if (chanel > 0 && chanel < MusicChanelsCount) {
        _musicChanels[chanel] = MusicId::None;
    }
    StopMusic();
    // A request left on another channel takes over. With music on channels 1 and 3, stopping 3
    // brings back the music of channel 1.
    PlayCurrentMusic();
}

void AudioManager::PlayCurrentMusic() {
    MusicId chosen = MusicId::None;
    // Scans from the highest index down, so with requests on channels 0 and 2 the one on 2 is
    // chosen.
    for (int chanel = MusicChanelsCount - 1; chanel >= 0; --chanel) {
        if (_musicChanels[chanel] != MusicId::None) {
            chosen = _musicChanels[chanel];
            break;
        }
    }
    if (chosen == MusicId::None) return;
    // Asking again for what plays restarts it after the full spacing.
    if (chosen == currentMusicId) _lastMusicPlayTime = Engine::Time::GameTime();
    // Must follow the comparison above, because it resets currentMusicId. It also cancels a start
    // still waiting, so a replaced request cannot begin later.
    StopMusic();
    if (!_serviceLifetimeToken) return;
    // Cancelled either by StopMusic, for this start alone, or through the lifetime token when the
    // component is destroyed.
    _musicPlayToken = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(_serviceLifetimeToken->Token()));
    PlayMusicDelayed(chosen, _musicPlayToken->Token()).Forget();
}

Tasks::Task<void> AudioManager::PlayMusicDelayed(MusicId musicId, Tasks::CancellationToken token) {
    const Engine::Ref<AudioManager> self(this);
    const double now = Engine::Time::GameTime();
    const double elapsed = now - _lastMusicPlayTime;
    _lastMusicPlayTime = now;
    if (elapsed < MinPlayMusicDelay) {
        // With 0.6 seconds elapsed of the 2.1 required, the wait is 1500 milliseconds.
        const auto wait = std::chrono::milliseconds(
            static_cast<std::int64_t>(std::nearbyint((MinPlayMusicDelay - elapsed) * 1000.0)));
        try {
            co_await Tasks::Delay(wait, token);
        } catch (const Tasks::OperationCanceledException&) {
            co_return;
        }
    }
    // self is tested first, since nothing below may touch the component once it is gone.
    if (!self || token.IsCancellationRequested()) co_return;
    currentMusicId = musicId;
    Fire(MusicIdExtensions::ToMusicPlayEventId(musicId), GetTransform());
}

// Leaves the channel requests alone, so PlayCurrentMusic can choose among them afterwards.
void AudioManager::StopMusic() {
    if (_musicPlayToken) {
        _musicPlayToken->Cancel();
        _musicPlayToken.reset();
    }
    // A start that was still waiting never set currentMusicId, so no stop event is fired for it.
    if (currentMusicId == MusicId::None) return;
    Fire(MusicIdExtensions::ToMusicStopEventId(currentMusicId), GetTransform());
    currentMusicId = MusicId::None;
}

}  // namespace Core::Media
