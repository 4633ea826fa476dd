#pragma once

#include <optional>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/Ads/AdConfig.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Tasks/Task.h"

namespace Gameplay::Ads {

// The rewarded ads: the one gateway to the ad mediation service. A gameplay service; implemented by the
// ads subsystem (`AdsService`). Main thread.
class IAdsService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Completes once the mediation service reports its initialisation (no time limit); its failure fails
    // the task.
    virtual Tasks::Task<void> Initialize() = 0;
    // The proof of a watched ad of that placement, or none when no ad could be shown or the player closed
    // it before its reward (the service has then shown its own message where one is due).
    virtual Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowAd(AdType adType) = 0;
};

}  // namespace Gameplay::Ads
