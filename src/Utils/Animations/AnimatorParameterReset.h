#pragma once

// Attached to an animation state: resets one parameter when the state is entered or left.

#include <string>
#include <utility>

#include "Engine/Animator.h"

namespace Utils::Animations {

class AnimatorParameterReset : public Engine::StateMachineBehaviour {
public:
    enum class ParameterType : int { Trigger = 0, Bool = 1, Float = 2, Integer = 3 };
    enum class ResetType : int { OnEnter = 0, OnExit = 1 };

    AnimatorParameterReset() = default;
    AnimatorParameterReset(ParameterType type, ResetType when, std::string name)
        : parameterType(type), resetType(when), parameterName(std::move(name)) {}

    // A trigger is reset, a bool set to false, a float and an integer set to 0. std::out_of_range for a
    // parameter kind outside the four.
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    ParameterType parameterType = ParameterType::Trigger;
    ResetType resetType = ResetType::OnEnter;
    std::string parameterName;

private:
    void ResetParameter(Engine::Animator& animator) const;
};

}  // namespace Utils::Animations
