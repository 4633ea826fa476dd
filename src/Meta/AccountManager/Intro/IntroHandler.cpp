/*
 * Finds or creates the one remembered intro object and switches its camera, object and message
 * subscription on and off together. _isActive makes Show and Hide alternate: a repeated call
 * returns at once. The music has a flag of its own, set by PlayMusic and cleared by StopMusic, so
 * Hide alone leaves it as it was while Destroy ends both. Other music is stopped through the
 * message bus, not by a direct call to the audio manager.
 */
#include "Meta/AccountManager/Intro/IntroHandler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Utils/AnimatorHashes.h"

namespace Meta::AccountManager {

Engine::Ref<IntroHandler> IntroHandler::_instance;

IntroHandler* IntroHandler::Instance() {
    if (auto* remembered = _instance.Get()) return remembered;
    // Inactive objects count because Hide deactivates the intro; skipping them could create a
    // second one.
    for (auto* handler : Engine::Object::FindObjectsOfType<IntroHandler>(true)) {
        if (handler->GetGameObject()->Name() == ObjectName) {
            _instance = handler;
            return handler;
        }
    }
    auto assets = Core::App::AssetsManager();
    if (!assets)
        throw std::logic_error("IntroHandler Instance: no intro object in the scene and no assets manager");
    auto* object = assets->CreateObject(AssetId, Core::App::RootTransform());
    auto* handler = object ? object->GetComponent<IntroHandler>() : nullptr;
    if (!handler) throw std::runtime_error("IntroHandler Instance: the asset \"Intro\" has no intro handler");
    // Remembered only after the check, so a call that throws leaves _instance empty and the next
    // one searches again.
    _instance = handler;
    return handler;
}

void IntroHandler::Show() {
    if (_isActive) return;
    // Set before the steps that can throw and kept when one does, so a later Hide still undoes the
    // steps that were taken.
    _isActive = true;
    try {
        if (auto* camera = _cameraData.Get()) {
            // The base camera of the stack, the audio listener staying where it is.
            if (auto* cameras = Core::App::CameraManager())
                cameras->EnableCameraAsBase(camera, false);
            else
                camera->SetEnabled(true);
        }
        GetGameObject()->SetActive(true);
        if (auto* animator = _animator.Get()) animator->SetTrigger(Utils::AnimatorHashes::PlayParameterId);
        // Without a bus this throws with the camera and the object already on, and PlayMusic is
        // not reached.
        Core::App::RequireMessageBus()->Subscribe(this);
        PlayMusic();
        Engine::Debug::Log("IntroHandler Show");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[IntroHandler Show] catch exception ") + e.what() + "\n" +
                                Engine::StackTrace());
    }
}

void IntroHandler::Hide() {
    if (!_isActive) return;
    _isActive = false;
    try {
        if (auto* camera = _cameraData.Get()) {
            if (auto* cameras = Core::App::CameraManager())
                cameras->DisableBaseCamera(camera, false, false);
            else
                camera->SetEnabled(false);
        }
        GetGameObject()->SetActive(false);
        // Last of the undoing steps: when there is no bus, the camera and the object are already
        // off.
        Core::App::RequireMessageBus()->Unsubscribe(this);
        Engine::Debug::Log("IntroHandler Hide");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[IntroHandler Hide] catch exception ") + e.what() + "\n" +
                                Engine::StackTrace());
    }
}

void IntroHandler::Destroy() {
    Hide();
    StopMusic();
    // Forgetting the instance lets the next Instance call search or create anew; if another
    // handler is remembered, it stays.
    if (_instance.Get() == this) _instance = nullptr;
    if (auto assets = Core::App::AssetsManager()) {
        assets->DestroyObject(GetGameObject());
    } else {
        Engine::Object::Destroy(GetGameObject());
    }
}

// The intro's own music replaces every channel of the audio manager's (after a log-out the lobby's would
// play on). The headless scene has no audio sources on the music mixer group: the flag stands for them.
void IntroHandler::PlayMusic() {
    StopManagersMusic();
    _isMusicPlaying = true;
}

void IntroHandler::StopMusic() {
    StopManagersMusic();
    _isMusicPlaying = false;
}

void IntroHandler::StopManagersMusic() {
    // The bus is optional here, unlike in Show: without one nothing is sent, and Destroy can go on
    // to remove the object.
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Core::Media::StopMusicMessage(Core::Media::MusicChanelId::General));
}

void IntroHandler::OnMessage(const Core::Media::AudioInitializedMessage& /*message*/) {}

}  // namespace Meta::AccountManager
