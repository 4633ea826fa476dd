// The test battle's local skill and enemy tables: the cell forms, the lines that are skipped, and a bad
// cell failing the whole table.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/TestBattle/LocalConfigParser.h"
#include "Support/ConfigRootJson.h"

namespace TestBattleTests {
namespace {

using Gameplay::TestBattle::LocalConfigParser;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::DeckType;
using GameShared::Config::SkillConfig;
using GameShared::Config::SkillId;
using Clan = GameShared::User::Data::RivuruvClan;
using Sect = GameShared::User::Data::RivuruvSect;

// A good skill line: every cell of its simplest form.
LocalConfigParser::Cells SkillCells() {
    // The tests address these 22 cells by position, 0 to 21, so inserting or moving one shifts the
    // column that every case below aims at.
    return {"fang", "1",  "skill_fang", "NULL", "NULL", "not read", "2",    "1",    "0",    "Pve",  "0",
            "0",    "12", "0",          "0",    "0",    "NULL",     "NULL", "NULL", "NULL", "NULL", "NULL"};
}

// An empty first cell makes the line begin with a tab, which is how the skipped line further down
// is built. Cells are joined as they are, so a tab inside a cell would split it in two.
std::string Line(const LocalConfigParser::Cells& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line;
}

std::string ReadAsset(const char* relative) {
    // A file that can't be opened gives an empty string here instead of an error, so the caller
    // has to check that the parsed table holds something.
    std::ifstream in(ConfigRootJson::FindInCheckout(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalConfigParserTest : public CoreTests::EngineFixture {};

// Each case puts one changed cell into an otherwise good line, so a wrong result can come only
// from that column.
TEST_F(LocalConfigParserTest, SkillCellsReadInTheirFormsAndABadCellFailsTheLine) {
    struct Case {
        std::size_t column;
        std::string cell;
        bool reads;
        // Left empty for cells that must fail. Calling an empty std::function throws, so a case
        // with reads set has to bring a check.
        std::function<bool(const SkillConfig&)> holds;
    };
    // The number cases sit on the edges of their types: 2147483648 is one more than a signed
    // 32-bit level can hold, while column 12 takes 4294967295, the largest unsigned 32-bit value.
    // Names are matched with their case, a number may stand in for a name, and a decimal comma
    // reads like a point. The fractions 0.25 and 0.5 are exact in binary, so comparing floats with
    // == is sound.
    const std::vector<Case> cases{
        {3, "NULL", true, [](auto& s) { return !s.Clan; }},
        {3, "Vizari", true, [](auto& s) { return s.Clan == Clan::Vizari; }},
        {3, "6", true, [](auto& s) { return s.Clan == Clan::Vizari; }},
        {3, "vizari", false, {}},
        {3, "", false, {}},
        {4, "Lyssa", true, [](auto& s) { return s.Sect == Sect::Lyssa; }},
        {4, "", false, {}},
        {9, "Pvp", true, [](auto& s) { return s.Deck == DeckType::Pvp; }},
        {9, "1", true, [](auto& s) { return s.Deck == DeckType::Pvp; }},
        {9, "pvp", false, {}},
        {1, " -3 ", true, [](auto& s) { return s.Level == -3; }},
        {1, "1,000", false, {}},
        {1, "2147483648", false, {}},
        {6, "+5", true, [](auto& s) { return s.Priority == 5u; }},
        {6, "-1", false, {}},
        {12, "4294967295", true, [](auto& s) { return s.PhysicalDamage == 4294967295u; }},
        {15, "0,25", true, [](auto& s) { return s.LifeStealMultiplier == 0.25f; }},
        {15, "0.25", true, [](auto& s) { return s.LifeStealMultiplier == 0.25f; }},
        {15, "1e2", false, {}},
        {15, "1.2.3", false, {}},
        {16, "{}", true, [](auto& s) { return s.SpeedModifier == AmountDurationModifer{}; }},
        {16, R"({"self": {"DURATION": 2, "amount": -3}, "Other": null, "Extra": 1})", true,
         [](auto& s) {
             // The JSON keys match whatever their case, a null side reads as absent and an unknown
             // key is passed over. The stat takes the duration first and the amount second, so 2
             // and -3 must keep this order.
             return s.SpeedModifier == AmountDurationModifer{AmountDurationStat{2, -3}, std::nullopt};
         }},
        {16, "null", false, {}},
        {16, "", false, {}},
        {17, R"({"Self": {"Duration": -1}})", false, {}},
        {19, R"({"Other": {"Duration": 1, "Multiplier": 0.5}})", true,
         [](auto& s) {
             // The modifier and its side are both optional, so each is tested before the
             // multiplier is read through them.
             return s.StunModifier && s.StunModifier->Other && s.StunModifier->Other->Multiplier == 0.5f;
         }},
        {21, "NULL", true, [](auto& s) { return !s.LostControl; }},
        {21, R"({"Other": {"Duration": 2}})", true,
         [](auto& s) {
             return s.LostControl && s.LostControl->Other && s.LostControl->Other->Duration == 2u;
         }},
        // A carriage-return line end stays in the last cell.
        {21, "NULL\r", false, {}},
    };
    for (const auto& c : cases) {
        // All cases share the same few check lines, so the trace is what tells which column and
        // cell failed.
        SCOPED_TRACE(testing::Message() << "column " << c.column << " '" << c.cell << "'");
        // A fresh good line for each case keeps the bad cell of an earlier one from failing the
        // later ones.
        auto cells = SkillCells();
        cells[c.column] = c.cell;
        if (c.reads) {
            // If a cell that should read throws here, the test body ends and the cases after it
            // aren't tried.
            const auto skill = LocalConfigParser::ParseSkillFromRow(cells);
            EXPECT_TRUE(c.holds(skill));
        } else {
            EXPECT_ANY_THROW(LocalConfigParser::ParseSkillFromRow(cells));
        }
    }
    // Dropping the last of the 22 cells leaves columns 0 to 20. Even a column whose value would be
    // NULL has to be present.
    auto short21 = SkillCells();
    short21.pop_back();
    EXPECT_ANY_THROW(LocalConfigParser::ParseSkillFromRow(short21)) << "column 21 is read";
}

TEST_F(LocalConfigParserTest, TheHeaderAndLinesWithAnEmptyFirstCellAreNotRead) {
    const auto header = "StaticId\tLevel\n";
    // A table of nothing but its header is valid and empty, whether or not the header ends in a
    // line break.
    EXPECT_TRUE(LocalConfigParser::ParseSkills(header).empty());
    EXPECT_TRUE(LocalConfigParser::ParseSkills("StaticId\tLevel").empty());

    auto second = SkillCells();
    second[0] = "mist";
    // The other 21 cells stay good, so the empty first cell is the sole reason for skipping this
    // line.
    auto skipped = SkillCells();
    skipped[0] = "";
    // After the header come a good line, an empty line, the line with the empty first cell and
    // another good line. Two skills are expected, in the order of the text.
    const auto text =
        std::string(header) + Line(SkillCells()) + "\n\n" + Line(skipped) + "\n" + Line(second) + "\n";
    const auto skills = LocalConfigParser::ParseSkills(text);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].StaticId.Str(), "fang");
    EXPECT_EQ(skills[1].StaticId.Str(), "mist");
    // Skipping is not a swallowed failure: a line that had been parsed and rejected would have
    // left this message in the log.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "Exception on parsing skill"));
}

TEST_F(LocalConfigParserTest, ABadLineFailsTheWholeTableAndOnlyASkillLineLogsIt) {
    // The bad line comes after a good one, so the throw shows that skills already read are not
    // handed back as a partial table.
    auto bad = SkillCells();
    bad[9] = "pvp";
    EXPECT_ANY_THROW(
        LocalConfigParser::ParseSkills("header\n" + Line(SkillCells()) + "\n" + Line(bad) + "\n"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Exception on parsing skill"));

    // The skill table has just logged its error, which would otherwise count against the enemy
    // table below.
    log->Clear();
    // The fourth cell, the health, is the word "lots". The other cells are filled as far as the
    // skill list in column 11, so the line is not merely too short.
    EXPECT_ANY_THROW(LocalConfigParser::ParseEnemies("header\nhunter\tv\tk\tlots\t0\t\t\t\t\t\t\tfang:1\n"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(LocalConfigParserTest, EnemySkillListsAndRewardsReadInTheirForms) {
    // The skill list and the reward vary while the rest of the enemy line stays fixed.
    struct Case {
        std::string skills;
        std::string reward;
        bool reads;
        std::vector<SkillId> ids;
        std::vector<GameShared::Config::ItemPair> items;  // empty with absent: no item list
        bool absent;
    };
    // Spaces, a non-breaking space and a carriage return around a skill are dropped, and so is a
    // third part as in "a:1:extra", but an empty entry or a missing level fails the line. For the
    // reward, "null" and an empty cell mean no item list and "[]" means a list with nothing in it,
    // while the NULL of the skill table is refused.
    const std::vector<Case> cases{
        {"a:1, b:2", R"([{"id": "gold", "COUNT": 5}])", true, {{"a", 1}, {"b", 2}}, {{"gold", 5}}, false},
        {"a:1,\xC2\xA0 b:2\r", "null", true, {{"a", 1}, {"b", 2}}, {}, true},
        {"a:1:extra", "", true, {{"a", 1}}, {}, true},
        {"a:1", "[]", true, {{"a", 1}}, {}, false},
        {"a:1,", "", false, {}, {}, true},
        {"a:1,,b:2", "", false, {}, {}, true},
        {"a", "", false, {}, {}, true},
        {"", "", false, {}, {}, true},
        {"a:1", "NULL", false, {}, {}, true},
        {"a:1", R"([{"Id": "gold", "Count": -5}])", false, {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.skills << "' '" << c.reward << "'");
        // The reward is column 6 and the skill list is column 11, the last of the twelve.
        const LocalConfigParser::Cells cells{
            "hunter", "enemy_hunter", "enemies/hunter", "60", "5", "", c.reward, "", "", "", "", c.skills};
        if (!c.reads) {
            EXPECT_ANY_THROW(LocalConfigParser::ParseEnemyFromRow(cells));
            continue;
        }
        const auto enemy = LocalConfigParser::ParseEnemyFromRow(cells);
        EXPECT_EQ(enemy.SkillsIds.Vec(), c.ids);
        // Vec() is empty both for an absent list and for "[]", so the nil check is what tells the
        // two apart.
        EXPECT_EQ(enemy.Reward.Items.IsNil(), c.absent);
        EXPECT_EQ(enemy.Reward.Items.Vec(), c.items);
        EXPECT_EQ(enemy.MaxHealth, 60u);
        EXPECT_EQ(enemy.MaxShield, 5u);
        EXPECT_EQ(enemy.LocalizationKey.Str(), "enemies/hunter");
        EXPECT_TRUE(enemy.AlliesIds.IsNil());
    }
}

TEST_F(LocalConfigParserTest, TheCheckedInTablesRead) {
    const auto skills = LocalConfigParser::ParseSkills(ReadAsset("assets/test_battle/skills.tsv"));
    const auto enemies = LocalConfigParser::ParseEnemies(ReadAsset("assets/test_battle/enemies.tsv"));
    // Without these two checks an empty table would pass, since the loops below would have nothing
    // to look at.
    ASSERT_FALSE(skills.empty());
    ASSERT_FALSE(enemies.empty());
    // Every enemy fights with skills the table holds.
    for (const auto& enemy : enemies)
        for (const auto& id : enemy.SkillsIds) {
            // Id and level must both match. An enemy using a known skill at a level the table
            // lacks would slip through on the id alone.
            const bool found = std::any_of(skills.begin(), skills.end(), [&](const auto& skill) {
                return skill.StaticId == id.StaticId && skill.Level == id.Level;
            });
            EXPECT_TRUE(found) << enemy.StaticId.Str() << " " << id.ToString();
        }
}

}  // namespace
}  // namespace TestBattleTests

#endif
