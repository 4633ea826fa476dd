/*
 * Keeps the list of fade objects and drives them once a frame from LateUpdate. Objects enter and
 * leave through Register and Unregister, which change _objectsList; the frame pass walks
 * _objectsArray, a copy brought up to date at its start. Each object carries its own countdown:
 * when it runs out, the object is measured and gets a new delay from the distance just found. A
 * second walk then writes depth for the objects on fade. The configuration pointer is never left
 * null, which lets the frame pass use it unchecked.
 */
#include "Rendering/NearCamFadeManager.h"

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalShading.h"
#include "Rendering/NearCamFadeObject.h"
#include "Rendering/RenderingModuleConfig.h"

namespace Rendering {

namespace {

Engine::Ref<NearCamFadeManager>& TheInstance() {
    static Engine::Ref<NearCamFadeManager> instance;
    return instance;
}

// One immutable configuration, built on first use and shared by all who fall back to it.
std::shared_ptr<const RenderingModuleConfig> DefaultConfig() {
    static const auto config = std::make_shared<const RenderingModuleConfig>();
    return config;
}

}  // namespace

NearCamFadeManager::NearCamFadeManager() : _moduleConfig(DefaultConfig()) {}

NearCamFadeManager::~NearCamFadeManager() = default;

// Null selects the default. Objects keep the pointer they took when they started or activated, so
// set the configuration before that; a later change reaches the manager's delays but not those
// objects' switch distance.
void NearCamFadeManager::SetModuleConfig(std::shared_ptr<const RenderingModuleConfig> config) {
    _moduleConfig = config ? std::move(config) : DefaultConfig();
}

NearCamFadeManager* NearCamFadeManager::Instance() {
    return TheInstance().Get();
}

void NearCamFadeManager::Awake() {
    // One registry: a newer manager replaces the older one.
    if (NearCamFadeManager* older = TheInstance().Get(); older && older != this)
        Engine::Object::Destroy(older);
    TheInstance() = this;
    if (GetTransform()->Parent() == nullptr) Engine::Object::DontDestroyOnLoad(this);
}

// Switches the manager on, even after an earlier SetEnabled(false), and thereby publishes the fade
// offset and range for the first time.
void NearCamFadeManager::Start() {
    if (!_moduleConfig) _moduleConfig = DefaultConfig();
    SetEnabled(true);
    DitherSettings::SetDitherTex(_ditherTex);
}

// _minDistance and _fadeSize reach the global settings only here, so call this again after editing
// them. While off, LateUpdate returns at once: countdowns stand still and objects keep the
// materials they have.
void NearCamFadeManager::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    NearCamFadeSettings::SetDistanceOffset(isEnabled ? _minDistance : 0.0f);
    NearCamFadeSettings::SetDistanceRange(isEnabled ? _fadeSize : 0.0f);
}

bool NearCamFadeManager::IsRegistered(const NearCamFadeObject* fadeObject) const {
    return std::any_of(_objectsList.begin(), _objectsList.end(),
                       [fadeObject](const auto& listed) { return listed.Get() == fadeObject; });
}

void NearCamFadeManager::Register(NearCamFadeObject* fadeObject) {
    // Duplicates are refused, otherwise an object would be counted down twice a frame.
    if (!fadeObject || IsRegistered(fadeObject)) return;
    _objectsList.emplace_back(fadeObject);
    _objectsArrayRefresh = true;
    // Distance 0 picks the nearest band's delay, so a new object is measured soon, but not in the
    // same frame as others registered with it.
    fadeObject->SetRefreshTimer(RefreshTimeForSqrDistance(0.0f));
}

void NearCamFadeManager::Unregister(NearCamFadeObject* fadeObject) {
    auto it = std::find_if(_objectsList.begin(), _objectsList.end(),
                           [fadeObject](const auto& listed) { return listed.Get() == fadeObject; });
    if (it == _objectsList.end()) return;
    _objectsArrayRefresh = true;
    _objectsList.erase(it);
}

// Tests the farthest limit first, and a value equal to a limit stays in the nearer band. With
// squared limits of 25, 100 and 400, a squared distance of 150 fails the first test, passes the
// second and draws from HighRangeDelay.
float NearCamFadeManager::RefreshTimeForSqrDistance(float sqrDistance) {
    const RenderingModuleConfig& config = _moduleConfig ? *_moduleConfig : *DefaultConfig();
    Engine::Vector2 delay = config.LowRangeDelay();
    if (sqrDistance > config.HighRangeSqrDistance())
        delay = config.UltraRangeDelay();
    else if (sqrDistance > config.MediumRangeSqrDistance())
        delay = config.HighRangeDelay();
    else if (sqrDistance > config.LowRangeSqrDistance())
        delay = config.MediumRangeDelay();
    Engine::RandomSource& random = _random ? *_random : Engine::Random::Default();
    return random.Range(delay.x, delay.y);
}

void NearCamFadeManager::OnRuntimeInitialization() {
    _camera = nullptr;
    _cameraTransform = nullptr;
    // List and copy are emptied together, so the refresh flag can be cleared: there is nothing
    // left to copy.
    _objectsList.clear();
    _objectsArray.clear();
    _objectsArrayRefresh = false;
    _lastCameraPosition = Engine::Vector3::Zero();
    _moduleConfig = DefaultConfig();
}

void NearCamFadeManager::LateUpdate() {
    if (!_isEnabled) return;
    bool jump = false;
    if (!_cameraTransform) {
        _camera = Engine::MainCamera();
        _cameraTransform = _camera ? _camera->GetTransform() : nullptr;
        if (!_cameraTransform) return;
        _lastCameraPosition = _cameraTransform->Position();
        // Delays drawn for an earlier camera mean nothing for a new one, so finding a camera
        // counts as a jump.
        jump = true;
    } else {
        const Engine::Vector3 position = _cameraTransform->Position();
        // Compares with the previous frame's position, so only a large move within one frame is a
        // jump; steady travel is not, however far it goes.
        jump = (_lastCameraPosition - position).SqrMagnitude() > _moduleConfig->RefreshAllCameraSqrDistance();
        _lastCameraPosition = position;
    }
    // Walking a copy lets an object register or unregister during the pass without invalidating
    // the loop. The change shows in the next frame.
    if (_objectsArrayRefresh) {
        _objectsArrayRefresh = false;
        _objectsArray = _objectsList;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    if (_objectsArray.empty()) return;
    const float nearDelayMax = _moduleConfig->LowRangeDelay().y;
    for (const auto& entry : _objectsArray) {
        NearCamFadeObject* object = entry.Get();
        if (!object) continue;
        // Only delays longer than the nearest band can give are cut. If that band ends at 0.2 s, a
        // timer at 1.5 is redrawn and one at 0.15 is kept, so repeated jumps cannot keep
        // postponing a refresh.
        if (jump && object->RefreshTimer() > nearDelayMax)
            object->SetRefreshTimer(RefreshTimeForSqrDistance(0.0f));
        object->SetRefreshTimer(object->RefreshTimer() - deltaTime);
        if (object->RefreshTimer() <= 0.0f) {
            // Refresh must come first, because the next delay is chosen from the distance it
            // stores.
            object->Refresh(_lastCameraPosition);
            object->SetRefreshTimer(RefreshTimeForSqrDistance(object->SqrDistance()));
        }
    }
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // Runs after the refresh loop so that an object which has just switched to fade gets its depth
    // in the same frame.
    for (const auto& entry : _objectsArray)
        if (NearCamFadeObject* object = entry.Get(); object && object->IsOnFade())
            object->SetDistanceToCamera(*camera);
}

}  // namespace Rendering
