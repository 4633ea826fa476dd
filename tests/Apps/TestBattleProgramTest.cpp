// The test battle program run as a tester runs it: a seeded series of two strategies, its printed win rate,
// the replay of a seed, the turn limit, the server's configuration root, and bad input.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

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

TEST(TestBattleProgramTest, BadInputEndsWithoutASeries) {
    const auto dir = std::filesystem::temp_directory_path() / "test_battle_program";
    std::filesystem::create_directories(dir);
    const auto badSkills = dir / "skills.tsv";
    {
        std::ofstream out(badSkills);
        out << "header\nfang\t1\tskill_"
               "fang\tNULL\tNULL\tFang\ttwo\t0\t0\tPve\t0\t0\t12\t0\t0\t0\tNULL\tNULL\tNULL\tNULL\tNULL\tNULL"
               "\n";
    }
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

}  // namespace
