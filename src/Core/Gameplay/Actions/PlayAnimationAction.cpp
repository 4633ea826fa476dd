/*
 * Execute chooses a setter for the parameter type and applies it to each animator in _animators,
 * the list that OnValidate rebuilds from the authored fields. The list and _parameterHash must
 * both be filled before Execute runs, because it reads them as they stand.
 */
#include "Core/Gameplay/Actions/PlayAnimationAction.h"

#include <functional>
#include <stdexcept>

#include "Engine/Format.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::Actions {

Tasks::Task<void> PlayAnimationAction::Execute(Engine::GameObject* /*data*/,
                                               Tasks::CancellationToken /*token*/) {
    // The type is resolved once, ahead of the loop, so an unknown type throws before any animator
    // is touched. Hash and value are captured by copy, so every animator gets the same ones.
    std::function<void(Engine::Animator&)> set;
    const int hash = _parameterHash;
    switch (m_parameterType) {
        case ParameterType::Trigger:
            set = [hash](Engine::Animator& a) { a.SetTrigger(hash); };
            break;
        case ParameterType::Bool:
            set = [hash, v = m_valueBool](Engine::Animator& a) { a.SetBool(hash, v); };
            break;
        case ParameterType::Float:
            set = [hash, v = m_valueFloat](Engine::Animator& a) { a.SetFloat(hash, v); };
            break;
        case ParameterType::Int:
            set = [hash, v = m_valueInt](Engine::Animator& a) { a.SetInteger(hash, v); };
            break;
        default:
            throw std::out_of_range(
                Engine::Format("Unknown parameter type: {0}", static_cast<int>(m_parameterType)));
    }
    // An empty list makes this a no-op; a missing animator throws and leaves the later ones unset.
    for (const auto& animator : std::vector<Engine::Ref<Engine::Animator>>(_animators)) set(*animator);
    co_return;
}

void PlayAnimationAction::OnValidate(Engine::GameObject* validatedBy) {
    // Must come before the rebuild below, which copies m_animator into the list.
    if (!m_multipleAnimators && !m_animator && validatedBy)
        m_animator = validatedBy->GetComponentInChildren<Engine::Animator>();

    _animators.clear();
    if (m_multipleAnimators) {
        if (auto* search = m_objectToSearchAnimators.Get())
            for (auto* animator : search->GetComponentsInChildren<Engine::Animator>())
                _animators.emplace_back(animator);
    } else {
        // Added even when still unset, so the list has exactly one entry in this mode.
        _animators.push_back(m_animator);
    }

    if (!m_multipleAnimators) ValidateSceneObjectForConsole(m_animator, true);
    if (!Utils::Validation::FieldValidator::IsBaseTemplate(validatedBy))
        for (const auto& animator : _animators) ValidateSceneObjectForConsole(animator);
    if (m_multipleAnimators) ValidateSceneObjectForConsole(m_objectToSearchAnimators, true);
    ValidateStringForConsole(m_parameter);
}

}  // namespace Core::Gameplay::Actions
