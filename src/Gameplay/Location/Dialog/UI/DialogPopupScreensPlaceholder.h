#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"

namespace Gameplay::Location::Dialog::UI {

// Stands in for the conversation popup until it is built: a dialog it is asked to show ends at once, as a
// closed popup would (the completion set, the close callback run), so no caller waits for ever.
class DialogPopupScreensPlaceholder final : public IDialogPopupScreens, public ::Core::Placeholder {
public:
    DialogPopupScreensPlaceholder()
        : Placeholder(typeid(DialogPopupScreensPlaceholder), "the dialog popup is not built") {}
    void ShowDialogPopup(DialogPopupRequest request) override {
        if (request.dialogComplete) request.dialogComplete->TrySetResult(true);
        if (request.callback) request.callback();
    }
    void HideDialogPopup() override {}
};

}  // namespace Gameplay::Location::Dialog::UI
