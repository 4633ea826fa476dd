#pragma once

// Effect actions for scenes: fog, particle emission, music, and transitions driven by a tween.

#include <memory>
#include <vector>

#include "Core/Effects/FogSettings.h"
#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Media/MusicMessages.h"
#include "Core/Transition/ITransitionElement.h"
#include "Core/Transition/MonoTransition.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::Actions::Effects {

// Writes the settings into the scene's fog; unset settings fail the run. Completes at once.
class SetFogAction final : public ActionBase {
public:
    std::shared_ptr<Core::Effects::FogSettings> m_fogSettings;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Switches the particle system's emission. Completes at once.
class SetParticlesEmissionAction final : public ActionBase {
public:
    Engine::Ref<Engine::ParticleSystem> m_particles;
    bool m_emission = false;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Sends PlayMusicMessage(m_musicId, General) on the app's message bus. Completes at once.
class SFXPlayMusicAction final : public ActionBase {
public:
    Core::Media::MusicId m_musicId = Core::Media::MusicId::None;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Sends StopMusicMessage(General) on the app's message bus. Completes at once.
class SFXStopMusicAction final : public ActionBase {
public:
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

// Moves its progress from 0 to 1 over m_time seconds of game time with a tween tagged with the action
// (not tied to the token: it always plays to its end), handing every value to its elements in order.
// With m_awaitCompletion the run waits m_time (whole milliseconds, truncated), else it completes at once.
// Overlapping runs share the progress.
class TransitionAction final : public ActionBase, public Core::Transition::IProgress {
public:
    std::vector<std::shared_ptr<Core::Transition::ITransitionElement>> m_transitions;
    float m_time = 0.15f;
    bool m_awaitCompletion = false;

    ~TransitionAction() override;

    float Progress() const override { return _progress; }
    void SetProgress(float value);

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;

private:
    float _progress = 0.0f;
};

}  // namespace Core::Gameplay::Actions::Effects
