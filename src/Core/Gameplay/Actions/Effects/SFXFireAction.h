#pragma once

// Sends a PlaySoundMessage on the app's message bus: the provider's sound when a provider is set, else
// m_sound; with m_source as the sender when lockedToTransform, else no sender (the audio manager plays it
// on itself). Completes at once.

#include <memory>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Media/ISoundIdProvider.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Network/ClientEnums/SoundId.h"

namespace Core::Gameplay::Actions::Effects {

class SFXFireAction final : public ActionBase {
public:
    // Authored.
    Core::Media::SoundId m_sound = Core::Media::SoundId::None;
    std::shared_ptr<Core::Media::ISoundIdProvider> soundIdProvider;
    bool lockedToTransform = true;
    Engine::Ref<Engine::Transform> m_source;

    // std::logic_error without a message bus.
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

    bool isDrawEvent() const { return !Skip() && !soundIdProvider; }
    bool isDrawProvider() const {
        return !Skip() && (soundIdProvider || m_sound == Core::Media::SoundId::None);
    }
    bool drawSource() const { return !Skip() && lockedToTransform; }

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::Actions::Effects
