// Which features the player's power level unlocks, and the interaction filter that asks it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Engine/GameObject.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"

namespace PlayerTests {
namespace {

using Core::Gameplay::InteractionSystem::FeatureUnlockedInteractionFilter;
using GameShared::Config::PowerFeatureUnlockType;

class PowerFeatureUnlockTest : public CoreTests::EngineFixture {
protected:
    // Level 1 lists the flying game, level 2 lists nothing, level 3 has an empty list; there is no level 4.
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        // Ids run from 1 to 3, so levels 0 and 4 in the cases below have no record; asking about
        // them must answer false.
        for (std::uint32_t level = 1; level <= 3; ++level) {
            GameShared::Config::PowerLevelConfig config;
            config.StaticId = level;
            if (level == 1)
                config.FeatureUnlocks =
                    Wire::List<PowerFeatureUnlockType>{PowerFeatureUnlockType::FlappyBatGame};
            // Assigning an empty list differs from level 2, where the field keeps its default.
            // Both must unlock nothing.
            if (level == 3) config.FeatureUnlocks = Wire::List<PowerFeatureUnlockType>{};
            root.PowerLevels.push_back(config);
        }
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(root);
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        config->SetStaticConfigs(statics);
        // PowerService is built without arguments in the tests, so the level records are placed on
        // the App component before a test body runs.
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(config);
    }
};

TEST_F(PowerFeatureUnlockTest, OnlyTheCurrentLevelsListCounts) {
    struct Case {
        std::uint32_t level;
        bool unlocked;
    };
    // Level 2 follows a level that had the feature: its own list decides.
    const std::vector<Case> cases = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    Gameplay::Player::Power::PowerService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // One service runs through the whole table. The step from 1 to 2 therefore also shows that
        // the answer follows the current level and isn't kept from the one before.
        service.PowerLevelObservable().SetValue(c.level);
        EXPECT_EQ(service.IsFeatureUnlocked(PowerFeatureUnlockType::FlappyBatGame), c.unlocked);
    }
}

TEST_F(PowerFeatureUnlockTest, TheFilterAsksThePowerServiceAndLetsNothingThroughWithoutOne) {
    auto service = std::make_shared<Gameplay::Player::Power::PowerService>();
    FeatureUnlockedInteractionFilter filter;
    filter._unlockType = PowerFeatureUnlockType::FlappyBatGame;
    EXPECT_FALSE(filter.Filter(nullptr, nullptr)) << "no gameplay services, no power service";

    filter._powerService = service;
    // The service is present now but no level has been set on it, and its starting level doesn't
    // unlock the feature.
    EXPECT_FALSE(filter.Filter(nullptr, nullptr));
    service->PowerLevelObservable().SetValue(1);
    // The same filter object changes its answer after the level does, so it must ask the service
    // on a call and not keep the earlier false.
    EXPECT_TRUE(filter.Filter(nullptr, nullptr));
}

}  // namespace
}  // namespace PlayerTests
