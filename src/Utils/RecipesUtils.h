/*
 * Tells offer, equipment and emote currencies apart by a case-sensitive id prefix; the bare prefix
 * alone also matches.
 */
#pragma once

#include <string_view>

namespace Utils {

class RecipesUtils {
public:
    static bool IsOfferCurrency(std::string_view id) { return id.starts_with("currency_offer"); }
    static bool IsEquipmentCurrency(std::string_view id) { return id.starts_with("currency_equipment"); }
    static bool IsEmoteCurrency(std::string_view id) { return id.starts_with("currency_emote"); }
};

}  // namespace Utils
