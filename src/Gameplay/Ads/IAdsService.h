#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Task.h"

namespace Gameplay::Ads {

// The rewarded ads. A gameplay service made by the services factory;
// implemented by the ads subsystem (`AdsService`).
class IAdsService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual Tasks::Task<void> Initialize() = 0;
};

}  // namespace Gameplay::Ads
