/*
 * Applies fog, particle and music changes in one step, and plays transitions over time. A
 * transition run resets the progress, then a tween feeds each new value to SetProgress, which
 * stores it and lets the elements read it back through IProgress. The tween calls into the action,
 * so the destructor has to stop it.
 */
#include "Core/Gameplay/Actions/Effects/EffectActions.h"

#include <chrono>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Tween.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::Actions::Effects {

Tasks::Task<void> SetFogAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    // Tested before the dereference below; in an ActionsSequence the exception is logged and the
    // next action runs.
    if (!m_fogSettings) throw Engine::MissingReferenceException("SetFogAction: m_fogSettings is not set");
    Core::Effects::FogSettings::Apply(*m_fogSettings);
    co_return;
}

void SetFogAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(m_fogSettings);
}

Tasks::Task<void> SetParticlesEmissionAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    (*m_particles).Emission().enabled = m_emission;
    co_return;
}

void SetParticlesEmissionAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_particles);
}

Tasks::Task<void> SFXPlayMusicAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Core::App::RequireMessageBus()->SendMessage(
        Core::Media::PlayMusicMessage(m_musicId, Core::Media::MusicChanelId::General));
    co_return;
}

void SFXPlayMusicAction::OnValidate(Engine::GameObject*) {
    ValidateIntForConsole(static_cast<int>(m_musicId));
}

Tasks::Task<void> SFXStopMusicAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Core::App::RequireMessageBus()->SendMessage(
        Core::Media::StopMusicMessage(Core::Media::MusicChanelId::General));
    co_return;
}

TransitionAction::~TransitionAction() {
    // The tween's callback holds a raw this; a tween outliving the action would call into a
    // destroyed object.
    Engine::Tweens::KillByTag(this);
}

void TransitionAction::SetProgress(float value) {
    _progress = value;
    // Walks a copy, so an element that changes m_transitions while being called does not disturb
    // the loop.
    for (const auto& element :
         std::vector<std::shared_ptr<Core::Transition::ITransitionElement>>(m_transitions))
        if (element) element->SetProgress(*this);
}

Tasks::Task<void> TransitionAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    // Puts the elements at their start at once; without it a second run would tween from 1 to 1.
    SetProgress(0.0f);
    Engine::TweenOptions options;
    options.tag = this;
    Engine::Tweens::To(
        _progress, 1.0f, m_time, [this](float value) { SetProgress(value); }, nullptr, options);
    if (m_awaitCompletion) {
        // The default 0.15 s gives 150 ms.
        const auto wait = std::chrono::milliseconds(static_cast<long long>(m_time * 1000.0f));
        co_await Tasks::Delay(wait);
    }
}

void TransitionAction::OnValidate(Engine::GameObject* validatedBy) {
    if (!ValidateArrayForConsole(&m_transitions)) return;
    for (const auto& element : m_transitions)
        if (element) element->Validate(validatedBy);
}

}  // namespace Core::Gameplay::Actions::Effects
