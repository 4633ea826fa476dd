/*
 * Carries a localization key to the popup's text: SetTerm stores the key and asks for a refresh,
 * and Draw hands the stored key to the text component.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"

namespace Meta::AccountManager {

// Declared ahead because the view model's base takes the view as a template argument, while the
// view's Draw needs the complete view model.
class StartLoadingPopupView;

// The one localized line of "StartLoadingPopupView" while the start checks run.
class StartLoadingPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<StartLoadingPopupView, StartLoadingPopupViewModel> {
public:
    StartLoadingPopupViewModel() : BasePopupViewModel(nullptr) {}

    const std::string& Term() const { return _term; }
    // Keeps the localization key and redraws the view.
    void SetTerm(std::string term) {
        _term = std::move(term);
        Refresh();
    }

private:
    std::string _term;
};

class StartLoadingPopupView
    : public Core::UI::ViewModel::BasePopupView<StartLoadingPopupView, StartLoadingPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> localizedText;

    void Draw(const std::shared_ptr<StartLoadingPopupViewModel>& viewModel) override {
        // With no text in the layout, or a null view model, nothing is changed.
        if (auto* text = localizedText.Get(); text && viewModel) text->SetTerm(viewModel->Term());
    }
};

}  // namespace Meta::AccountManager
