/*
 * Puts one named animator parameter back to its neutral value at a chosen moment. Both state
 * callbacks compare the configured moment with their own and then share one reset routine, so a
 * given configuration acts on entering or on leaving, not on both.
 */
#include "Utils/Animations/AnimatorParameterReset.h"

#include <stdexcept>

#include "Engine/Format.h"

namespace Utils::Animations {

void AnimatorParameterReset::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (resetType == ResetType::OnEnter) ResetParameter(animator);
}

void AnimatorParameterReset::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (resetType == ResetType::OnExit) ResetParameter(animator);
}

void AnimatorParameterReset::ResetParameter(Engine::Animator& animator) const {
    switch (parameterType) {
        case ParameterType::Trigger:
            animator.ResetTrigger(parameterName);
            return;
        case ParameterType::Bool:
            animator.SetBool(parameterName, false);
            return;
        case ParameterType::Float:
            animator.SetFloat(parameterName, 0.0f);
            return;
        case ParameterType::Integer:
            animator.SetInteger(parameterName, 0);
            return;
    }
    // Each known kind returns from its case, so only a value cast from outside the enumeration
    // gets here.
    throw std::out_of_range(
        Engine::Format("parameterType: unknown parameter kind {0}", static_cast<int>(parameterType)));
}

}  // namespace Utils::Animations
