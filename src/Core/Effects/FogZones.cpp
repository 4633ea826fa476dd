/*
 * Changes the one scene fog from three kinds of component and puts back what each found. A trigger
 * volume turns collider reports into player enter and exit calls, which the fog zone answers with
 * a tweened blend. The camera effect swaps fog around a single camera's rendering, and the
 * timeline component writes its fields every frame.
 */
#include "Core/Effects/FogZones.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Tween.h"

namespace Core::Effects {

bool IsPlayerCollider(const Engine::Collider* collider) {
    if (!collider) return false;
    const auto* object = collider->GetGameObject();
    return object->CompareTag(Core::Gameplay::InteractionSystem::GlobalConstants::Player_Tag) &&
           object->GetComponentInParent<Core::Gameplay::ActorSystem::IActor>(true) != nullptr;
}

void PlayerTriggerVolume::OnEnable() {
    auto* trigger = GetComponent<Engine::Collider>();
    if (!trigger) return;
    _enter = trigger->OnTriggerEnter.Subscribe([this](Engine::Collider* other) {
        if (IsPlayerCollider(other)) OnPlayerEnter();
    });
    _exit = trigger->OnTriggerExit.Subscribe([this](Engine::Collider* other) {
        if (IsPlayerCollider(other)) OnPlayerExit();
    });
}

void PlayerTriggerVolume::OnDisable() {
    _enter.Unsubscribe();
    _exit.Unsubscribe();
}

// ---- the fog zone ----

void CameraFogZone::OnPlayerEnter() {
    // A second enter report while active must not pass, or _oldSettings would be overwritten with
    // the zone's own fog.
    if (_isActivated) return;
    _isActivated = true;
    FogSettings::Read(_oldSettings);
    Apply(_oldSettings, _fogSettings, _transitionTime);
}

void CameraFogZone::Cancel() {
    if (!_isActivated) return;
    _isActivated = false;
    // Without _abortOnExit the zone's fog stays after the player leaves, but the zone can be
    // activated again.
    if (_abortOnExit) Apply(_fogSettings, _oldSettings, _transitionTime);
}

void CameraFogZone::Apply(const FogSettings& from, const FogSettings& to, float time) {
    if (_transitionTime <= 0.0f) {
        FogSettings::Apply(to);
        return;
    }
    // Both looks are captured by value, so the blend doesn't read the zone's fields while it runs.
    Engine::Tweens::To(0.0f, 1.0f, time,
                       [from, to](float value) { FogSettings::Apply(FogSettings::Lerp(from, to, value)); });
}

void CameraFogZone::OnDisable() {
    PlayerTriggerVolume::OnDisable();
    // Disabling counts as leaving, since no exit report arrives once the subscriptions are gone.
    Cancel();
}

void CameraFogZone::OnDestroy() {
    Cancel();
}

// ---- the camera's own fog ----

void CameraFogEffect::Start() {
    if (!_camera.Get()) _camera = GetComponent<Engine::Camera>();
}

void CameraFogEffect::OnEnable() {
    _begin = Engine::RenderPipelineManager::BeginCameraRendering().Subscribe([this](Engine::Camera* camera) {
        if (!camera || camera != _camera.Get()) return;
        // Read anew for each rendering, so fog changed by zones or a timeline since the last one
        // is what gets restored.
        FogSettings::Read(_oldSettings);
        FogSettings::Apply(_fogSettings);
    });
    _end = Engine::RenderPipelineManager::EndCameraRendering().Subscribe([this](Engine::Camera* camera) {
        if (camera && camera == _camera.Get()) FogSettings::Apply(_oldSettings);
    });
}

void CameraFogEffect::OnDisable() {
    _begin.Unsubscribe();
    _end.Unsubscribe();
}

// ---- the timeline's fog ----

void FogTimeline::OnEnable() {
    // Must happen before the first LateUpdate, which replaces the scene fog with the animated
    // values.
    FogSettings::Read(_oldSettings);
}

void FogTimeline::LateUpdate() {
    FogSettings::Apply(_fogColor, _fogDensity);
}

void FogTimeline::Cancel() {
    if (_abortOnExit) FogSettings::Apply(_oldSettings);
}

void FogTimeline::OnDisable() {
    Cancel();
}

void FogTimeline::OnDestroy() {
    Cancel();
}

}  // namespace Core::Effects
