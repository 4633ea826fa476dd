#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Mail/IMailService.h"

namespace Gameplay::Mail {

// Registered by the gameplay initializer; the mail subsystem fills it.
class MailService : public IMailService, public ::Core::Placeholder {
public:
    MailService() : Placeholder(typeid(MailService), "the mail is not built") {}
    Tasks::Task<void> Initialize(Tasks::CancellationToken) override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Mail
