/*
 * Covers how a skill id is resolved to its visual and how the mapping validates its own
 * configuration. A lookup goes from the skill's record to a visual name and from there to the
 * configured pairs; a placeholder stands in when no visual is found, and for chat skills. A
 * missing visual is logged, while a missing record is an exception. Validation runs separately and
 * collects its messages in a report, in the order of the pairs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace {

using Gameplay::NewBattle::BattleSkillVisual;
using Gameplay::NewBattle::BattleSkillVisualMapping;
using Gameplay::NewBattle::IBattleSkillVisual;
using Gameplay::NewBattle::MockBattleSkillVisual;
using Gameplay::NewBattle::SkillVisualPair;
using Gameplay::NewBattle::Core::Skill::SkillStaticTable;
using GameShared::Config::SkillId;

// The defaults make a visual that passes validation, so a test overrides just the argument it
// wants to break. An empty name or narrative key counts as missing.
std::shared_ptr<BattleSkillVisual> Visual(std::string id, std::string name = "skills/name",
                                          std::string narrative = "skills/story", std::string icon = "icon") {
    auto visual = std::make_shared<BattleSkillVisual>();
    visual->id = std::move(id);
    visual->nameLocalizationKey = std::move(name);
    visual->narrativeDescriptionLocalizationKey = std::move(narrative);
    visual->iconName = std::move(icon);
    return visual;
}

// Level is part of a record's identity: the same id at two levels makes two records, and a lookup
// needs both to match.
void AddRecord(SkillStaticTable& table, const std::string& id, std::int32_t level,
               const std::string& visual) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = level;
    config.Visual = visual;
    table.Add(std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// Records: bite (level 1 and 2) uses "v_bite", claw names a visual nobody configured, husk names none,
// ghost names a pair that lost its visual, pve_chat_x merely contains the chat prefix.
class BattleSkillVisualMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto table = std::make_shared<SkillStaticTable>();
        AddRecord(*table, "bite", 1, "v_bite");
        AddRecord(*table, "bite", 2, "v_bite");
        AddRecord(*table, "claw", 2, "v_claw");
        AddRecord(*table, "husk", 1, "");
        AddRecord(*table, "ghost", 1, "v_ghost");
        AddRecord(*table, "pve_chat_x", 1, "v_chat");
        AddRecord(*table, "skill_pve_chat_hello", 1, "v_chat");
        mapping = std::make_shared<BattleSkillVisualMapping>(table);
        // The order matters. "v_other" stands first so that taking the first pair without
        // comparing names would fail, and "v_bite" appears twice so that the earlier pair must
        // win. "v_ghost" is present but holds null, which has to be treated like a missing pair.
        mapping->skillVisualPairs = {
            {"v_other", other}, {"v_bite", bite}, {"v_bite", second}, {"v_ghost", nullptr}, {"v_chat", chat}};
    }
    // These initialisers run when the fixture is constructed, before SetUp, so the pairs there
    // hold the same objects the tests compare against.
    std::shared_ptr<BattleSkillVisual> other = Visual("other");
    std::shared_ptr<BattleSkillVisual> bite = Visual("bite");
    std::shared_ptr<BattleSkillVisual> second = Visual("bite again");
    std::shared_ptr<BattleSkillVisual> chat = Visual("chat");
    std::shared_ptr<BattleSkillVisualMapping> mapping;
};

TEST_F(BattleSkillVisualMappingTest, ChatSkillsAndUnmappedSkillsGetAPlaceholderAndOnlyMissesLog) {
    struct Case {
        SkillId skill;
        std::shared_ptr<IBattleSkillVisual> configured;  // null: a placeholder is expected
        std::vector<std::string> errors;
    } cases[] = {
        {SkillId("bite", 1), bite, {}},
        {SkillId("bite", 2), bite, {}},
        {SkillId("pve_chat_x", 1), chat, {}},
        {SkillId("skill_pve_chat_hello", 1), nullptr, {}},
        {SkillId("skill_pve_chat_unknown", 7), nullptr, {}},
        {SkillId("claw", 2), nullptr, {"Can't find visual for skill: claw:2"}},
        {SkillId("husk", 1), nullptr, {"Can't find visual for skill: husk:1"}},
        {SkillId("ghost", 1), nullptr, {"Can't find visual for skill: ghost:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill.ToString());
        // A new sink for each case, so the errors compared below are those of this one lookup. For
        // configured and chat skills the expected list is empty, which makes any stray error fail.
        Engine::CapturingLogSink log;
        const auto visual = mapping->GetSkillVisualById(c.skill);
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(log.Lines(Engine::LogType::Error), c.errors);
        if (c.configured) {
            EXPECT_EQ(visual, c.configured);
            continue;
        }
        // The type tells a real placeholder from a configured visual. It carries the static id of
        // the requested skill, without the level.
        EXPECT_NE(dynamic_cast<const MockBattleSkillVisual*>(visual.get()), nullptr);
        EXPECT_EQ(visual->Id(), c.skill.StaticId);
        EXPECT_EQ(visual->NarrativeDescriptionLocalizationKey(), "skills/skill_mock_narrative");
    }
}

TEST_F(BattleSkillVisualMappingTest, ASkillWithoutARecordFailsWithTheSourcesError) {
    Engine::CapturingLogSink log;
    try {
        // Bite exists at levels 1 and 2 only. The exception of the table must pass through
        // unchanged, and no error may be logged on the way, unlike for a record whose visual is
        // missing.
        mapping->GetSkillVisualById(SkillId("bite", 3));
        ADD_FAILURE() << "no record for bite:3";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No SkillStatic with id bite:3");
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // A null table is refused at construction, before any lookup could use it.
    EXPECT_THROW(BattleSkillVisualMapping(nullptr), std::invalid_argument);
}

// Checking an icon name needs assets to look in, so the standard assets manager is installed once
// the base fixture is set up. With it "icon" is found and "nope" is not.
class BattleSkillVisualMappingValidationTest : public CoreTests::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        Core::App::SetAssetsManager(StandardManager());
    }
};

TEST_F(BattleSkillVisualMappingValidationTest, EachPairReportsAMissingIdThenItsVisualsFaults) {
    struct Case {
        const char* what;
        std::vector<SkillVisualPair> pairs;
        std::vector<std::string> lines;
    } cases[] = {
        {"complete", {{"v_bite", Visual("bite")}, {"v_claw", Visual("claw")}}, {}},
        {"no pairs", {}, {}},
        {"pair without id", {{"", Visual("bite")}}, {"skillVisualGuid.Id IsNullOrEmpty"}},
        {"faults in order of the pairs",
         {{"v_bite", Visual("bite", "")},
          {"", Visual("claw", "skills/claw", "", "nope")},
          {"", Visual("husk")}},
         {"BattleSkillVisual [bite] nameLocalizationKey: Value is required",
          "skillVisualGuid.Id IsNullOrEmpty",
          "BattleSkillVisual [claw] narrativeDescriptionLocalizationKey: Value is required",
          "BattleSkillVisual [claw] iconName: Asset with id 'nope' doesn't found",
          "skillVisualGuid.Id IsNullOrEmpty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty table is enough, as the expected messages come from the pairs alone.
        BattleSkillVisualMapping mapping(std::make_shared<SkillStaticTable>());
        mapping.skillVisualPairs = c.pairs;
        Utils::Extensions::ValidationReport report;
        mapping.Validate(report);
        std::vector<std::string> lines;
        for (const auto& item : report.items) {
            lines.push_back(item.message);
            // The severity is checked on each item because the comparison of lines below sees only
            // the message text.
            EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
