#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Online::Chat {

// The chat of the online rooms. A gameplay service made by the services factory;
// implemented by the online rooms subsystem (`ChatService`).
class IChatService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual void Initialize() = 0;
};

}  // namespace Gameplay::Online::Chat
