#pragma once

#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

// The loading popup "LoadingPopupView": any view that draws a LoadingPopupViewModel. The gameplay flow's
// view fills its text, background and bar; this base draws nothing.
class LoadingPopupView : public Core::UI::ViewModel::BasePopupView<LoadingPopupView, LoadingPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<LoadingPopupViewModel>& /*viewModel*/) override {}
};

}  // namespace UI::uGUIManager
