#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/IScreenOperations.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace TestSupport {

// The shared screen operations as a test sees them: every call is kept (popups with their close action,
// toasts, overlays in the order shown, events with their parameters) and also handed to the hook of its kind,
// so that a test can note it in its own journal in order with its environment's calls (or throw from it).
class RecordingScreenOperations final : public Core::UI::IScreenOperations {
public:
    struct InfoPopup {
        std::string title;
        std::string text;
        std::string button;
        std::function<void()> onClose;
    };
    // A toast as asked: term is set for ShowTermToast (text is then the term, untranslated).
    struct Toast {
        std::string text;
        float seconds = 0.0f;
        bool queued = false;
        bool term = false;
        friend bool operator==(const Toast&, const Toast&) = default;
    };
    struct Loading {
        std::string key;
        LoadingBackground background;
        LoadingHandle handle;
    };

    std::vector<InfoPopup> infoPopups;
    std::vector<Toast> toasts;
    std::vector<Loading> shownLoadings;
    // The handles given back to HideLoading, in order.
    std::vector<LoadingHandle> hiddenLoadings;
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;

    std::function<void(const InfoPopup&)> onInfoPopup;
    std::function<void(const Toast&)> onToast;
    std::function<void(const Loading&)> onShowLoading;
    // Whether the handle is the last one shown.
    std::function<void(const LoadingHandle&, bool lastShown)> onHideLoading;
    std::function<void(Services::Analytics::AnalyticEventId, const Services::Analytics::AnalyticParameters&)>
        onEvent;

    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button,
                       std::function<void()> onClose) override {
        infoPopups.push_back({title, text, button, std::move(onClose)});
        if (onInfoPopup) onInfoPopup(infoPopups.back());
    }

    void ShowToast(const std::string& text, float seconds, bool queued) override {
        toasts.push_back({text, seconds, queued, false});
        if (onToast) onToast(toasts.back());
    }
    void ShowTermToast(const std::string& term, float seconds) override {
        toasts.push_back({term, seconds, false, true});
        if (onToast) onToast(toasts.back());
    }

    LoadingHandle ShowLoading(const std::string& localizationKey, LoadingBackground background) override {
        const auto mode = background == LoadingBackground::Image
                              ? UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Image
                              : UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent;
        auto handle = std::make_shared<UI::uGUIManager::LoadingPopupViewModel>(localizationKey, mode, nullptr,
                                                                               0.0f, 1.0f, 3.0f);
        shownLoadings.push_back({localizationKey, background, handle});
        if (onShowLoading) onShowLoading(shownLoadings.back());
        return handle;
    }

    void HideLoading(const LoadingHandle& loading) override {
        hiddenLoadings.push_back(loading);
        const bool lastShown = !shownLoadings.empty() && shownLoadings.back().handle == loading;
        if (onHideLoading) onHideLoading(loading, lastShown);
    }

    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.emplace_back(eventId, parameters);
        if (onEvent) onEvent(eventId, parameters);
    }
};

}  // namespace TestSupport
