/*
 * Switches between the UI camera alone and a base camera below it, and moves the game's ears
 * along. EnableCameraAsBase makes a camera the current base with the UI camera as its overlay, and
 * DisableBaseCamera undoes that. AudioListenerTarget registers its transform with the manager, and
 * LateUpdate places the gameplay listener there unless a dialog camera is active. Cameras,
 * listeners and the target are held through handles that can come back empty, so they are tested
 * when used.
 */
#include "Meta/CameraManager/CameraManager.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Effects/FogZones.h"
#include "Engine/CameraBrain.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Transform.h"
#include "Rendering/ImpostorComponents.h"

namespace Meta::CameraManager {

CameraManager* CameraManager::Build(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(ObjectName, parent);
    auto* manager = object->AddComponent<CameraManager>();
    auto* ui = Engine::GameObject::Create(UICameraName, object->GetTransform());
    // The screens are flat: orthographic, but for the screens that show a 3D model (the lootboxes).
    auto* uiCamera = ui->AddComponent<Engine::Camera>();
    uiCamera->SetOrthographic(true);
    // The screens' 3D models are not in the location: they render without its fog.
    ui->AddComponent<Core::Effects::CameraFogEffect>()->_fogSettings.fogDensity = 0.0f;
    manager->SetUICamera(uiCamera);
    ui->AddComponent<Engine::AudioListener>();
    auto* gameplay = Engine::GameObject::Create(GameplayCameraName, object->GetTransform());
    // The view the game is played through: near-camera fading measures from it.
    gameplay->SetTag(Engine::MainCameraTag);
    gameplay->AddComponent<Engine::CameraBrain>();
    manager->SetGameplayCamera(gameplay->AddComponent<Engine::Camera>());
    // Far scenery's impostors face this camera.
    gameplay->AddComponent<::Rendering::SetImpostorsCamera>();
    // A child of the gameplay camera, so it goes on and off with that object and sits at the
    // camera when its local pose is zero.
    Engine::GameObject::Create(GameplayAudioListenerName, gameplay->GetTransform())
        ->AddComponent<Engine::AudioListener>();
    auto* nft =
        Engine::GameObject::Create(NFTCameraName, object->GetTransform())->AddComponent<Engine::Camera>();
    nft->SetEnabled(false);
    manager->SetNFTCamera(nft);
    // Needs both cameras set, since it looks for the listeners on them.
    manager->FindAudioListeners();
    gameplay->SetActive(false);
    return manager;
}

std::string CameraManager::NameOf(const Engine::Camera* camera) {
    return camera ? camera->GetGameObject()->Name() : std::string("null");
}

void CameraManager::FindAudioListeners() {
    auto* ui = UICamera();
    _uiAudioListener = ui ? ui->GetComponent<Engine::AudioListener>() : nullptr;
    auto* gameplay = GameplayCamera();
    _gameplayAudioListener =
        gameplay ? gameplay->GetComponentInChildren<Engine::AudioListener>(true) : nullptr;
}

// The live listener decides; without one, the value last asked for is given.
bool CameraManager::UIAudioListenerEnabled() const {
    if (const auto* listener = _uiAudioListener.Get()) return listener->Enabled();
    return _uiAudioListenerEnabled;
}

// Needs a camera: null would match a handle that has become empty.
bool CameraManager::StacksUICamera(const Engine::Camera* camera) const {
    return std::any_of(_stacks.begin(), _stacks.end(),
                       [camera](const auto& stacked) { return stacked.Get() == camera; });
}

void CameraManager::EnableGameplayCamera() {
    EnableCameraAsBase(GameplayCamera(), true);
}

void CameraManager::DisableGameplayCamera(bool uiCamAudioListener) {
    DisableBaseCamera(GameplayCamera(), true, uiCamAudioListener);
}

void CameraManager::EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener) {
    Engine::Debug::Log("CameraManager EnableCameraAsBase " + NameOf(camera) + " " +
                       (camAudioListener ? "True" : "False"));
    if (!camera) return;
    if (camera->GetGameObject()->ActiveSelf() && StacksUICamera(camera)) return;
    if (_currentBaseCamera.Get() == camera) return;
    _currentBaseCamera = camera;
    Engine::Debug::Log("CameraManager CurrentBaseCameraData = " + NameOf(camera));
    // A camera switched off elsewhere can still have its entry; a second one is avoided.
    if (!StacksUICamera(camera)) _stacks.emplace_back(camera);
    camera->GetGameObject()->SetActive(true);
    _uiCameraIsOverlay = true;
    if (camAudioListener) {
        // Kept even when there is no listener, for UIAudioListenerEnabled.
        _uiAudioListenerEnabled = false;
        if (auto* listener = _uiAudioListener.Get()) listener->SetEnabled(false);
    }
}

void CameraManager::DisableBaseCamera(Engine::Camera* camera, bool camAudioListener,
                                      bool uiCamAudioListener) {
    Engine::Debug::Log("CameraManager DisableBaseCamera " + NameOf(camera) + " " +
                       (camAudioListener ? "True" : "False"));
    if (!camera) return;
    // Also drops entries whose camera has gone.
    std::erase_if(_stacks, [camera](const auto& stacked) { return !stacked || stacked.Get() == camera; });
    camera->GetGameObject()->SetActive(false);
    // Disabling a camera that is not the base leaves the UI camera and its listener alone. After
    // enabling A, then B, disabling A hides A, while B stays the base and the UI camera its
    // overlay.
    if (_currentBaseCamera.Get() != camera) return;
    _uiCameraIsOverlay = false;
    if (camAudioListener) {
        _uiAudioListenerEnabled = uiCamAudioListener;
        if (auto* listener = _uiAudioListener.Get()) listener->SetEnabled(uiCamAudioListener);
    }
    _currentBaseCamera = nullptr;
    Engine::Debug::Log("CameraManager CurrentBaseCameraData = null");
}

void CameraManager::EnableActiveDialogCamera(Engine::GameObject* camera) {
    // The previous dialog camera goes first, so at most one of them is left on by this class; a
    // null camera just closes it.
    DisableActiveDialogCamera();
    _activeDialogCamera = camera;
    if (camera) camera->SetActive(true);
    // LateUpdate stops moving the listener while a dialog camera is active; without the reset it
    // would stay where the target last was.
    ResetGameplayAudioListener();
}

void CameraManager::ResetGameplayAudioListener() {
    auto* listener = _gameplayAudioListener.Get();
    if (!listener) return;
    listener->GetTransform()->SetLocalPosition({});
    listener->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
}

// The entries are bit masks, not layer numbers: layer 3 is 8. Removal comes last, so a layer in
// both lists ends up hidden. Mask 0101 with 0010 added and 0001 removed gives 0110.
void CameraManager::ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                               const std::vector<std::uint32_t>& removeLayers) {
    auto* camera = GameplayCamera();
    if (!camera) return;
    std::uint32_t mask = camera->CullingMask();
    for (const auto layers : addLayers) mask |= layers;
    for (const auto layers : removeLayers) mask &= ~layers;
    camera->SetCullingMask(mask);
}

void CameraManager::EnableAudioListenerTarget(Engine::Transform* target) {
    _audioListenerTarget = target;
}

void CameraManager::DisableAudioListenerTarget(Engine::Transform* target) {
    // Only the present target can be cleared: when B has replaced A, a late call for A changes
    // nothing.
    if (!target || _audioListenerTarget.Get() != target) return;
    _audioListenerTarget = nullptr;
    ResetGameplayAudioListener();
}

// After all movement of the frame: heard from the character, the ears turned with the view.
void CameraManager::LateUpdate() {
    if (_activeDialogCamera.Get()) return;
    auto* target = _audioListenerTarget.Get();
    auto* listener = _gameplayAudioListener.Get();
    auto* camera = GameplayCamera();
    if (!target || !listener || !camera) return;
    listener->GetTransform()->SetPosition(target->Position());
    listener->GetTransform()->SetRotation(camera->GetTransform()->Rotation());
}

// The audio target stays registered, so LateUpdate follows it again from its next call.
void CameraManager::DisableActiveDialogCamera() {
    if (auto* active = _activeDialogCamera.Get()) active->SetActive(false);
    _activeDialogCamera = nullptr;
}

void CameraManager::UpdateGameplayCameraNow() {
    auto* camera = GameplayCamera();
    auto* brain = camera ? camera->GetComponent<Engine::CameraBrain>() : nullptr;
    if (brain) brain->ManualUpdate();
}

void AudioListenerTarget::Activate() {
    // A second call while active changes nothing. The manager is looked up only in this method: if
    // there is none yet, OnEnable does not look again, and it takes a Deactivate and a new
    // Activate.
    if (_isActive) return;
    _isActive = true;
    _cameraManager = Core::App::CameraManager();
    if (auto* manager = _cameraManager.Get()) manager->EnableAudioListenerTarget(GetTransform());
    _cancelationToken = Core::App::AppCancelationToken();
}

void AudioListenerTarget::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    if (auto* manager = _cameraManager.Get()) manager->DisableAudioListenerTarget(GetTransform());
}

// True once the app's token, taken in Activate, is cancelled; the engine callbacks below then
// leave the manager alone.
bool AudioListenerTarget::ShuttingDown() const {
    return _cancelationToken.IsCancellationRequested();
}

void AudioListenerTarget::OnEnable() {
    // Enabling the object before Activate registers nothing; after it, this takes back the place
    // that OnDisable gave up.
    if (!_isActive || ShuttingDown()) return;
    if (auto* manager = _cameraManager.Get()) manager->EnableAudioListenerTarget(GetTransform());
}

void AudioListenerTarget::OnDisable() {
    if (!_isActive || ShuttingDown()) return;
    if (auto* manager = _cameraManager.Get()) manager->DisableAudioListenerTarget(GetTransform());
}

void AudioListenerTarget::OnDestroy() {
    if (!_isActive || ShuttingDown()) return;
    // After an OnDisable this finds another target or none, and changes nothing.
    if (auto* manager = _cameraManager.Get()) manager->DisableAudioListenerTarget(GetTransform());
}

void UpdateActiveCameraAtOnce() {
    if (auto* cameras = Core::App::CameraManager()) cameras->UpdateGameplayCameraNow();
}

}  // namespace Meta::CameraManager
