/*
 * Sends one request to play a sound on the app's message bus, optionally tied to a transform that
 * OnValidate can fill in beforehand.
 */
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/EventSounds.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::Actions::Effects {

Tasks::Task<void> SFXFireAction::Execute(Engine::GameObject* /*data*/, Tasks::CancellationToken /*token*/) {
    // A provider takes precedence; m_sound counts only without one.
    const Core::Media::SoundId sound = soundIdProvider ? soundIdProvider->SoundId() : m_sound;
    // The sender is null when the sound is not locked, even if m_source is set.
    Engine::Transform* sender = lockedToTransform ? m_source.Get() : nullptr;
    Core::App::RequireMessageBus()->SendMessage(Core::Media::PlaySoundMessage(sound, sender));
    co_return;
}

void SFXFireAction::OnValidate(Engine::GameObject* validatedBy) {
    // A sound locked to a transform plays where the object's event-sound emitter is, unless one is chosen.
    if (lockedToTransform && !m_source.Get() && validatedBy)
        if (auto* emitter = validatedBy->GetComponentInChildren<Engine::EventSounds>(true))
            m_source = emitter->GetTransform();
    // Checked after the fill above, and only when locked, since Execute ignores m_source
    // otherwise.
    if (lockedToTransform) ValidateSceneObjectForConsole(m_source);
    if (soundIdProvider) soundIdProvider->Validate(validatedBy);
}

}  // namespace Core::Gameplay::Actions::Effects
