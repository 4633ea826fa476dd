#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Ads/IAdsService.h"

namespace Gameplay::Ads {

// Registered by the gameplay initializer; the ads subsystem fills it.
class AdsService : public IAdsService, public ::Core::Placeholder {
public:
    AdsService() : Placeholder(typeid(AdsService), "the ads are not built") {}
    Tasks::Task<void> Initialize() override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Ads
