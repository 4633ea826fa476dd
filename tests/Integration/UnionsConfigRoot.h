#pragma once

// The checked-in configuration root with the alliances open to new players (no level, location or quest
// lock) and three alliances allowed at every power level (the shipped levels allow none yet).

#include <cstdint>
#include <fstream>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"

namespace IntegrationTests {

// The readable root's alliances opened to newcomers, in place.
inline void UnionsOpenToNewcomers(nlohmann::json& json) {
    for (auto& config : json["18 ClientConfigs"])
        if (config["0 StaticId"] == "unlock_online_conditions")
            config["1 JsonData"]["$json"]["Unions"] = {{"Level", 0}, {"LocationID", ""}, {"QuestID", ""}};
    for (auto& level : json["58 PowerLevels"]) level["3 UnionLimit"] = 3;
}

inline std::vector<std::uint8_t> ToCompressedRoot(const nlohmann::json& json) {
    const auto root =
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(json));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

inline std::vector<std::uint8_t> UnionsForNewcomers() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto json = nlohmann::json::parse(in);
    UnionsOpenToNewcomers(json);
    return ToCompressedRoot(json);
}

}  // namespace IntegrationTests
