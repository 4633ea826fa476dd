#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Mail {

// The player's mail. A gameplay service made by the services factory;
// implemented by the mail subsystem (`MailService`).
class IMailService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual Tasks::Task<void> Initialize(Tasks::CancellationToken token) = 0;
};

}  // namespace Gameplay::Mail
