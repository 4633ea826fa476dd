#pragma once

#include "Gameplay/Online/Chat/IChatService.h"

namespace Gameplay::Online::Chat {

// Registered by the gameplay initializer; the online rooms subsystem fills it.
class ChatService : public IChatService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Online::Chat
