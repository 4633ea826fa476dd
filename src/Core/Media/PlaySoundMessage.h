#pragma once

#include "Core/MessageSystem/IMessage.h"
#include "Network/ClientEnums/SoundId.h"

namespace Engine {
class Transform;
}

namespace Core::Media {

// Asks the audio manager to play a sound event at the sender's position (its own when there is none).
class PlaySoundMessage final : public MessageSystem::IMessage {
public:
    PlaySoundMessage(SoundId soundId, Engine::Transform* sender) : _soundId(soundId), _sender(sender) {}
    SoundId SoundIdValue() const { return _soundId; }
    Engine::Transform* Sender() const { return _sender; }

private:
    SoundId _soundId;
    Engine::Transform* _sender;
};

}  // namespace Core::Media
