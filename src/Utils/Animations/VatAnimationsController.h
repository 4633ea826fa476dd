#pragma once

// Plays baked vertex animations by named states: the renderer's material samples a vertex-animation texture
// at a progress value ("_Progress", advancing at "_Speed"). A state is a range of that value played in a
// loop, or a still pose; switching blends the progress over blendTime seconds, or jumps when forced.
//
// The editor-set fields are set before the component is awoken (on an inactive object): when created it
// takes the renderer's own material instance and enters defaultStateName.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Utils::Animations {

struct VatAnimationState {
    std::string Name;
    bool IsPose = false;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    // Progress per second of game time.
    float Speed = 0.0f;
};

class VatAnimationsController : public Engine::Component {
public:
    static int ProgressProperty();
    static int SpeedProperty();

    void SetVatMesh(Engine::MeshRenderer* renderer) { vatMesh = renderer; }
    void SetAnimationStates(std::vector<VatAnimationState> states) { animationStates = std::move(states); }
    void SetDefaultStateName(std::string name) { defaultStateName = std::move(name); }
    void SetBlendTime(float seconds) { blendTime = seconds; }

    // Switches to the named state: nothing when it is the current one (whatever force says); an unknown
    // name is logged as an error and changes nothing. force jumps to the state's start (and ends a blend);
    // otherwise the progress blends from where the loop was to the state's start.
    void SetAnimationState(const std::string& stateName, bool force);

    // Every state needs a name, and no two may share one.
    void Validate(Extensions::ValidationReport& result) const;

    // For views and tests: the current state's name (empty before the first), and the modes.
    std::string CurrentStateName() const { return _currentState ? _currentState->Name : std::string(); }
    bool IsLooping() const { return _inLoopAnimation; }
    bool IsBlending() const { return _blending; }

protected:
    // std::invalid_argument without a renderer.
    void Awake() override;
    void Update() override;

private:
    const VatAnimationState* FindState(const std::string& name);
    void WriteMaterial(float progress) const;

    // editor-set
    Engine::Ref<Engine::MeshRenderer> vatMesh;
    std::vector<VatAnimationState> animationStates;
    std::string defaultStateName = "Idle";
    float blendTime = 0.25f;

    // run-time
    std::optional<VatAnimationState> _currentState;
    bool _inLoopAnimation = false;
    float _loopAnimationTimer = 0.0f;
    bool _blending = false;
    float _blendFrom = 0.0f;
    float _blendTo = 0.0f;
    float _blendTimer = 0.0f;
    std::shared_ptr<Engine::Material> _material;
    std::optional<std::unordered_map<std::string, VatAnimationState>> _statesMap;
};

}  // namespace Utils::Animations
