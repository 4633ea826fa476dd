#pragma once

#include <functional>
#include <string>

namespace Gameplay::Ads {

// The rewarded-video ad mediation service of the phone, as the ads service uses it. Every callback names
// the ad unit and arrives on the main thread; the reward callback of an ad comes before its hidden one.
class IAdMediation {
public:
    struct Handlers {
        std::function<void()> initialized;
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
        std::function<void(const std::string& adUnitId)> displayed;
        std::function<void(const std::string& adUnitId)> clicked;
        std::function<void(const std::string& adUnitId)> revenuePaid;
        std::function<void(const std::string& adUnitId)> hidden;
        std::function<void(const std::string& adUnitId, const std::string& error, const std::string& adInfo)>
            displayFailed;
        std::function<void(const std::string& adUnitId, const std::string& label, int amount)> rewardReceived;
    };

    virtual ~IAdMediation() = default;

    // Replaces the handlers (empty ones: nobody is told).
    virtual void SetHandlers(Handlers handlers) = 0;
    // Starts the initialisation; `initialized` reports its end.
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace Gameplay::Ads
