#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"

namespace Core::Gameplay::Actions::Effects {

Tasks::Task<void> SFXFireAction::Execute(Engine::GameObject* /*data*/, Tasks::CancellationToken /*token*/) {
    const Core::Media::SoundId sound = soundIdProvider ? soundIdProvider->SoundId() : m_sound;
    Engine::Transform* sender = lockedToTransform ? m_source.Get() : nullptr;
    Core::App::RequireMessageBus()->SendMessage(Core::Media::PlaySoundMessage(sound, sender));
    co_return;
}

void SFXFireAction::OnValidate(Engine::GameObject* validatedBy) {
    // The headless engine has no event-sound emitter to take the source from: it stays as authored.
    if (lockedToTransform) ValidateSceneObjectForConsole(m_source);
    if (soundIdProvider) soundIdProvider->Validate(validatedBy);
}

}  // namespace Core::Gameplay::Actions::Effects
