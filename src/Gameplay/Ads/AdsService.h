#pragma once

#include "Gameplay/Ads/IAdsService.h"

namespace Gameplay::Ads {

// Registered by the gameplay initializer; the ads subsystem fills it.
class AdsService : public IAdsService {
public:
    Tasks::Task<void> Initialize() override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Ads
