#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Support/TempDir.h"

// The lower folders of src/ never include a higher one: Tasks includes nothing of ours, Engine only Tasks,
// Network only Engine and Tasks. The folders above them may include anything below.
namespace LayersTests {
namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;
    std::set<std::string> mayInclude;
};

void PrintTo(const Layer& layer, std::ostream* os) {
    *os << layer.folder;
}

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers{
        {"Tasks", {"Tasks"}},
        {"Engine", {"Engine", "Tasks"}},
        {"Network", {"Network", "Engine", "Tasks"}},
    };
    return layers;
}

// One include that reaches a folder its file may not include.
struct Reach {
    std::string file;     // relative to the source root's parent, e.g. "src/Network/A.h"
    std::string include;  // as written, e.g. "\"Core/App.h\""
    std::string folder;   // the folder it reaches, or the path where it leaves the source root

    bool operator==(const Reach&) const = default;
};

std::string Describe(const std::vector<Reach>& reaches) {
    std::string text;
    for (const auto& r : reaches) text += r.file + ": #include " + r.include + " reaches " + r.folder + "\n";
    return text;
}

struct Scan {
    int files = 0;
    int includes = 0;
    std::vector<Reach> reaches;
};

bool IsSource(const fs::path& p) {
    static const std::set<std::string> extensions{".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
    return extensions.contains(p.extension().string());
}

// Reads every include of the files under <srcRoot>/<layer.folder>. A quoted include is looked for next to
// its file first, as the compiler does, then from the source root; an include in angle brackets only from
// the source root. Whatever names none of our folders (the standard library, Boost, msgpack ...) is not ours.
Scan FindReaches(const fs::path& srcRoot, const Layer& layer) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    const fs::path root = fs::weakly_canonical(srcRoot);
    std::set<std::string> ours;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) ours.insert(entry.path().filename().string());

    Scan scan;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        ++scan.files;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            ++scan.includes;
            const bool quoted = m[1] == "\"";
            const std::string path = m[2];
            std::string folder;
            const fs::path beside = file.parent_path() / path;
            if (quoted && fs::exists(beside)) {
                const auto relative = fs::weakly_canonical(beside).lexically_relative(root);
                if (relative.empty() || *relative.begin() == "..")
                    folder = fs::weakly_canonical(beside).string();
                else
                    folder = relative.begin()->string();
            } else {
                const auto first = fs::path(path).begin()->string();
                if (!ours.contains(first)) continue;
                folder = first;
            }
            if (layer.mayInclude.contains(folder)) continue;
            const std::string shown = quoted ? "\"" + path + "\"" : "<" + path + ">";
            scan.reaches.push_back(
                {(fs::path(root.filename()) / file.lexically_relative(root)).generic_string(), shown,
                 folder});
        }
    }
    return scan;
}

class LayerTest : public ::testing::TestWithParam<Layer> {};

TEST_P(LayerTest, IncludesNoFolderAboveItsOwn) {
    const auto scan = FindReaches(RV_SOURCE_ROOT, GetParam());
    // A wrong root or an empty folder would pass without reading anything.
    ASSERT_GT(scan.files, 0);
    ASSERT_GT(scan.includes, 0);
    EXPECT_TRUE(scan.reaches.empty()) << Describe(scan.reaches);
}

INSTANTIATE_TEST_SUITE_P(Src, LayerTest, ::testing::ValuesIn(Layers()),
                         [](const auto& info) { return info.param.folder; });

// The check itself, on a made-up tree: every way up is told, nothing allowed is.
TEST(LayerCheckTest, TellsEachIncludeThatReachesAHigherFolderAndNothingElse) {
    TestSupport::TempDir dir;
    const fs::path src = dir.Path() / "src";
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((src / name).parent_path());
        std::ofstream(src / name) << text;
    };
    write("Tasks/Task.h", "#include <vector>\n#include \"Tasks/Waits.h\"\n#include \"Engine/Time.h\"\n");
    write("Tasks/Waits.h", "#pragma once\n");
    write("Engine/Time.h", "#include \"Tasks/Task.h\"\n#include \"Clock.h\"\n");
    write("Engine/Clock.h", "#pragma once\n");
    write("Engine/Net/Link.cpp",
          "#include <boost/beast/core.hpp>\n"
          "#include \"../../Core/App.h\"\n"
          "  #  include <Core/App.h>\n"
          "// #include \"Meta/Commented.h\" is no include\n"
          "#include \"msgpack.hpp\"\n");
    write("Network/Records.h", "#include \"Engine/Time.h\"\n#include \"Meta/Handler.h\"\n");
    write("Core/App.h", "#include \"Meta/Handler.h\"\n");
    write("Meta/Handler.h", "#pragma once\n");

    const auto& layers = Layers();
    const auto tasks = FindReaches(src, layers[0]);
    const auto engine = FindReaches(src, layers[1]);
    const auto network = FindReaches(src, layers[2]);

    EXPECT_EQ(tasks.files, 2);
    EXPECT_EQ(tasks.reaches, (std::vector<Reach>{{"src/Tasks/Task.h", "\"Engine/Time.h\"", "Engine"}}));
    EXPECT_EQ(engine.files, 3);
    EXPECT_EQ(engine.reaches, (std::vector<Reach>{{"src/Engine/Net/Link.cpp", "\"../../Core/App.h\"", "Core"},
                                                  {"src/Engine/Net/Link.cpp", "<Core/App.h>", "Core"}}));
    EXPECT_EQ(network.reaches, (std::vector<Reach>{{"src/Network/Records.h", "\"Meta/Handler.h\"", "Meta"}}));
    EXPECT_EQ(Describe(network.reaches), "src/Network/Records.h: #include \"Meta/Handler.h\" reaches Meta\n");
}

TEST(LayerCheckTest, AnIncludeThatLeavesTheSourceRootIsTold) {
    TestSupport::TempDir dir;
    const fs::path src = dir.Path() / "src";
    fs::create_directories(src / "Tasks");
    fs::create_directories(dir.Path() / "tests");
    std::ofstream(dir.Path() / "tests" / "Fixture.h") << "#pragma once\n";
    std::ofstream(src / "Tasks" / "Task.h") << "#include \"../../tests/Fixture.h\"\n";

    const auto scan = FindReaches(src, Layers()[0]);
    ASSERT_EQ(scan.reaches.size(), 1u);
    EXPECT_EQ(scan.reaches[0].include, "\"../../tests/Fixture.h\"");
    EXPECT_EQ(scan.reaches[0].folder, fs::weakly_canonical(dir.Path() / "tests" / "Fixture.h").string());
}

}  // namespace
}  // namespace LayersTests
