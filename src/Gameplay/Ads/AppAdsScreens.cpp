/*
 * Puts the ad service's waiting and its load failure on the app's screens. The UI manager is
 * looked up anew in each call, so both methods also cope with there being none.
 */
#include "Gameplay/Ads/AppAdsScreens.h"

#include <memory>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Ads {

Tasks::Task<bool> AppAdsScreens::WaitUnderLoading(Tasks::Task<bool> wait) {
    // Without a UI manager there is no overlay, but the wait still runs to its end and its result
    // is passed on.
    if (!Core::App::UIManager()) co_return co_await std::move(wait);
    co_return co_await Utils::Extensions::ShowLoadingWhileExecuting(
        std::move(wait), "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
}

void AppAdsScreens::ShowAdLoadError() {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    auto ui = Core::App::UIManager();
    // The caller is not told: the missing popup only leaves a log entry.
    if (!ui) {
        Engine::Debug::LogError("AdsService no UIManager for the ad load error popup");
        return;
    }
    ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
        InfoPopupId, std::make_shared<InfoPopupViewModel>(TitleKey, TextKey, nullptr, ButtonKey,
                                                          ::UI::UIElements::Popups::PopupHeaderIconType::Info,
                                                          false, false, false, 1000, true));
}

}  // namespace Gameplay::Ads
