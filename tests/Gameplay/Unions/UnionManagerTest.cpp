#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Progression/ProgressionFixture.h"
#include "Gameplay/Unions/UnionManager.h"

namespace ProgressionTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Unions::UnionManager;
using Config = Gameplay::Progression::UnlockConditions::Config;

class UnionManagerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::IPlayerProgressModel>(player);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(std::make_shared<FakeQuestService>());
    }
    void TearDown() override {
        GameplayServices::Deinitialize();
        ProgressionFixture::TearDown();
    }
};

// The alliances open with their unlock conditions (the map's coven follows them); without conditions, or
// once disposed, they stay closed.
TEST_F(UnionManagerTest, TheAlliancesAreAvailableExactlyWhileTheirUnlockConditionsAreMet) {
    Config atLevel3;
    atLevel3.Level = 3;
    struct Case {
        std::optional<Config> unlock;
        int level;
        bool available;
    };
    const Case cases[] = {
        {atLevel3, 2, false},
        {atLevel3, 3, true},
        {atLevel3, 7, true},
        {std::nullopt, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.unlock ? "level 3" : "no conditions") << " at " << c.level);
        player->level.SetValue(c.level);
        UnionManager unions(c.unlock);
        EXPECT_EQ(unions.IsAvailable(), c.available);
        unions.Dispose();
        EXPECT_FALSE(unions.IsAvailable());
    }
}

}  // namespace
}  // namespace ProgressionTests
