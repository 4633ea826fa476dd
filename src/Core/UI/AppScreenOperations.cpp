/*
 * Turns the screens' general requests into calls on the app's services. Popups and toasts are
 * wrapped in view models and handed to the UI manager, and a term toast is translated first and
 * then takes the plain toast's path. The handle from ShowLoading is what the caller later gives to
 * HideLoading to end that overlay.
 */
#include "Core/UI/AppScreenOperations.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::UI {

namespace {

using ::UI::uGUIManager::LoadingPopupViewModel;
using ::UI::UIElements::Popups::InfoPopupView;
using ::UI::UIElements::Popups::InfoPopupViewModel;

constexpr const char* InfoPopupId = "InfoPopup";

}  // namespace

// Ownership of onClose passes to the view model. When there is no UI manager it is dropped without
// being run, so a caller can't count on it as a sign that the popup was closed.
void AppScreenOperations::ShowInfoPopup(const std::string& title, const std::string& text,
                                        const std::string& button, std::function<void()> onClose) {
    auto ui = App::UIManager();
    if (!ui) {
        Engine::Debug::LogError(std::string("ScreenOperations no UIManager for ") + InfoPopupId + " " +
                                title);
        return;
    }
    ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
        InfoPopupId, std::make_shared<InfoPopupViewModel>(title, text, std::move(onClose), button,
                                                          ::UI::UIElements::PopupHeaderIconType::Info));
}

void AppScreenOperations::ShowToast(const std::string& text, float seconds, bool queued) {
    auto ui = App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("ScreenOperations no UIManager for the toast " + text);
        return;
    }
    ui->ViewToast(std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(text, seconds), queued);
}

void AppScreenOperations::ShowTermToast(const std::string& term, float seconds) {
    // The term itself is the fallback text, shown when there is no localization service or it has
    // no translation.
    std::string text = term;
    if (auto localization = App::LocalizationService())
        if (auto translated = localization->GetTranslation(term)) text = std::move(*translated);
    ShowToast(text, seconds, false);
}

IScreenOperations::LoadingHandle AppScreenOperations::ShowLoading(const std::string& localizationKey,
                                                                  LoadingBackground background) {
    auto ui = App::UIManager();
    // The null handle needs no check by the caller, because HideLoading ignores it.
    if (!ui) return nullptr;
    // Every background other than Image becomes Transparent.
    const auto mode = background == LoadingBackground::Image
                          ? LoadingPopupViewModel::BackgroundMode::Image
                          : LoadingPopupViewModel::BackgroundMode::Transparent;
    return ui->LoadingManager().ShowLoading(localizationKey, mode, nullptr);
}

void AppScreenOperations::HideLoading(const LoadingHandle& loading) {
    if (!loading) return;
    if (auto ui = App::UIManager()) ui->LoadingManager().HideLoading(loading);
}

void AppScreenOperations::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                    const Services::Analytics::AnalyticParameters& parameters) {
    std::shared_ptr<Services::Analytics::IAnalyticManager> analytics;
    // Only the lookup is inside the try: an out_of_range means that no manager is registered and
    // the event is dropped, while one thrown by FireEvent on the manager still reaches the caller.
    try {
        analytics = App::AnalyticManager();
    } catch (const std::out_of_range&) {
        // The app services are up without an analytics manager.
        return;
    }
    if (analytics) analytics->FireEvent(eventId, parameters);
}

}  // namespace Core::UI
