#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Support/TempDir.h"

// RV_DEVELOPER_COMMANDS comes from a header of the build folder, not from the compile line: a file that tests
// it without including Core/BuildFlavours/DeveloperCommands.h (through which the value arrives) reads it as 0
// in every build, and would silently drop its developer code from the test build.
namespace LayersTests {
namespace {

namespace fs = std::filesystem;

// The files under the roots that test the value in a preprocessor condition before including its header
// themselves (an include further down comes too late for the condition above it).
std::vector<std::string> FilesTestingTheValueWithoutItsHeader(const std::vector<fs::path>& roots) {
    static const std::regex condition(R"(^\s*#\s*(el)?if.*\bRV_DEVELOPER_COMMANDS\b)");
    static const std::regex header(R"(^\s*#\s*include\s*"Core/BuildFlavours/DeveloperCommands\.h")");
    std::vector<std::string> found;
    for (const auto& root : roots) {
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            if (entry.path().filename() == "DeveloperCommands.h") continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                if (std::regex_search(line, header)) break;
                if (std::regex_search(line, condition)) {
                    found.push_back(fs::relative(entry.path(), root.parent_path()).generic_string());
                    break;
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(DeveloperCommandsIncludeTest, EveryFileThatTestsTheValueIncludesItsHeaderFirst) {
    const fs::path src = RV_SOURCE_ROOT;
    const auto checkout = src.parent_path();
    const auto found = FilesTestingTheValueWithoutItsHeader(
        {src, checkout / "tests", checkout / "apps", checkout / "bench", checkout / "fuzz"});
    std::string list;
    for (const auto& file : found) list += file + "\n";
    EXPECT_TRUE(found.empty())
        << "include \"Core/BuildFlavours/DeveloperCommands.h\" above the first test of "
           "RV_DEVELOPER_COMMANDS in:\n"
        << list;
}

TEST(DeveloperCommandsIncludeTest, TellsAConditionAboveTheIncludeOrWithoutIt) {
    TestSupport::TempDir dir;
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((dir.Path() / "src" / name).parent_path());
        std::ofstream(dir.Path() / "src" / name) << text;
    };
    write("Good.h",
          "#pragma once\n#include \"Core/BuildFlavours/DeveloperCommands.h\"\n#if "
          "RV_DEVELOPER_COMMANDS\n#endif\n");
    write("Late.cpp",
          "#if !RV_DEVELOPER_COMMANDS\n#endif\n#include \"Core/BuildFlavours/DeveloperCommands.h\"\n");
    write("Sub/Missing.h",
          "#pragma once\n#ifdef X\n#elif defined(RV_DEVELOPER_COMMANDS) && RV_DEVELOPER_COMMANDS\n#endif\n");
    write("Other.cpp", "// RV_DEVELOPER_COMMANDS in a comment\nint RV_DEVELOPER_COMMANDS_SEEN = 0;\n");
    write("Notes.txt", "#if RV_DEVELOPER_COMMANDS\n");
    EXPECT_EQ(FilesTestingTheValueWithoutItsHeader({dir.Path() / "src"}),
              (std::vector<std::string>{"src/Late.cpp", "src/Sub/Missing.h"}));
}

}  // namespace
}  // namespace LayersTests
