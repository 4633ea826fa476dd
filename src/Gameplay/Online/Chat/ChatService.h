#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Online/Chat/IChatService.h"

namespace Gameplay::Online::Chat {

// Registered by the gameplay initializer; the online rooms subsystem fills it.
class ChatService : public IChatService, public ::Core::Placeholder {
public:
    ChatService() : Placeholder(typeid(ChatService), "the online rooms are not built") {}
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Online::Chat
