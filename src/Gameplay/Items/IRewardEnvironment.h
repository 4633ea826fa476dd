#pragma once

#include <optional>
#include <string>

namespace Gameplay::Items {

// What the reward grant needs of the app around it besides the shared screen operations: translations and
// the shop's products. Main thread.
class IRewardEnvironment {
public:
    virtual ~IRewardEnvironment() = default;
    // The text of a localization term in the current language; the term itself when no source holds it.
    virtual std::string GetTranslation(const std::string& term) = 0;
    // The visual id of the reward card of the shop's product of that id (InAppModuleConfig.GetProductConfig);
    // nullopt when there is no such product.
    virtual std::optional<std::string> GetProductRewardVisualId(const std::string& productId) = 0;
};

}  // namespace Gameplay::Items
