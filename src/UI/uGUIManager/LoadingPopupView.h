#pragma once

#include <memory>
#include <vector>

#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

// The loading popup "LoadingPopupView": shows the request's term, moves its bar on its own towards the
// request's end (or lets a download drive it) and shows the background pieces of the request's mode.
class LoadingPopupView : public Core::UI::ViewModel::BasePopupView<LoadingPopupView, LoadingPopupViewModel> {
public:
    using BackgroundMode = LoadingPopupViewModel::BackgroundMode;

    // Editor data; each may be missing. One state visual per background piece, keyed by its modes.
    std::vector<Core::UI::Drawers::UIContentStateVisual<BackgroundMode>> stateVisuals;
    Engine::Ref<Engine::Localize> loadingTextLocalize;
    Engine::Ref<::UI::UIElements::ProgressBar> loadingBar;
    Engine::Ref<Engine::Text> loadingBarText;

    // For download code that reports real progress.
    ::UI::UIElements::ProgressBar* LoadingBar() const { return loadingBar.Get(); }
    Engine::Text* LoadingBarText() const { return loadingBarText.Get(); }

    // Stops the virtual progress, empties the bar and its text.
    void CleanLoadingProgress() {
        if (auto* bar = loadingBar.Get()) {
            bar->StopVirtualProgress();
            bar->SetProgress(0.0f);
        }
        if (auto* text = loadingBarText.Get()) text->SetText("");
    }
    // Moves the bar on its own towards the bound request's end within its time.
    void StartVirtualProgress() {
        auto model = Target();
        if (auto* bar = loadingBar.Get(); bar && model)
            bar->StartVirtualProgress(model->ProgressEnd(), model->ProgressTime());
    }
    // Shows the background pieces of the mode and hides the others.
    void SetMode(BackgroundMode mode) {
        for (auto& visual : stateVisuals) visual.SetState(mode);
    }

protected:
    void Draw(const std::shared_ptr<LoadingPopupViewModel>& viewModel) override {
        if (!viewModel) return;
        if (auto* label = loadingTextLocalize.Get()) label->SetTerm(viewModel->LocalizationKey());
        StartVirtualProgress();
        SetMode(viewModel->Mode());
    }
    void OnShow() override {
        BasePopupView::OnShow();
        CleanLoadingProgress();
    }
    // The bar stops full (the request's end), not where the virtual progress had got to.
    void OnHide() override {
        auto model = Target();
        BasePopupView::OnHide();
        if (auto* bar = loadingBar.Get()) {
            bar->StopVirtualProgress();
            if (model) bar->SetProgress(model->ProgressEnd());
        }
    }
};

}  // namespace UI::uGUIManager
