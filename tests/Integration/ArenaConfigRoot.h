#pragma once

// The checked-in configuration root with the arena open to new players: no level or story lock on the
// rooms, an entry health the start health meets, and short PvP turns.

#include <cstdint>
#include <fstream>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"

namespace IntegrationTests {

inline std::vector<std::uint8_t> ArenaForNewcomers() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto json = nlohmann::json::parse(in);
    json["11 UserStart"]["0 MaxHealth"] = json["11 UserStart"]["4 StartHealth"];
    json["15 Pvp"]["3 TimeToStepSeconds"] = 3.0;
    for (auto& config : json["18 ClientConfigs"])
        if (config["0 StaticId"] == "unlock_online_conditions")
            config["1 JsonData"]["$json"]["Pvp"] = {{"Level", 0}, {"LocationID", ""}, {"QuestID", ""}};
    const auto root =
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(json));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

}  // namespace IntegrationTests
