#pragma once

#include "Core/UI/ViewModel/BaseView.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

// The loading popup "LoadingPopupView": any view that draws a LoadingPopupViewModel.
class LoadingPopupView : public Core::UI::ViewModel::BaseView<LoadingPopupViewModel> {};

}  // namespace UI::uGUIManager
