#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Network/GameShared/User/Data/VipCategory.h"

namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Utils {

class AccountUtils {
public:
    // True for a missing (empty) id and for an id that begins with "tmp_".
    static bool IsAccountTemporary(std::string_view accountId);
    // The id with every "bot_" removed, wherever it occurs.
    static std::string ToCorrectProgressId(std::string_view progressId);

    // The character's own name when it has one; else, without a selected entity, the empty text; else the
    // entity's name term translated by App::LocalizationService() (the empty text for a term without a
    // translation). Without a localization service it fails with std::logic_error.
    static std::string GetLocalizedName(Gameplay::Player::ICustomizationInfo& customizationInfo);
    // GetLocalizedTextWithSubscriptionIcon of the display name and the character's VIP category.
    static std::string GetLocalizedNameWithSubscriptionIcon(
        Gameplay::Player::ICustomizationInfo& customizationInfo, bool coloredText);
    // The text unchanged without a category; otherwise decorated by the shop's subscription of that category
    // (SubscriptionConfig::GetLocalizedTextWithIcon). Fails with std::logic_error when there is no global
    // configuration or no shop configuration in it, and with std::out_of_range when the shop configuration
    // has no subscription of the category.
    static std::string GetLocalizedTextWithSubscriptionIcon(
        const std::string& text, std::optional<GameShared::User::Data::VipCategory> vipCategory,
        bool coloredText);
};

}  // namespace Utils
