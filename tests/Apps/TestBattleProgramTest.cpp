// The test battle program run as a tester runs it: a seeded series of two strategies, its printed win rate,
// the replay of a seed, the turn limit, the server's configuration root, and bad input; and its own scene,
// played through its screens by the tester's script.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
    int status = -1;
    std::string out;
};

Run Start(const std::string& arguments) {
    const std::string command = std::string(RV_TEST_BATTLE_PROGRAM) + " " + arguments + " 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Series {
    int battles = -1, wins = -1, rate = -1, limited = -1;
};

Series Read(const std::string& out) {
    std::smatch m;
    Series s;
    if (std::regex_search(out, m, std::regex(R"(battles (\d+) wins (\d+) win rate (\d+)%)"))) {
        s.battles = std::stoi(m[1]);
        s.wins = std::stoi(m[2]);
        s.rate = std::stoi(m[3]);
    }
    if (std::regex_search(out, m, std::regex(R"(turn limit reached (\d+))"))) s.limited = std::stoi(m[1]);
    return s;
}

TEST(TestBattleProgramTest, ASeededSeriesPrintsItsWinRateAndTheSameSeedReplaysIt) {
    const std::string series =
        "--player claw:1,fang:1 --enemy-strategy claw:1,strike:1 --enemies ghoul_brute --battles 60";
    const auto first = Start(series + " --seed 2");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto s = Read(first.out);
    EXPECT_EQ(s.battles, 60) << first.out;
    ASSERT_GE(s.wins, 0) << first.out;
    EXPECT_EQ(s.rate, static_cast<int>(std::nearbyint(s.wins * 100.0 / 60.0))) << first.out;
    EXPECT_EQ(Start(series + " --seed 2").out, first.out);
    bool anotherDiffers = false;
    for (int seed = 3; seed < 8 && !anotherDiffers; ++seed)
        anotherDiffers = Read(Start(series + " --seed " + std::to_string(seed)).out).wins != s.wins;
    EXPECT_TRUE(anotherDiffers) << "the seed changes nothing";
}

// Rows: the options, the battles, the wins and the battles the turn limit stopped.
TEST(TestBattleProgramTest, TheOutcomesOfSeriesWhoseEndIsKnown) {
    struct Case {
        std::string arguments;
        int battles, wins, limited;
    };
    const std::string root =
        std::string("--config-root ") + RV_CHECKOUT_ROOT + "/assets/config/config_root.msgpack.lz4";
    const Case cases[] = {
        // Two bites a round against a hunter of 60 health and no shield who bites back once.
        {"--player fang:2,fang:2 --enemy-strategy fang:1 --enemies hunter --battles 5", 5, 5, 0},
        // No damage on either side: every battle runs into the limit and is lost.
        {"--player mist:1 --enemies ghoul_brute --battles 3", 3, 0, 3},
        // Every slot empty but one, in the third slot.
        {"--player fang:2,fang:2 --enemy-strategy fang:1 --enemies ,,hunter --battles 2", 2, 2, 0},
        // The server's data: its first enemy is the default.
        {"--player mist:1 " + root + " --battles 2", 2, 0, 2},
    };
    for (const auto& c : cases) {
        const auto run = Start(c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << "\n" << run.out;
        const auto s = Read(run.out);
        EXPECT_EQ(s.battles, c.battles) << c.arguments;
        EXPECT_EQ(s.wins, c.wins) << c.arguments;
        EXPECT_EQ(s.limited, c.limited) << c.arguments;
    }
}

// A skill table whose mana cell is not a number.
void WriteBadSkills(const std::filesystem::path& path) {
    std::ofstream out(path);
    out << "header\nfang\t1\tskill_"
           "fang\tNULL\tNULL\tFang\ttwo\t0\t0\tPve\t0\t0\t12\t0\t0\t0\tNULL\tNULL\tNULL\tNULL\tNULL\tNULL"
           "\n";
}

TEST(TestBattleProgramTest, BadInputEndsWithoutASeries) {
    const auto dir = std::filesystem::temp_directory_path() / "test_battle_program";
    std::filesystem::create_directories(dir);
    const auto badSkills = dir / "skills.tsv";
    WriteBadSkills(badSkills);
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"--battles 3", 2, "--player names the player's strategy"},
        {"--player fang:1 --colour red", 2, "unknown option --colour"},
        {"--player fang:9", 1, "fang"},
        {"--player fang:1 --enemies nobody", 1, "nobody"},
        {"--player fang:1 --skills " + badSkills.string(), 1, "Exception on parsing skill"},
    };
    for (const auto& c : cases) {
        const auto run = Start(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
        EXPECT_EQ(run.out.find("win rate"), std::string::npos) << c.arguments;
    }
    std::filesystem::remove_all(dir);
}

// The lines of the scene's log that say what happened, in order: the tester's, the start, the battle's end
// and every warning or error.
std::vector<std::string> SceneLines(const std::string& out) {
    static const std::regex said(
        R"(^\[(Info|Log)\] (Tester .*|TestBattleScene .*|\[BATTLE\]\[OFFLINE\] Battle finished.*)$|^\[(Warning|Error|Exception)\].*$)");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, said)) continue;
        lines.push_back(m[2].matched ? m[2].str() : line);
    }
    return lines;
}

class TestBattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() /
               ("test_battle_scene_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    ::Run Scene(const std::string& arguments) const {
        return Start("--scene --fast --play --seconds 600 --data " + data.string() + " " + arguments);
    }

    std::filesystem::path data;
};

// Rows: the options, the strategy the editor leaves, the enemy, and the series' statistics.
TEST_F(TestBattleSceneTest, TheTesterEditsAStrategyPlaysABattleOnScreenAndASeriesThenLeaves) {
    struct Case {
        std::string arguments;
        std::string strategy, enemy, statistics;
    };
    const std::string root =
        std::string("--config-root ") + RV_CHECKOUT_ROOT + "/assets/config/config_root.msgpack.lz4";
    const Case cases[] = {
        // The local tables: two bites a round beat the hunter every time.
        {"", "fang:2,fang:2", "hunter", "3 battles, win rate 100%"},
        {"--edit fang:2,fang:2 --enemy ghoul_brute --series 4", "fang:2,fang:2", "ghoul_brute",
         "4 battles, win rate 0%"},
        // The server's data: one bite does not beat its first enemy.
        {root + " --edit fang:1", "fang:1", "ghoul", "3 battles, win rate 0%"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto run = Scene(c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << "\n" << run.out;
        const auto lines = SceneLines(run.out);
        std::vector<std::string> expected{"Tester opens the strategy editor"};
        std::string ids;
        for (std::size_t start = 0; start <= c.strategy.size();) {
            auto end = c.strategy.find(',', start);
            if (end == std::string::npos) end = c.strategy.size();
            expected.push_back("Tester puts " + c.strategy.substr(start, end - start) + " into Strategy 1");
            start = end + 1;
        }
        for (const auto& line : {"Tester closes the strategy editor with Strategy 1: " + c.strategy,
                                 "Tester starts a battle on screen against " + c.enemy})
            expected.push_back(line);
        ASSERT_GE(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[0].rfind("TestBattleScene started with ", 0), 0u) << lines[0];
        std::vector<std::string> head(lines.begin() + 1,
                                      lines.begin() + std::min(lines.size(), expected.size() + 1));
        EXPECT_EQ(head, expected) << c.arguments;
        const std::vector<std::string> tail{"Tester is back at the setup, no battle view left",
                                            "Tester starts an auto-battle series of " +
                                                std::string(c.statistics.substr(0, c.statistics.find(' '))),
                                            "Tester reads the statistics: " + c.statistics,
                                            "Tester leaves the test battle"};
        ASSERT_GE(lines.size(), tail.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end()), tail)
            << c.arguments;
        // The camera moved by the panel and put back by its reset, and the battle ended on screen before the
        // setup returned; nothing between is a warning or an error.
        const auto middle = std::vector<std::string>(lines.begin() + static_cast<long>(head.size()) + 1,
                                                     lines.end() - static_cast<long>(tail.size()));
        ASSERT_EQ(middle.size(), 3u) << run.out;
        EXPECT_EQ(middle[0].rfind("Tester zooms the battle camera to ", 0), 0u) << middle[0];
        EXPECT_EQ(middle[1].rfind("Tester resets the battle camera to ", 0), 0u) << middle[1];
        EXPECT_NE(middle[0].substr(middle[0].rfind(' ')), middle[1].substr(middle[1].rfind(' ')));
        EXPECT_EQ(middle[2].rfind("[BATTLE][OFFLINE] Battle finished", 0), 0u) << middle[2];
    }
}

TEST_F(TestBattleSceneTest, TheStrategiesAreKeptForTheNextStartOfTheScene) {
    ASSERT_EQ(Scene("--edit fang:2").status, 0);
    const auto again = Scene("--edit fang:1");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("Tester closes the strategy editor with Strategy 1: fang:2,fang:1"),
              std::string::npos)
        << again.out;
}

TEST_F(TestBattleSceneTest, ABadLocalTableEndsTheStartUpBeforeTheSetupPopup) {
    const auto badSkills = data / "skills.tsv";
    WriteBadSkills(badSkills);
    const auto run = Start("--scene --fast --play --seconds 5 --data " + data.string() + " --skills " +
                           badSkills.string() + " --enemy hunter");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("Exception on parsing skill"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the tester did not leave the scene in time"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Tester opens"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("TestBattleStartPopupView"), std::string::npos) << run.out;
}

}  // namespace
