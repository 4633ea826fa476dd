#pragma once

#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Meta::AccountManager {

// The intro scene of the start screen: its camera, its animation and its music, shown from the start-up
// until gameplay destroys it. The headless scene has neither camera nor music: a missing camera or
// animator is skipped. Main thread.
class IntroHandler : public Engine::Component,
                     public Core::MessageSystem::IMessageListener<Core::Media::AudioInitializedMessage> {
public:
    static constexpr const char* ObjectName = "Intro";
    static constexpr const char* AssetId = "Intro";
    static constexpr const char* IntroMixerPath = "Master/Music/Background";

    // The remembered instance; else the intro object of the loaded scenes (named "Intro", inactive ones
    // included); only when there is none, it is created from the asset "Intro" under App::RootTransform()
    // through App::AssetsManager() (std::logic_error when there is no assets manager yet).
    static IntroHandler* Instance();

    // Nothing while shown. Otherwise: its camera renders (the camera manager's base camera when there is
    // one), the object is active, the animator's "play"
    // trigger is set, it listens on App::MessageBus() and plays the music. A failure (no message bus) is
    // logged "[IntroHandler Show] catch exception ..." and swallowed.
    void Show();
    // Nothing while hidden. Otherwise the camera stops rendering, the object is inactive and it stops
    // listening. A failure is logged "[IntroHandler Hide] catch exception ..." and swallowed.
    void Hide();
    // Hide, then the object goes (through App::AssetsManager() when there is one).
    void Destroy();
    // An animation event of the intro asset may call it: plays the music.
    void AfterShow() { PlayMusic(); }
    // Both first stop every music channel of the audio manager (StopMusicMessage General on the bus).
    void PlayMusic();
    void StopMusic();
    // The audio manager is ready; the intro has nothing to do.
    void OnMessage(const Core::Media::AudioInitializedMessage& message) override;

    bool IsShown() const { return _isActive; }
    bool IsMusicPlaying() const { return _isMusicPlaying; }

    Engine::Ref<Engine::Camera> _cameraData;
    Engine::Ref<Engine::Animator> _animator;

private:
    static void StopManagersMusic();

    static Engine::Ref<IntroHandler> _instance;
    bool _isActive = false;
    bool _isMusicPlaying = false;
};

}  // namespace Meta::AccountManager
