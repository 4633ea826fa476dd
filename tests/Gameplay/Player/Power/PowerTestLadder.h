/*
 * Turns a plain list of rows into the shared static data that holds power levels, and pairs a
 * player with a location manager for the rest of the state. MakeLadder uses a row's index as its
 * StaticId, so the order of the rows is the order of the levels and the first row is level 0.
 * LadderWorld keeps the glory count in one inventory item, which SetGlory writes and Glory reads
 * back.
 */
#pragma once

// A power ladder for the power service and its popup: level records from a configuration root, a player
// model with glory fragments and a location manager whose completed locations the test sets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"

namespace GameplayTests {

struct LadderLevel {
    std::uint32_t glory = 0;
    std::string location;
    std::uint32_t unions = 0;
    std::uint32_t slotsPve = 0;
    std::vector<GameShared::Config::PowerFeatureUnlockType> unlocks;
};

inline std::shared_ptr<GameShared::Static::Statics> MakeLadder(const std::vector<LadderLevel>& levels) {
    GameShared::Config::SharedConfigRoot root;
    for (std::uint32_t id = 0; id < levels.size(); ++id) {
        GameShared::Config::PowerLevelConfig config;
        config.StaticId = id;
        config.GloryFragments = levels[id].glory;
        config.LocationRequired = levels[id].location;
        config.UnionLimit = levels[id].unions;
        config.StrategySlotsPve = levels[id].slotsPve;
        // A row without unlocks leaves FeatureUnlocks at its default instead of assigning an empty
        // list.
        if (!levels[id].unlocks.empty())
            config.FeatureUnlocks = Wire::List<GameShared::Config::PowerFeatureUnlockType>(
                levels[id].unlocks.begin(), levels[id].unlocks.end());
        root.PowerLevels.push_back(config);
    }
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(root);
    return statics;
}

struct LadderWorld {
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // Built without a player, so a location counts as completed through completedByScenario alone.
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);

    void SetGlory(std::int32_t count) { player->Inventory().SetItem("currency_glory_fragments", count); }
    std::int32_t Glory() { return player->Inventory().GetItemOrCreate("currency_glory_fragments")->Count(); }
};

}  // namespace GameplayTests
