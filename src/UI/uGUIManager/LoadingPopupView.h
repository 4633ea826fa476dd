#pragma once

#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

// The loading popup "LoadingPopupView": shows the request's term, runs the virtual progress of its bar
// towards the request's end and switches its background to the request's mode.
class LoadingPopupView : public Core::UI::ViewModel::BasePopupView<LoadingPopupView, LoadingPopupViewModel> {
public:
    // Editor data; each may be missing.
    Engine::Ref<Engine::Localize> text;
    Engine::Ref<::UI::UIElements::ProgressBar> progressBar;
    Engine::Ref<Engine::GameObject> transparentBackground;
    Engine::Ref<Engine::GameObject> imageBackground;
    Engine::Ref<Engine::GameObject> blackBackground;

protected:
    void Draw(const std::shared_ptr<LoadingPopupViewModel>& viewModel) override {
        if (!viewModel) return;
        if (auto* label = text.Get()) label->SetTerm(viewModel->LocalizationKey());
        if (auto* bar = progressBar.Get())
            bar->StartVirtualProgress(viewModel->ProgressEnd(), viewModel->ProgressTime());
        const auto mode = viewModel->Mode();
        SetActive(transparentBackground, HasFlag(mode, LoadingPopupViewModel::BackgroundMode::Transparent));
        SetActive(imageBackground, HasFlag(mode, LoadingPopupViewModel::BackgroundMode::Image));
        SetActive(blackBackground, HasFlag(mode, LoadingPopupViewModel::BackgroundMode::Black));
    }
    void OnShow() override {
        BasePopupView::OnShow();
        if (auto* bar = progressBar.Get()) bar->SetProgress(0.0f);
    }
    void OnHide() override {
        auto model = Target();
        BasePopupView::OnHide();
        if (auto* bar = progressBar.Get()) {
            bar->StopVirtualProgress();
            if (model) bar->SetProgress(model->ProgressEnd());
        }
    }

private:
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
        if (auto* live = object.Get()) live->SetActive(active);
    }
};

}  // namespace UI::uGUIManager
