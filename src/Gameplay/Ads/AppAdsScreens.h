#pragma once

#include "Gameplay/Ads/IAdsScreens.h"

namespace Gameplay::Ads {

// The ad screens of the running app: App::UIManager()'s loading overlay and "InfoPopup" with the ad
// texts. Without a screen manager the wait is awaited bare and the popup is logged as an error.
class AppAdsScreens final : public IAdsScreens {
public:
    static constexpr const char* InfoPopupId = "InfoPopup";
    static constexpr const char* TitleKey = "account/ad_load_error_title";
    static constexpr const char* TextKey = "account/ad_load_error_text";
    static constexpr const char* ButtonKey = "account/ad_load_error_ok";

    Tasks::Task<bool> WaitUnderLoading(Tasks::Task<bool> wait) override;
    void ShowAdLoadError() override;
};

}  // namespace Gameplay::Ads
