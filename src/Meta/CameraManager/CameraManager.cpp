#include "Meta/CameraManager/CameraManager.h"

#include <algorithm>

#include "Core/App.h"
#include "Engine/CameraBrain.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Meta::CameraManager {

CameraManager* CameraManager::Build(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(ObjectName, parent);
    auto* manager = object->AddComponent<CameraManager>();
    manager->SetUICamera(
        Engine::GameObject::Create(UICameraName, object->GetTransform())->AddComponent<Engine::Camera>());
    auto* gameplay = Engine::GameObject::Create(GameplayCameraName, object->GetTransform());
    gameplay->AddComponent<Engine::CameraBrain>();
    manager->SetGameplayCamera(gameplay->AddComponent<Engine::Camera>());
    gameplay->SetActive(false);
    return manager;
}

std::string CameraManager::NameOf(const Engine::Camera* camera) {
    return camera ? camera->GetGameObject()->Name() : std::string("null");
}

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
    if (!StacksUICamera(camera)) _stacks.emplace_back(camera);
    camera->GetGameObject()->SetActive(true);
    _uiCameraIsOverlay = true;
    if (camAudioListener) _uiAudioListenerEnabled = false;
}

void CameraManager::DisableBaseCamera(Engine::Camera* camera, bool camAudioListener,
                                      bool uiCamAudioListener) {
    Engine::Debug::Log("CameraManager DisableBaseCamera " + NameOf(camera) + " " +
                       (camAudioListener ? "True" : "False"));
    if (!camera) return;
    std::erase_if(_stacks, [camera](const auto& stacked) { return !stacked || stacked.Get() == camera; });
    camera->GetGameObject()->SetActive(false);
    if (_currentBaseCamera.Get() != camera) return;
    _uiCameraIsOverlay = false;
    if (camAudioListener) _uiAudioListenerEnabled = uiCamAudioListener;
    _currentBaseCamera = nullptr;
    Engine::Debug::Log("CameraManager CurrentBaseCameraData = null");
}

void CameraManager::EnableActiveDialogCamera(Engine::GameObject* camera) {
    DisableActiveDialogCamera();
    _activeDialogCamera = camera;
    if (camera) camera->SetActive(true);
}

void CameraManager::DisableActiveDialogCamera() {
    if (auto* active = _activeDialogCamera.Get()) active->SetActive(false);
    _activeDialogCamera = nullptr;
}

void CameraManager::UpdateGameplayCameraNow() {
    auto* camera = GameplayCamera();
    auto* brain = camera ? camera->GetComponent<Engine::CameraBrain>() : nullptr;
    if (brain) brain->ManualUpdate();
}

void UpdateActiveCameraAtOnce() {
    if (auto* cameras = Core::App::CameraManager()) cameras->UpdateGameplayCameraNow();
}

}  // namespace Meta::CameraManager
