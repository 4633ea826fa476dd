/*
 * Builds the online module configuration from its JSON node, one tab description per list entry,
 * and returns it as the general module configuration type.
 */
#include "Gameplay/Online/OnlineModuleConfig.h"

#include <stdexcept>

#include "Engine/JsonData.h"

namespace Gameplay::Online {

namespace {

// The match is exact and case-sensitive: "Won" is accepted, "won" throws.
PvpHistoryType ReadHistoryType(const Engine::JsonNode& node) {
    const auto name = node.As<std::string>();
    if (name == "Won") return PvpHistoryType::Won;
    if (name == "Lost") return PvpHistoryType::Lost;
    throw std::invalid_argument("Unknown PvpHistoryType " + name);
}

}  // namespace

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> OnlineModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<OnlineModuleConfig>();
    config->SetStateInfos(
        node.List<PvpHistoryStateInfo>("pvpHistoryStateInfos", [](const Engine::JsonNode& entry) {
            PvpHistoryStateInfo info;
            // The history type has no fallback, so an unknown name ends the whole read, while the
            // three texts below fall back to empty strings.
            info.historyType = ReadHistoryType(entry["historyType"]);
            info.titleKey = entry.Get<std::string>("titleKey", "");
            info.iconActive = entry.Get<std::string>("iconActive", "");
            info.iconPassive = entry.Get<std::string>("iconPassive", "");
            return info;
        }));
    return config;
}

}  // namespace Gameplay::Online
