/*
 * Answers the reward code's lookups from the services App holds at the moment of each call, and
 * keeps no state of its own.
 */
#include "Gameplay/GameplayFlow/AppRewardEnvironment.h"

#include <memory>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Items/RewardWithCountConfig.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Services/Localization/ILocalizationService.h"

namespace Gameplay::Items {

std::string AppRewardEnvironment::GetTranslation(const std::string& term) {
    auto localization = Core::App::LocalizationService();
    if (!localization) return term;
    return localization->GetTranslation(term).value_or(term);
}

std::optional<std::string> AppRewardEnvironment::GetProductRewardVisualId(const std::string& productId) {
    auto global = Core::App::GlobalConfig();
    // Each lookup runs only if the one before succeeded, so the single test below covers a missing
    // global configuration, shop configuration or product.
    auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    auto product = shop ? shop->GetProductConfig(productId) : nullptr;
    if (!product) return std::nullopt;
    return product->Reward().VisualId();
}

}  // namespace Gameplay::Items
