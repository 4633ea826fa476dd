#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Tasks/Cancellation.h"

namespace Engine {
class CameraBrain;
class Transform;
}  // namespace Engine

namespace Meta::CameraManager {

// The camera stack, a scene component referenced by App (App::CameraManager()): the UI camera that draws
// the screens, always on top, and the gameplay camera that shows the 3D locations (switched off outside
// them). One camera at a time is the base of the stack; the UI camera is an overlay on it, or its own base
// when there is none. The gameplay camera follows the live virtual camera through its brain. A camera for
// NFT photos renders only when the photo screen switches it on. The gameplay audio listener, under the
// gameplay camera, is kept at the player character (its AudioListenerTarget) with the camera's rotation,
// except while a dialog camera is active. Main thread.
class CameraManager : public Engine::Component {
public:
    static constexpr const char* ObjectName = "CameraManager";
    static constexpr const char* UICameraName = "UICamera";
    static constexpr const char* GameplayCameraName = "GameplayCamera";
    static constexpr const char* NFTCameraName = "NFTCamera";
    static constexpr const char* GameplayAudioListenerName = "AudioListener";

    // The camera rig of the start scene under parent: the manager with the UI camera (and its audio
    // listener), the gameplay camera (with its brain and, on a child, the gameplay audio listener; inactive)
    // and the NFT camera (not rendering). Returns the manager.
    static CameraManager* Build(Engine::Transform* parent);

    // The camera that renders the UI canvas.
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }
    void SetUICamera(Engine::Camera* camera) { _uiCamera = camera; }
    // The camera that shows the locations; its object is active only while it is the base camera.
    Engine::Camera* GameplayCamera() const { return _gameplayCamera.Get(); }
    void SetGameplayCamera(Engine::Camera* camera) { _gameplayCamera = camera; }

    // The camera that renders NFT photos; the photo screen switches it on while it captures.
    Engine::Camera* NFTCamera() const { return _nftCamera.Get(); }
    void SetNFTCamera(Engine::Camera* camera) { _nftCamera = camera; }
    Engine::AudioListener* UIAudioListener() const { return _uiAudioListener.Get(); }
    Engine::AudioListener* GameplayAudioListener() const { return _gameplayAudioListener.Get(); }
    // Takes the listeners of the two cameras (the UI camera's own, the first under the gameplay camera).
    void FindAudioListeners();

    // The base camera of the stack; nullptr when the UI camera is its own base.
    Engine::Camera* CurrentBaseCamera() const { return _currentBaseCamera.Get(); }
    // The UI camera draws as an overlay on the base camera (else as the base itself).
    bool UICameraIsOverlay() const { return _uiCameraIsOverlay; }
    bool UIAudioListenerEnabled() const;
    // The camera's stack holds the UI camera.
    bool StacksUICamera(const Engine::Camera* camera) const;

    // Makes the gameplay camera the base, the UI camera an overlay on it, the UI audio listener off.
    void EnableGameplayCamera();
    // Switches the gameplay camera off; with uiCamAudioListener the UI camera's audio listener goes on
    // (else off).
    void DisableGameplayCamera(bool uiCamAudioListener);
    // Enabling the base camera again, or one that already carries the UI camera, changes nothing.
    void EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener);
    // A camera that is not the base still loses its stack and goes off; the base state stays.
    void DisableBaseCamera(Engine::Camera* camera, bool camAudioListener, bool uiCamAudioListener);

    // The dialog camera: a virtual camera object of the scene that stages a moment (a zoom, a dialog). The
    // previous one goes off, this one on (nothing for nullptr but the previous one going off).
    void EnableActiveDialogCamera(Engine::GameObject* camera);
    // The active dialog camera goes off, if there is one.
    void DisableActiveDialogCamera();
    Engine::GameObject* ActiveDialogCamera() const { return _activeDialogCamera.Get(); }

    // Adds every mask of addLayers to the gameplay camera's culling mask, then removes every mask of
    // removeLayers (so a mask in both ends removed).
    void ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                    const std::vector<std::uint32_t>& removeLayers);

    // Where the gameplay audio listener is kept each frame; the last one set wins.
    void EnableAudioListenerTarget(Engine::Transform* target);
    // Only the current target is released; the listener goes back to its place under the gameplay camera.
    void DisableAudioListenerTarget(Engine::Transform* target);
    Engine::Transform* AudioListenerTarget() const { return _audioListenerTarget.Get(); }

    // The gameplay camera's brain puts it at the live virtual camera at once (not waiting for the end of
    // the frame). Nothing without a gameplay camera or brain.
    void UpdateGameplayCameraNow();

protected:
    void LateUpdate() override;

private:
    static std::string NameOf(const Engine::Camera* camera);
    void ResetGameplayAudioListener();

    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Camera> _gameplayCamera;
    Engine::Ref<Engine::Camera> _nftCamera;
    Engine::Ref<Engine::AudioListener> _uiAudioListener;
    Engine::Ref<Engine::AudioListener> _gameplayAudioListener;
    Engine::Ref<Engine::Transform> _audioListenerTarget;
    Engine::Ref<Engine::Camera> _currentBaseCamera;
    // The cameras whose stack holds the UI camera.
    std::vector<Engine::Ref<Engine::Camera>> _stacks;
    Engine::Ref<Engine::GameObject> _activeDialogCamera;
    bool _uiCameraIsOverlay = false;
    bool _uiAudioListenerEnabled = true;
};

// The marker on a character model that keeps the gameplay audio listener at the character. Activated once
// (by the player character after each build of its model); while active it takes the target again when its
// object is enabled and releases it when disabled or destroyed, except while the application shuts down.
class AudioListenerTarget : public Engine::Component {
public:
    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ShuttingDown() const;

    bool _isActive = false;
    Engine::Ref<CameraManager> _cameraManager;
    Tasks::CancellationToken _cancelationToken;
};

// The camera stack's step of a freshly placed player camera: the gameplay camera takes the new placement
// at once, so that the first frame shows it (nothing without the app's camera manager).
void UpdateActiveCameraAtOnce();

}  // namespace Meta::CameraManager
