#pragma once

// The conversation popup through the app's screen manager: "LocationDialoguePopup" with a new
// LocationDialogPopupViewModel per dialog. Main thread.

#include <memory>

#include "Gameplay/Location/Dialog/DialogsViewOptionsClientConfig.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"

namespace Services::Localization {
class ILocalizationService;
}

namespace Gameplay::Location::Dialog {

class DialogPopupScreens final : public IDialogPopupScreens {
public:
    // The timing of the global configuration's dialog view options; the localization counts the lines.
    DialogPopupScreens(DialogsViewOptionsClientConfig viewConfig,
                       std::shared_ptr<Services::Localization::ILocalizationService> localization);

    void ShowDialogPopup(DialogPopupRequest request) override;
    void HideDialogPopup() override;

private:
    DialogsViewOptionsClientConfig _viewConfig;
    std::shared_ptr<Services::Localization::ILocalizationService> _localization;
};

}  // namespace Gameplay::Location::Dialog
