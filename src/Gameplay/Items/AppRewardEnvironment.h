#pragma once
// The reward grant's environment in the running app: the localization service and the UI manager's toast.

#include "Gameplay/Items/IRewardEnvironment.h"

namespace Gameplay::Items {

class AppRewardEnvironment final : public IRewardEnvironment {
public:
    // Without a localization service the term stays as it is.
    std::string GetTranslation(const std::string& term) override;
    // Without a UI manager the toast is logged as an error and not shown.
    void ViewToast(const std::string& text, float seconds, bool queued) override;
};

}  // namespace Gameplay::Items
