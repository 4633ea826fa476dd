#pragma once

#include "Core/UI/IScreenOperations.h"

namespace Core::UI {

// The shared screen operations in the running app: App::UIManager()'s popups, toasts and loading overlay,
// App::LocalizationService()'s translations and App::AnalyticManager()'s events, looked up at each call (a
// renewed manager is the one used). Without a screen manager a popup or a toast is logged as an error and
// not shown, and no overlay is shown; without an analytics manager an event goes nowhere.
class AppScreenOperations final : public IScreenOperations {
public:
    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button,
                       std::function<void()> onClose) override;
    void ShowToast(const std::string& text, float seconds, bool queued) override;
    void ShowTermToast(const std::string& term, float seconds) override;
    LoadingHandle ShowLoading(const std::string& localizationKey, LoadingBackground background) override;
    void HideLoading(const LoadingHandle& loading) override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
};

}  // namespace Core::UI
