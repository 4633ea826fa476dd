#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Meta::NetworkManager::Messages {

// Published on App::MessageBus() each time the socket link has been authorised.
class WebSocketConnectedMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Meta::NetworkManager::Messages
