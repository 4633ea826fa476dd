#pragma once

#include <string>

#include "Gameplay/Ads/IAdMediation.h"

namespace Gameplay::Ads {

// This machine has no ad network: the initialisation completes at once, no ad is ever ready, and every
// load fails (on the next frame) with "no ad network on this machine".
class HeadlessAdMediation final : public IAdMediation {
public:
    static constexpr const char* LoadError = "no ad network on this machine";

    void SetHandlers(Handlers handlers) override { _handlers = std::move(handlers); }
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    // Nothing can be ready, so nothing is shown: reported as a display failure.
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    Handlers _handlers;
};

}  // namespace Gameplay::Ads
