#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixtures.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"

namespace {

using namespace BattleFixtures;
using Gameplay::Battle::BattleCameraConfig;
using Gameplay::Battle::BattleCharactersCount;
using Gameplay::Battle::BattleModuleConfig;

TEST(BattleModuleConfigTest, TheCameraPlacementForTeamSizesFallsBackToTheFirstWithAnError) {
    BattleModuleConfig config;
    EXPECT_EQ(config.FindBattleCameraConfig({1, 1}), nullptr) << "no placements at all";
    BattleCameraConfig oneOnOne;
    oneOnOne.battleCharactersCount = {1, 1};
    oneOnOne.cameraPosition = {{0.5f, 2.0f}, 4.0f};
    BattleCameraConfig twoOnTwo;
    twoOnTwo.battleCharactersCount = {2, 2};
    config.battleCameraConfigs = {oneOnOne, twoOnTwo};
    struct Case {
        BattleCharactersCount count;
        const BattleCameraConfig* expected;
        bool error;
    } cases[] = {{{2, 2}, &config.battleCameraConfigs[1], false},
                 {{2, 3}, &config.battleCameraConfigs[0], true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.ToString());
        Engine::CapturingLogSink log;
        EXPECT_EQ(config.FindBattleCameraConfig(c.count), c.expected);
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "SetBattleCameraPosition not found config for 2:3"),
                  c.error);
    }
    const auto position = oneOnOne.CameraPosition().ToVector3();
    EXPECT_EQ(position.x, 0.5f);
    EXPECT_EQ(position.y, 2.0f);
    EXPECT_EQ(position.z, -4.0f) << "the distance is measured backwards";
}

TEST(BattleModuleConfigTest, AFreshAssetHasTheInitialPacingAndHealthValues) {
    const BattleModuleConfig config;
    EXPECT_EQ(config.LowHp(), 60);
    EXPECT_EQ(config.CryticalHp(), 30);
    EXPECT_EQ(config.MinHealthForBattle(), 20);
    EXPECT_EQ(config.MinHealthForDungeonsBattle(), 20);
    EXPECT_EQ(config.BattleStartDelay(), 500);
    EXPECT_EQ(config.FinishBattleDelay(), 2000);
    EXPECT_EQ(config.MaxAnimationTimeAttack(), 5.0f);
    EXPECT_FALSE(config.AfterBattleRestoreAvailable());
}

TEST(SkillActionLoggerTest, LogsEachUseKeepsItByRoundAndForgetsARound) {
    Logging::SkillActionLogger logger;
    auto hero = Actor("hero", 10, 0, 1);
    auto ghoul = Actor("ghoul", 10, 0, 1);
    std::vector<std::uint32_t> fired;
    auto s = logger.OnLogMessageFired.Subscribe(
        [&](const Logging::SkillActionLogMessage& message) { fired.push_back(message.Round); });
    Engine::CapturingLogSink log;
    logger.Log(1, SkillId("bite", 2), *hero, *ghoul, "6 damage");
    logger.Log(2, SkillId("claw", 1), *ghoul, *hero, "4 damage");
    logger.Log(1, SkillId("guard", 1), *hero, *hero, "5 defence");
    EXPECT_TRUE(
        log.Contains("Skill used: [bite:2]. Skill user: [hero. Skill target: [ghoul], Log: 6 damage"));
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{1, 2, 1}));
    ASSERT_EQ(logger.Messages().size(), 3u);
    EXPECT_EQ(logger.Messages()[1].SkillUser, ghoul.get());

    logger.Clear(1);
    ASSERT_EQ(logger.Messages().size(), 1u);
    EXPECT_EQ(logger.Messages()[0].LogMessage, "4 damage");
    logger.Clear(7);
    EXPECT_EQ(logger.Messages().size(), 1u);
}

}  // namespace
