/*
 * Drives a vertex animation by writing a progress value and a speed to the renderer's material.
 * Waking takes the material and enters the default state; after that each update advances either a
 * loop or a blend, and a finished blend hands over to the loop unless the state is a pose. States
 * are found by name in a map built at the first lookup.
 */
#include "Utils/Animations/VatAnimationsController.h"

#include <set>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Shader.h"
#include "Engine/Time.h"

namespace Utils::Animations {

int VatAnimationsController::ProgressProperty() {
    // The static local resolves the name once, on the first call, and later calls reuse the id.
    static const int id = Engine::Shader::PropertyToID("_Progress");
    return id;
}

int VatAnimationsController::SpeedProperty() {
    static const int id = Engine::Shader::PropertyToID("_Speed");
    return id;
}

void VatAnimationsController::Awake() {
    Engine::MeshRenderer* renderer = vatMesh.Get();
    if (renderer == nullptr)
        throw std::invalid_argument("VatAnimationsController needs its vatMesh renderer");
    // Called for its effect, with the result unused: it gives the renderer its own material
    // instance, which the next line then picks up. Without it the writes would reach a material
    // shared with other renderers.
    renderer->GetMaterial();
    _material = renderer->SharedMaterial();
    // If the default name is unknown, no state becomes current and updates do nothing until a
    // valid one is set.
    SetAnimationState(defaultStateName, true);
}

const VatAnimationState* VatAnimationsController::FindState(const std::string& name) {
    // The map holds copies made once, so the state list must be complete before the first lookup,
    // which waking performs.
    if (!_statesMap) {
        _statesMap.emplace();
        // A duplicated name keeps its first state (the validation reports the duplicate).
        for (const auto& state : animationStates) _statesMap->emplace(state.Name, state);
    }
    auto it = _statesMap->find(name);
    return it != _statesMap->end() ? &it->second : nullptr;
}

void VatAnimationsController::SetAnimationState(const std::string& stateName, bool force) {
    if (_currentState && _currentState->Name == stateName) return;
    const VatAnimationState* state = FindState(stateName);
    if (state == nullptr) {
        Engine::Debug::LogError("Cannot find VAT animation state with name " + stateName);
        return;
    }
    _currentState = *state;
    float progress = 0.0f;
    if (force) {
        _inLoopAnimation = !state->IsPose;
        _blending = false;
        progress = state->StartTime;
    } else {
        _inLoopAnimation = false;
        _blending = true;
        // Must be read before the timer is cleared below, or the blend would lose the loop's
        // position.
        _blendFrom = _loopAnimationTimer;
        _blendTo = state->StartTime;
        progress = _blendFrom;
    }
    WriteMaterial(progress);
    _loopAnimationTimer = 0.0f;
    _blendTimer = 0.0f;
}

void VatAnimationsController::Update() {
    if (!_currentState) return;
    const float dt = Engine::Time::DeltaTime();
    if (_inLoopAnimation) {
        _loopAnimationTimer += dt * _currentState->Speed;
        // The overshoot is dropped: with a range of 0.2 to 0.5, a timer reaching 0.52 restarts at
        // 0.2, not 0.22.
        if (_loopAnimationTimer >= _currentState->EndTime) _loopAnimationTimer = _currentState->StartTime;
        WriteMaterial(_loopAnimationTimer);
    }
    if (_blending) {
        _blendTimer += dt;
        if (_blendTimer >= blendTime) {
            _blending = false;
            // The loop step above has already run, so looping starts with the next update. A pose
            // leaves both modes off and keeps the last progress written.
            if (!_currentState->IsPose) _inLoopAnimation = true;
        }
        // A zero blend time finishes at once instead of dividing by zero.
        const float t = blendTime > 0.0f ? Engine::Mathf::Clamp(_blendTimer / blendTime, 0.0f, 1.0f) : 1.0f;
        // Blending from 0.2 to 0.6 over 0.25 seconds, after 0.1 seconds t is 0.4 and the progress
        // 0.36.
        WriteMaterial(_blendFrom + t * (_blendTo - _blendFrom));
    }
}

void VatAnimationsController::WriteMaterial(float progress) const {
    // There is no material until the component has woken.
    if (!_material) return;
    _material->SetFloat(ProgressProperty(), progress);
    _material->SetFloat(SpeedProperty(), _currentState ? _currentState->Speed : 0.0f);
}

void VatAnimationsController::Validate(Extensions::ValidationReport& result) const {
    const std::string selection = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    std::set<std::string> seen;
    for (const auto& state : animationStates) {
        if (state.Name.empty()) {
            result.items.push_back({"Animation state name is null or empty",
                                    Extensions::ValidationResultType::Error, selection});
            // Skips the duplicate test, so several nameless states are not also reported as
            // sharing a name.
            continue;
        }
        if (!seen.insert(state.Name).second)
            result.items.push_back({"Already have animation state with name: " + state.Name,
                                    Extensions::ValidationResultType::Error, selection});
    }
}

}  // namespace Utils::Animations
