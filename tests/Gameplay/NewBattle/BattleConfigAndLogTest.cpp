/*
 * Checks the battle settings and the log of used skills. The settings are tried in four forms:
 * filled in by hand, freshly constructed, read from JSON text and loaded from the shipped
 * configuration. Lookups that miss are judged by the pointer they return together with the errors
 * caught by a CapturingLogSink, which therefore has to exist before the lookup runs. The last test
 * feeds a SkillActionLogger and follows each entry to the log, the subscribers and the stored
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixtures.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/JsonData.h"
#include "Engine/Localization.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"

namespace {

using namespace BattleFixtures;
using Gameplay::Battle::BattleCameraConfig;
using Gameplay::Battle::BattleCharactersCount;
using Gameplay::Battle::BattleModuleConfig;

TEST(BattleModuleConfigTest, TheCameraPlacementForTeamSizesFallsBackToTheFirstWithAnError) {
    BattleModuleConfig config;
    // With an empty list there is no first placement to fall back to, so callers can get null
    // here.
    EXPECT_EQ(config.FindBattleCameraConfig({1, 1}), nullptr) << "no placements at all";
    BattleCameraConfig oneOnOne;
    oneOnOne.battleCharactersCount = {1, 1};
    oneOnOne.cameraPosition = {{0.5f, 2.0f}, 4.0f};
    BattleCameraConfig twoOnTwo;
    twoOnTwo.battleCharactersCount = {2, 2};
    config.battleCameraConfigs = {oneOnOne, twoOnTwo};
    struct Case {
        BattleCharactersCount count;
        // These point into the config's own vector, so the placements must not be added to or
        // reassigned once the table is built.
        const BattleCameraConfig* expected;
        bool error;
    } cases[] = {{{2, 2}, &config.battleCameraConfigs[1], false},
                 {{2, 3}, &config.battleCameraConfigs[0], true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.ToString());
        // A new sink for each row keeps the error of one lookup from showing up in the next.
        Engine::CapturingLogSink log;
        EXPECT_EQ(config.FindBattleCameraConfig(c.count), c.expected);
        // Both rows look for the 2:3 message. The 2:2 row expects it to be absent, the 2:3 row
        // gets entry 0 and the error.
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "SetBattleCameraPosition not found config for 2:3"),
                  c.error);
    }
    // The flat position gives x and y, and the distance becomes z with its sign turned: 0.5, 2 and
    // 4 make (0.5, 2, -4).
    const auto position = oneOnOne.CameraPosition().ToVector3();
    EXPECT_EQ(position.x, 0.5f);
    EXPECT_EQ(position.y, 2.0f);
    EXPECT_EQ(position.z, -4.0f) << "the distance is measured backwards";
}

TEST(BattleModuleConfigTest, AFreshAssetHasTheInitialPacingAndHealthValues) {
    // These are also the values that stay in force when a configuration file leaves a key out, as
    // the next test shows, so changing one here changes the battles of such files too.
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

TEST(BattleModuleConfigTest, TheFileSetsTheModifierLooksAndWhatItNamesLeavingTheRestAtTheirInitialValues) {
    nlohmann::json doc;
    // In a camera's position the first two numbers are the flat position and the third is the
    // distance, so [0.5, 1.5, 7] reads as x 0.5, y 1.5 and distance 7.
    const auto node = Engine::JsonNode::Parse(R"({"type": "BattleModuleConfig", "minHealthForBattle": 35,
      "finishBattleDelay": 1500, "maxAnimationTimeAttack": 2.5, "afterBattleRestoreAvailable": true,
      "battleCameraConfigs": [{"playerTeamCount": 1, "enemyTeamCount": 2, "position": [0.5, 1.5, 7],
                               "lookAt": [0, 1, 0]}],
      "modifierVisuals": [{"modifierType": 11, "positiveSprite": "hit_up", "negativeSprite": "hit_down",
                           "valueTranslationKey": "battle/hit", "animationParameter": "Hit"},
                          {"modifierType": 3}]})",
                                              "test", doc);
    // Read returns a general config pointer. The cast gives null if another type was built, so it
    // is checked before use.
    auto config = std::dynamic_pointer_cast<Gameplay::Battle::BattleModuleConfig>(
        Gameplay::Battle::BattleModuleConfig::Read(node));
    ASSERT_NE(config, nullptr);
    const Gameplay::Battle::BattleModuleConfig fresh;
    EXPECT_EQ(config->MinHealthForBattle(), 35);
    EXPECT_EQ(config->FinishBattleDelay(), 1500);
    EXPECT_FLOAT_EQ(config->MaxAnimationTimeAttack(), 2.5f);
    EXPECT_TRUE(config->AfterBattleRestoreAvailable());
    // The text names neither this delay nor the low health limit, so both are compared with a
    // fresh object instead of with fixed numbers.
    EXPECT_EQ(config->BattleStartDelay(), fresh.BattleStartDelay());
    EXPECT_EQ(config->LowHp(), fresh.LowHp());
    Engine::CapturingLogSink log;
    const auto* camera = config->FindBattleCameraConfig({1, 2});
    ASSERT_NE(camera, nullptr);
    // There is just one placement, so an exact match and the fallback return the same pointer. The
    // absence of an error is what proves that 1:2 was really found.
    EXPECT_TRUE(log.Lines(Engine::LogType::Error).empty());
    EXPECT_FLOAT_EQ(camera->CameraPosition().flatPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(camera->CameraPosition().distance, 7.0f);
    EXPECT_FLOAT_EQ(camera->CameraLookAtPosition().flatPosition.y, 1.0f);
    using Kind = Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
    // The file gives the kind as the number of its enum value: 11 is looked up as PhysicalDamage
    // and 3 as Stun. Renumbering the enum would change the meaning of existing files.
    const auto* hit = config->GetModifierVisualByType(Kind::PhysicalDamage);
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(hit->PositiveModifierSprite(), nullptr);
    EXPECT_EQ(hit->PositiveModifierSprite()->Name(), "hit_up");
    EXPECT_EQ(hit->NegativeModifierSprite()->Name(), "hit_down");
    EXPECT_EQ(hit->ValueTranslationKey(), "battle/hit");
    // The parameter's name is turned into the animator's hash, so the comparison is between hashes
    // and not strings.
    EXPECT_EQ(hit->AnimationParameterHash(), Engine::Animator::StringToHash("Hit"));
    const auto* stun = config->GetModifierVisualByType(Kind::Stun);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->PositiveModifierSprite(), nullptr) << "no sprite named, none made";
    // A kind without an entry gives null, whereas Stun, which has an entry with nothing but its
    // type, gives a look without sprites.
    EXPECT_EQ(config->GetModifierVisualByType(Kind::Speed), nullptr);

    nlohmann::json badDoc;
    const auto bad =
        Engine::JsonNode::Parse(R"({"modifierVisuals": [{"modifierType": 13}]})", "test", badDoc);
    // An unacceptable modifier type makes the whole Read fail. The entry is not skipped and no
    // partly filled config is returned.
    EXPECT_ANY_THROW(Gameplay::Battle::BattleModuleConfig::Read(bad));
}

// The skill cards draw a value row from the modifier look of its kind and a sentence from its key: the
// shipped configuration has both for every kind.
TEST(BattleModuleConfigTest, TheShippedConfigurationHasATranslatedLookForEveryModifierKind) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto shipped = global->GetConfigOfType<Gameplay::Battle::BattleModuleConfig>();
    ASSERT_NE(shipped, nullptr);
    Engine::CapturingLogSink log;
    for (std::uint32_t players = 1; players <= 3; ++players)
        for (std::uint32_t enemies = 1; enemies <= 3; ++enemies)
            EXPECT_NE(shipped->FindBattleCameraConfig({players, enemies}), nullptr);
    // A missing team size would still return the first placement, so the non-null checks above
    // cannot reveal it. The fallback's error in the log does.
    EXPECT_TRUE(log.Lines(Engine::LogType::Error).empty()) << "a camera placement for every team size";
    using Kind = Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
    // The loop relies on the kinds being numbered without gaps from 0 and on NegativeEffectIgnore
    // being the last. A kind added after it has to become the new bound to be covered.
    for (int kind = 0; kind <= static_cast<int>(Kind::NegativeEffectIgnore); ++kind) {
        SCOPED_TRACE(kind);
        const auto* visual = shipped->GetModifierVisualByType(static_cast<Kind>(kind));
        ASSERT_NE(visual, nullptr);
        EXPECT_NE(visual->PositiveModifierSprite(), nullptr);
        EXPECT_NE(visual->NegativeModifierSprite(), nullptr);
        for (const auto& language : Engine::LocalizationManager::GetAllLanguages()) {
            const auto sentence = Engine::LocalizationManager::GetTranslation(visual->ValueTranslationKey(),
                                                                              false, 0, language);
            ASSERT_TRUE(sentence.has_value()) << language;
            // The sentence needs the {0} mark in every language, since that is where the
            // modifier's value is put in.
            EXPECT_NE(sentence->find("{0}"), std::string::npos) << language;
        }
    }
}

TEST(SkillActionLoggerTest, LogsEachUseKeepsItByRoundAndForgetsARound) {
    Logging::SkillActionLogger logger;
    auto hero = Actor("hero", 10, 0, 1);
    auto ghoul = Actor("ghoul", 10, 0, 1);
    std::vector<std::uint32_t> fired;
    // Records the round of each message as it is fired, to compare the order of events with the
    // order of calls.
    auto s = logger.OnLogMessageFired.Subscribe(
        [&](const Logging::SkillActionLogMessage& message) { fired.push_back(message.Round); });
    Engine::CapturingLogSink log;
    logger.Log(1, SkillId("bite", 2), *hero, *ghoul, "6 damage");
    logger.Log(2, SkillId("claw", 1), *ghoul, *hero, "4 damage");
    logger.Log(1, SkillId("guard", 1), *hero, *hero, "5 defence");
    EXPECT_TRUE(
        log.Contains("Skill used: [bite:2]. Skill user: [hero. Skill target: [ghoul], Log: 6 damage"));
    // Events come in the order of the calls and are not sorted by round, hence 1, 2, 1.
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{1, 2, 1}));
    ASSERT_EQ(logger.Messages().size(), 3u);
    // The message refers to the actor by address and not by a copy, so the actor has to outlive
    // any use of it through the message.
    EXPECT_EQ(logger.Messages()[1].SkillUser, ghoul.get());

    // Both round 1 entries go, although one stands before and one after the entry of round 2, so
    // removal cannot assume that a round's messages are adjacent.
    logger.Clear(1);
    ASSERT_EQ(logger.Messages().size(), 1u);
    EXPECT_EQ(logger.Messages()[0].LogMessage, "4 damage");
    // Clearing a round that has no messages leaves the others alone.
    logger.Clear(7);
    EXPECT_EQ(logger.Messages().size(), 1u);
}

}  // namespace
