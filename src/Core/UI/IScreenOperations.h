#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/Analytics/AnalyticEvent.h"

namespace UI::uGUIManager {
class LoadingPopupViewModel;
}

namespace Core::UI {

// The screen operations that many features share: the standard info popup, the toast, the loading overlay
// and the analytics event. The app's is AppScreenOperations (App's screen manager and analytics manager, made
// once by App's manager table); tests give doubles. A feature takes it in its constructor beside its own
// environment. Main thread.
class IScreenOperations {
public:
    using LoadingHandle = std::shared_ptr<::UI::uGUIManager::LoadingPopupViewModel>;
    enum class LoadingBackground { Transparent, Image };

    virtual ~IScreenOperations() = default;

    // "InfoPopup" with the Info header icon, the three texts as the caller gives them (the popup translates
    // them), the popup's standard width, closed by a tap on the background; onClose (may be empty) runs when
    // it is closed.
    virtual void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button,
                               std::function<void()> onClose) = 0;

    // A toast of the text as given (already translated) for seconds, shown at once or behind the queued
    // ones.
    virtual void ShowToast(const std::string& text, float seconds, bool queued) = 0;
    // A toast of the translation of term (the term itself when no source holds it), shown at once.
    virtual void ShowTermToast(const std::string& term, float seconds) = 0;

    // The loading overlay with the text of localizationKey; nullptr when there is no screen to show it on.
    virtual LoadingHandle ShowLoading(const std::string& localizationKey, LoadingBackground background) = 0;
    // Takes back one overlay of ShowLoading; the overlay stays while another one is shown. Nothing for an
    // empty handle.
    virtual void HideLoading(const LoadingHandle& loading) = 0;

    // An analytics event; nothing happens when the app has no analytics manager.
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
};

}  // namespace Core::UI
