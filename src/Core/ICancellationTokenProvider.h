#pragma once

#include "Tasks/Cancellation.h"

namespace Core {

// Something with a lifetime whose end cancels work started for it (an actor: its object's destruction).
class ICancellationTokenProvider {
public:
    virtual ~ICancellationTokenProvider() = default;
    virtual Tasks::CancellationToken LifetimeToken() = 0;
};

}  // namespace Core
