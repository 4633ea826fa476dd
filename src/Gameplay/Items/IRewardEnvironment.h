#pragma once

#include <memory>
#include <string>

namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::Items {

// What the reward grant needs of the app around it besides the shared screen operations: translations and
// the shop's products. Main thread.
class IRewardEnvironment {
public:
    virtual ~IRewardEnvironment() = default;
    // The text of a localization term in the current language; the term itself when no source holds it.
    virtual std::string GetTranslation(const std::string& term) = 0;
    // The shop's product of that id (InAppModuleConfig.GetProductConfig), nullptr when there is none.
    virtual std::shared_ptr<const Shop::Configs::IProductConfig> GetProductConfig(
        const std::string& productId) = 0;
};

}  // namespace Gameplay::Items
