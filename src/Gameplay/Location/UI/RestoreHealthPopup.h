#pragma once

// The restore-health popup "RestoreHealthPopupView" that the HUD's restore button opens when no blood can
// be spent: which of its buttons show and its description. The battle presentation grows its view (the
// shop, restart and restore buttons); the model is what the HUD relies on.

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"

namespace Gameplay::Location::UI {

class RestoreHealthPopupView;

class RestoreHealthPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RestoreHealthPopupView, RestoreHealthPopupViewModel> {
public:
    static constexpr const char* ViewId = "RestoreHealthPopupView";

    RestoreHealthPopupViewModel(bool showStore, bool showRestart, bool showRestore, bool showClose,
                                std::string descriptionKey)
        : BasePopupViewModel(nullptr),
          ShowStore(showStore),
          ShowRestart(showRestart),
          ShowRestore(showRestore),
          ShowClose(showClose),
          DescriptionKey(std::move(descriptionKey)) {}

    const bool ShowStore;
    const bool ShowRestart;
    const bool ShowRestore;
    const bool ShowClose;
    const std::string DescriptionKey;
};

class RestoreHealthPopupView
    : public Core::UI::ViewModel::BasePopupView<RestoreHealthPopupView, RestoreHealthPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<RestoreHealthPopupViewModel>&) override {}
};

}  // namespace Gameplay::Location::UI
