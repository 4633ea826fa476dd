#pragma once

#include "Gameplay/Mail/IMailService.h"

namespace Gameplay::Mail {

// Registered by the gameplay initializer; the mail subsystem fills it.
class MailService : public IMailService {
public:
    Tasks::Task<void> Initialize(Tasks::CancellationToken) override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Mail
