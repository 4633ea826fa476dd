#pragma once
// The reward grant's environment in the running app: the localization service, the UI manager's toast
// and the shop's module configuration.

#include <optional>
#include <string>

#include "Gameplay/Items/IRewardEnvironment.h"

namespace Gameplay::Items {

class AppRewardEnvironment final : public IRewardEnvironment {
public:
    // Without a localization service the term stays as it is.
    std::string GetTranslation(const std::string& term) override;
    // Without a UI manager the toast is logged as an error and not shown.
    // nullptr without a global configuration or a shop configuration in it.
    std::optional<std::string> GetProductRewardVisualId(const std::string& productId) override;
};

}  // namespace Gameplay::Items
