#pragma once

// Sets one animator parameter on the animators gathered during validation (one authored animator, or
// every active animator under an authored object). Never searches while running.

#include <string>
#include <vector>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::Actions {

class PlayAnimationAction final : public ActionBase {
public:
    enum class ParameterType : int { Trigger = 0, Bool = 1, Float = 2, Int = 3 };

    // Authored.
    Engine::Ref<Engine::Animator> m_animator;
    bool m_multipleAnimators = false;
    Engine::Ref<Engine::GameObject> m_objectToSearchAnimators;
    std::string m_parameter;
    ParameterType m_parameterType = ParameterType::Trigger;
    bool m_valueBool = false;
    float m_valueFloat = 0.0f;
    int m_valueInt = 0;

    // Caches: the name hash of m_parameter (kept by UpdateCaches, which loading and saving call) and the
    // targets gathered by OnValidate (stored with the action).
    int _parameterHash = 0;
    std::vector<Engine::Ref<Engine::Animator>> _animators;

    // std::out_of_range "Unknown parameter type: {0}" for a type outside ParameterType; a destroyed cached
    // animator fails with Engine::MissingReferenceException.
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;
    void UpdateCaches() { _parameterHash = Engine::Animator::StringToHash(m_parameter); }

    bool isDrawBoolValue() const { return !Skip() && m_parameterType == ParameterType::Bool; }
    bool isDrawFloatValue() const { return !Skip() && m_parameterType == ParameterType::Float; }
    bool isDrawIntValue() const { return !Skip() && m_parameterType == ParameterType::Int; }

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::Actions
