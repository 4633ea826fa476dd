#pragma once

// What the built-in locations are checked against: the checked-in configuration root, and the scene and
// triggers object that the shipped location module names for a location.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Support/ConfigRootJson.h"

namespace CoreTests {

inline GameShared::Config::SharedConfigRoot CheckedInRoot() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GameShared::Config::SharedConfigRoot root;
    EXPECT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
    return root;
}

struct ModuleLocation {
    std::vector<std::string> scenes;
    std::string triggersKey;
    // The asset reference the module files under the triggers key ("" when none).
    std::string triggersReference;
};

// Empty, with a failure, when the module lacks the location or its scene record.
inline ModuleLocation ModuleLocationOf(const Gameplay::Location::Configuration::LocationModuleConfig& module,
                                       const std::string& locationId) {
    const auto location = module.LocationConfigById(locationId, true);
    const auto scene = location ? module.LocationSceneById(location->LocationSceneId(), true) : nullptr;
    if (!scene) {
        ADD_FAILURE() << "the location module has no scene for " << locationId;
        return {};
    }
    ModuleLocation found{scene->LocationScenes(), scene->LocationTriggersKey(), ""};
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/location_module.json"));
    const auto file = nlohmann::json::parse(in);
    for (const auto& entry : file["assetsReferencesById"])
        if (entry["Id"] == found.triggersKey) found.triggersReference = entry["AssetReference"];
    return found;
}

}  // namespace CoreTests
