/*
 * Tests account ids by their prefix and builds the name shown for a character. The name is the
 * character's own or, failing that, the translated name of its selected entity. The icon variant
 * feeds that result and the character's VIP category into the text decorator, which looks the
 * subscription up in the shop configuration. Nothing is stored here: the services are fetched from
 * the application at the point of use.
 */
#include "Utils/AccountUtils.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Services/Localization/ILocalizationService.h"
#include "Utils/Detail/Text.h"

namespace Utils {

bool AccountUtils::IsAccountTemporary(std::string_view accountId) {
    // The prefix counts only at the start and in this case: "tmp_17" is temporary, "a_tmp_17" and
    // "TMP_17" are not.
    return accountId.empty() || accountId.starts_with("tmp_");
}

std::string AccountUtils::ToCorrectProgressId(std::string_view progressId) {
    return Detail::RemoveAll(progressId, "bot_");
}

std::string AccountUtils::GetLocalizedName(Gameplay::Player::ICustomizationInfo& customizationInfo) {
    const std::string& name = customizationInfo.Name().Value();
    if (!name.empty()) return name;
    const Gameplay::Customization::ClanEntityConfig* entity = customizationInfo.SelectedEntity();
    if (entity == nullptr) return {};
    // Reached only for a nameless character with a selected entity, so a character with its own
    // name needs no localization service.
    const auto localization = Core::App::RequireLocalizationService();
    return localization->GetTranslation(entity->name).value_or(std::string());
}

std::string AccountUtils::GetLocalizedNameWithSubscriptionIcon(
    Gameplay::Player::ICustomizationInfo& customizationInfo, bool coloredText) {
    return GetLocalizedTextWithSubscriptionIcon(GetLocalizedName(customizationInfo),
                                                customizationInfo.VipCategory().Value(), coloredText);
}

std::string AccountUtils::GetLocalizedTextWithSubscriptionIcon(
    const std::string& text, std::optional<GameShared::User::Data::VipCategory> vipCategory,
    bool coloredText) {
    // Leaving before the configuration is required lets plain text work without a global
    // configuration.
    if (!vipCategory.has_value()) return text;
    const auto globalConfig = Core::App::RequireGlobalConfig();
    const auto shop = globalConfig->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
    if (!shop) {
        throw std::logic_error(
            "AccountUtils GetLocalizedTextWithSubscriptionIcon: the global configuration has no "
            "InAppModuleConfig");
    }
    // Looked up anew on each call, so a category the shop lacks fails here and is never shown as
    // undecorated text.
    const auto subscription = shop->GetSubscriptionConfig(*vipCategory);
    if (subscription == nullptr) {
        throw std::out_of_range(Engine::Format(
            "AccountUtils GetLocalizedTextWithSubscriptionIcon: no SubscriptionConfig for VIP category {0}",
            static_cast<int>(*vipCategory)));
    }
    return subscription->GetLocalizedTextWithIcon(text, coloredText);
}

}  // namespace Utils
