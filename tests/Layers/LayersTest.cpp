#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Support/TempDir.h"

// The folders of src/ are floors, ordered bottom to top in one table; inside Gameplay/ each subsystem
// folder is a floor of its own. A file includes its own floor and the floors below it. The composition
// roots (the app's manager table, the gameplay services table, the view catalogue, the services factory)
// may include anything; every other include that reaches up is one line of the table of upward includes
// (UpwardIncludes.txt beside this file), under the reason it is allowed.
namespace LayersTests {
namespace {

namespace fs = std::filesystem;

// Bottom to top. A file belongs to the longest entry its path (relative to src/) starts with.
const std::vector<std::string>& Floors() {
    static const std::vector<std::string> floors{
        "Tasks",
        "Engine",
        "Network",
        "Plugins",
        "Rendering",
        "Utils",
        "Core",
        "UI",
        "Services",
        "Meta",
        // The gameplay layer: first the interfaces every subsystem may reach, then the subsystems, then
        // the flow that holds the play session's composition root.
        "Gameplay/Interfaces",
        "Gameplay/Items",
        "Gameplay/Shop",
        "Gameplay/Tutorial",
        "Gameplay/Notifications",
        "Gameplay/Inventory",
        "Gameplay/Player",
        "Gameplay/Taggable",
        "Gameplay/CharacterControl",
        "Gameplay/Ads",
        "Gameplay/DailyCheckIn",
        "Gameplay/BloodVisuals",
        "Gameplay/Mail",
        "Gameplay/ArcadeGames",
        "Gameplay/Dungeons",
        "Gameplay/Battle",
        "Gameplay/Saving",
        "Gameplay/Configuration",
        "Gameplay/Pursuing",
        "Gameplay/Customization",
        // The NFT photo screen shows the character through the look's viewer.
        "Gameplay/Wallet",
        "Gameplay/Progression",
        "Gameplay/Unions",
        "Gameplay/Equipment",
        // The lootbox screens show the items' skills and equipment and open the player's held lootboxes.
        "Gameplay/Lootboxes",
        "Gameplay/Amulets",
        "Gameplay/NewBattle",
        "Gameplay/Leaderboards",
        "Gameplay/Lobby",
        // The shop window tries equipment and emotes on the player's character and lists the pack cards.
        "Gameplay/ShopWindow",
        "Gameplay/Location",
        // The designers' form of the offers: it offers the location ids as choices.
        "Gameplay/ShopEditor",
        "Gameplay/Online",
        "Gameplay/Facilities",
        "Gameplay/InteractionActions",
        // The sense sits below the built-in world, whose files place its effect and highlight actions.
        "Gameplay/RivuruvSense",
        // The built-in world: the locations' actors, the app environments their actions run in, the networked
        // players' prefabs; it composes the location with the facilities, rooms and actions above it.
        "Gameplay/LocationWorld",
        "Gameplay/ActivityPoints",
        "Gameplay/Develop",
        "Gameplay/TestBattle",
        "Gameplay/GameplayFlow",
    };
    return floors;
}

// The composition roots: they wire the floors together and may include any of them.
const std::set<std::string>& CompositionRoots() {
    static const std::set<std::string> roots{
        "Core/App.h",
        "Core/App.cpp",
        "Gameplay/GameplayFlow/GameplayServices.h",
        "Gameplay/GameplayFlow/GameplayServices.cpp",
        "UI/uGUIManager/ViewPrefabs.h",
        "UI/uGUIManager/ViewPrefabs.cpp",
        "Services/ServicesFactory/ServicesFactory.h",
        "Services/ServicesFactory/ServicesFactory.cpp",
    };
    return roots;
}

// One include whose file may not include what it reaches.
struct Reach {
    std::string file;     // relative to the source root, e.g. "Network/A.h"
    std::string include;  // as written, e.g. "\"Core/App.h\""
    std::string reached;  // the floor it reaches, or what it names when that is no floor

    bool operator==(const Reach&) const = default;
};

std::string Describe(const std::vector<Reach>& reaches) {
    std::string text;
    for (const auto& r : reaches) text += r.file + ": #include " + r.include + " reaches " + r.reached + "\n";
    return text;
}

struct Scan {
    int files = 0;
    int includes = 0;
    std::vector<Reach> reaches;         // upward, outside the roots
    std::vector<std::string> unplaced;  // files of no floor
};

bool IsSource(const fs::path& p) {
    static const std::set<std::string> extensions{".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
    return extensions.contains(p.extension().string());
}

// The index in floors of the floor that path (relative to the source root) belongs to.
std::optional<std::size_t> FloorOf(const std::vector<std::string>& floors, const std::string& path) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const auto& floor = floors[i];
        if (path != floor && path.rfind(floor + "/", 0) != 0) continue;
        if (!found || floor.size() > floors[*found].size()) found = i;
    }
    return found;
}

// Reads every include of the files under srcRoot. A quoted include is looked for next to its file first, as
// the compiler does, then from the source root; an include in angle brackets only from the source root.
// Whatever names none of our folders (the standard library, Boost, msgpack ...) is not ours.
Scan FindReaches(const fs::path& srcRoot, const std::vector<std::string>& floors,
                 const std::set<std::string>& roots) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    const fs::path root = fs::weakly_canonical(srcRoot);
    std::set<std::string> ours;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) ours.insert(entry.path().filename().string());

    Scan scan;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const std::string relativeFile = file.lexically_relative(root).generic_string();
        const auto own = FloorOf(floors, relativeFile);
        if (!own) {
            scan.unplaced.push_back(relativeFile);
            continue;
        }
        ++scan.files;
        const bool isRoot = roots.contains(relativeFile);
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            ++scan.includes;
            const bool quoted = m[1] == "\"";
            const std::string path = m[2];
            std::string target;
            bool outside = false;
            const fs::path beside = file.parent_path() / path;
            if (quoted && fs::exists(beside)) {
                const auto relative = fs::weakly_canonical(beside).lexically_relative(root);
                if (relative.empty() || *relative.begin() == "..") {
                    target = fs::weakly_canonical(beside).string();
                    outside = true;
                } else {
                    target = relative.generic_string();
                }
            } else {
                const auto first = fs::path(path).begin()->string();
                if (!ours.contains(first)) continue;
                target = fs::path(path).lexically_normal().generic_string();
            }
            const auto reached = outside ? std::nullopt : FloorOf(floors, target);
            if (reached && (*reached <= *own || isRoot)) continue;
            const std::string shown = quoted ? "\"" + path + "\"" : "<" + path + ">";
            scan.reaches.push_back({relativeFile, shown, reached ? floors[*reached] : target});
        }
    }
    return scan;
}

// The table of upward includes: "<file> <include as written>" per line, each under the "# " line that gives
// the reason for the lines after it; blank lines are skipped.
struct Allowed {
    Reach reach;  // reached is left empty
    std::string reason;
    int line = 0;
};

std::vector<Allowed> ReadUpwardIncludes(const fs::path& table) {
    std::vector<Allowed> allowed;
    std::ifstream in(table);
    std::string line, reason;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        if (line.rfind("# ", 0) == 0) {
            reason = line.substr(2);
            continue;
        }
        const auto space = line.find(' ');
        if (space == std::string::npos) {
            allowed.push_back({{line, "", ""}, reason, number});
            continue;
        }
        allowed.push_back({{line.substr(0, space), line.substr(space + 1), ""}, reason, number});
    }
    return allowed;
}

// What the scan found that the table lacks, and what the table lists that no longer reaches up.
struct Comparison {
    std::vector<Reach> unlisted;
    std::vector<Allowed> stale;
};

Comparison Compare(const std::vector<Reach>& reaches, const std::vector<Allowed>& allowed) {
    std::set<std::pair<std::string, std::string>> listed, found;
    for (const auto& a : allowed) listed.insert({a.reach.file, a.reach.include});
    Comparison comparison;
    for (const auto& r : reaches) {
        found.insert({r.file, r.include});
        if (!listed.contains({r.file, r.include})) comparison.unlisted.push_back(r);
    }
    for (const auto& a : allowed)
        if (!found.contains({a.reach.file, a.reach.include})) comparison.stale.push_back(a);
    return comparison;
}

fs::path UpwardIncludesTable() {
    return fs::path(RV_SOURCE_ROOT).parent_path() / "tests" / "Layers" / "UpwardIncludes.txt";
}

TEST(LayersTest, EveryIncludeReachesItsOwnFloorOrOneBelowOrIsListedWithItsReason) {
    const auto scan = FindReaches(RV_SOURCE_ROOT, Floors(), CompositionRoots());
    // A wrong root or an empty tree would pass without reading anything.
    ASSERT_GT(scan.files, 1000);
    ASSERT_GT(scan.includes, scan.files);
    EXPECT_TRUE(scan.unplaced.empty()) << "files of no floor (add their folder to Floors()):\n"
                                       << [&] {
                                              std::string text;
                                              for (const auto& f : scan.unplaced) text += f + "\n";
                                              return text;
                                          }();

    ASSERT_TRUE(fs::exists(UpwardIncludesTable())) << UpwardIncludesTable();
    const auto allowed = ReadUpwardIncludes(UpwardIncludesTable());
    for (const auto& a : allowed) {
        EXPECT_FALSE(a.reason.empty()) << "line " << a.line << " has no reason above it";
        EXPECT_FALSE(a.reach.include.empty()) << "line " << a.line << " names no include";
    }
    const auto comparison = Compare(scan.reaches, allowed);
    EXPECT_TRUE(comparison.unlisted.empty())
        << "includes that reach a floor above their own (include an interface on a lower floor, or receive "
           "the service in the constructor):\n"
        << Describe(comparison.unlisted);
    std::string stale;
    for (const auto& a : comparison.stale)
        stale += "line " + std::to_string(a.line) + ": " + a.reach.file + " " + a.reach.include + "\n";
    EXPECT_TRUE(comparison.stale.empty())
        << "lines of UpwardIncludes.txt that no longer reach up (delete them):\n"
        << stale;
}

// The check itself, on a made-up tree: every way up is told, nothing allowed is.
class LayerCheckTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((Src() / name).parent_path());
        std::ofstream(Src() / name) << text;
    }
    fs::path Src() const { return _dir.Path() / "src"; }

    const std::vector<std::string> floors{"Tasks",          "Engine",         "Network",
                                          "Core",           "Meta",           "Gameplay/Interfaces",
                                          "Gameplay/Items", "Gameplay/Lobby", "Gameplay/Flow"};

private:
    TestSupport::TempDir _dir;
};

TEST_F(LayerCheckTest, TellsEachIncludeThatReachesAHigherFloorAndNothingElse) {
    Write("Tasks/Task.h", "#include <vector>\n#include \"Tasks/Waits.h\"\n#include \"Engine/Time.h\"\n");
    Write("Tasks/Waits.h", "#pragma once\n");
    Write("Engine/Time.h", "#include \"Tasks/Task.h\"\n#include \"Clock.h\"\n");
    Write("Engine/Clock.h", "#pragma once\n");
    Write("Engine/Net/Link.cpp",
          "#include <boost/beast/core.hpp>\n"
          "#include \"../../Core/App.h\"\n"
          "  #  include <Core/App.h>\n"
          "// #include \"Meta/Commented.h\" is no include\n"
          "#include \"msgpack.hpp\"\n");
    Write("Network/Records.h", "#include \"Engine/Time.h\"\n#include \"Meta/Handler.h\"\n");
    Write("Core/App.h", "#include \"Meta/Handler.h\"\n#include \"Gameplay/Flow/Services.h\"\n");
    Write("Meta/Handler.h", "#include \"Gameplay/Interfaces/ISession.h\"\n");
    Write("Gameplay/Interfaces/ISession.h", "#include \"Core/App.h\"\n");
    Write("Gameplay/Items/Item.h",
          "#include \"Gameplay/Interfaces/ISession.h\"\n#include \"Gameplay/Lobby/Map.h\"\n");
    Write("Gameplay/Lobby/Map.h", "#include \"../Items/Item.h\"\n#include \"Gameplay/Flow/Services.h\"\n");
    Write("Gameplay/Flow/Services.h", "#include \"Gameplay/Lobby/Map.h\"\n#include \"Core/App.h\"\n");

    const auto scan = FindReaches(Src(), floors, {"Core/App.h"});
    EXPECT_EQ(scan.files, 12);
    EXPECT_TRUE(scan.unplaced.empty());
    EXPECT_EQ(scan.reaches,
              (std::vector<Reach>{
                  {"Engine/Net/Link.cpp", "\"../../Core/App.h\"", "Core"},
                  {"Engine/Net/Link.cpp", "<Core/App.h>", "Core"},
                  {"Gameplay/Items/Item.h", "\"Gameplay/Lobby/Map.h\"", "Gameplay/Lobby"},
                  {"Gameplay/Lobby/Map.h", "\"Gameplay/Flow/Services.h\"", "Gameplay/Flow"},
                  {"Meta/Handler.h", "\"Gameplay/Interfaces/ISession.h\"", "Gameplay/Interfaces"},
                  {"Network/Records.h", "\"Meta/Handler.h\"", "Meta"},
                  {"Tasks/Task.h", "\"Engine/Time.h\"", "Engine"},
              }));
    EXPECT_EQ(Describe({scan.reaches.back()}), "Tasks/Task.h: #include \"Engine/Time.h\" reaches Engine\n");
}

TEST_F(LayerCheckTest, AFileOfNoFloorAndAnIncludeThatLeavesTheSourceRootAreTold) {
    Write("Tasks/Task.h", "#include \"../../tests/Fixture.h\"\n");
    Write("Gameplay/Shop/Offer.h", "#pragma once\n");
    fs::create_directories(Src().parent_path() / "tests");
    std::ofstream(Src().parent_path() / "tests" / "Fixture.h") << "#pragma once\n";

    const auto scan = FindReaches(Src(), floors, {});
    EXPECT_EQ(scan.unplaced, (std::vector<std::string>{"Gameplay/Shop/Offer.h"}));
    ASSERT_EQ(scan.reaches.size(), 1u);
    EXPECT_EQ(scan.reaches[0].include, "\"../../tests/Fixture.h\"");
    EXPECT_EQ(scan.reaches[0].reached,
              fs::weakly_canonical(Src().parent_path() / "tests" / "Fixture.h").string());
}

TEST_F(LayerCheckTest, TheTableAllowsOnlyTheIncludesItListsAndTellsTheLinesNoLongerNeeded) {
    Write("Core/App.h", "#include \"Meta/Handler.h\"\n#include \"Gameplay/Lobby/Map.h\"\n");
    Write("Meta/Handler.h", "#pragma once\n");
    Write("Gameplay/Lobby/Map.h", "#pragma once\n");
    const fs::path table = Src().parent_path() / "UpwardIncludes.txt";
    std::ofstream(table) << "# the app reaches the lobby's map\n"
                            "Core/App.h \"Gameplay/Lobby/Map.h\"\n"
                            "\n"
                            "# once needed\n"
                            "Core/App.h \"Gameplay/Items/Item.h\"\n";

    const auto allowed = ReadUpwardIncludes(table);
    ASSERT_EQ(allowed.size(), 2u);
    EXPECT_EQ(allowed[0].reason, "the app reaches the lobby's map");
    EXPECT_EQ(allowed[1].line, 5);

    const auto comparison = Compare(FindReaches(Src(), floors, {}).reaches, allowed);
    EXPECT_EQ(comparison.unlisted, (std::vector<Reach>{{"Core/App.h", "\"Meta/Handler.h\"", "Meta"}}));
    ASSERT_EQ(comparison.stale.size(), 1u);
    EXPECT_EQ(comparison.stale[0].reach.include, "\"Gameplay/Items/Item.h\"");
}

}  // namespace
}  // namespace LayersTests
