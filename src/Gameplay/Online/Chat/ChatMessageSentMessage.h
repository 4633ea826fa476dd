#pragma once

#include <string>
#include <utility>

#include "Core/MessageSystem/IMessage.h"
#include "Network/GameShared/Chat/Data/ChatSource.h"

namespace Gameplay::Online::Chat {

// Published on the message bus for each text the player sends, before the server has it.
class ChatMessageSentMessage final : public ::Core::MessageSystem::IMessage {
public:
    ChatMessageSentMessage(std::string message, GameShared::Chat::Data::ChatSource target)
        : Message(std::move(message)), Target(target) {}

    std::string Message;
    GameShared::Chat::Data::ChatSource Target;
};

}  // namespace Gameplay::Online::Chat
