/*
 * Resolves a shop promo or a configuration field to a web address and opens it in the system
 * browser. OpenPromoExchangeLink finds the promo and hands its field name to OpenConfiguredUrl,
 * which looks up and checks the address.
 */
#include "Gameplay/Wallet/PromoExchangeLinks.h"

#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

namespace Gameplay::Wallet {

void OpenPromoExchangeLink(GameShared::Nft::Data::ZylReward kind) {
    auto global = Core::App::GlobalConfig();
    auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    if (!shop) return;
    for (const auto& promo : shop->PromoExchangeConfigs()) {
        // Null entries are skipped, and the first promo of the kind decides; without a match
        // nothing is opened or logged.
        if (!promo || promo->ZylRewardType() != kind) continue;
        // Link() is the name of a field in the urls configuration, not an address.
        OpenConfiguredUrl(promo->Link(), "TransactionsService");
        return;
    }
}

void OpenConfiguredUrl(const std::string& field, const std::string& who) {
    auto global = Core::App::GlobalConfig();
    if (!global) return;
    std::string url;
    try {
        url = global->ClientConfigUrls().GetAttribute(field);
    } catch (const std::out_of_range&) {
        Engine::Debug::LogWarning(who + ": the urls configuration has no " + field);
        return;
    }
    // The address comes from the server: only a secure web address is handed to the browser.
    if (!url.starts_with("https://")) {
        Engine::Debug::LogWarning(who + ": not opening " + field + ", its address is not https://");
        return;
    }
    Engine::SystemBrowser::OpenURL(url);
}

}  // namespace Gameplay::Wallet
