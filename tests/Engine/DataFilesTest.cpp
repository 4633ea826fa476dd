/*
 * Covers the helpers that read data from disk and report on the machine: JSON nodes with checked
 * types, the asset root, free storage space and frame timings. The JSON tests parse a document
 * into a caller-owned object and read it through nodes, whose errors carry the source name and the
 * path to the field. The other subjects keep process-wide state, which their tests set or reset as
 * they go.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "Engine/Application.h"
#include "Engine/AssetData.h"
#include "Engine/FrameTiming.h"
#include "Engine/JsonData.h"
#include "Engine/StorageInfo.h"
#include "Support/TempDir.h"

namespace {

using Engine::DataFileError;
using Engine::JsonNode;

// Turns a failing read into its message so that cases can be compared as text. Only DataFileError
// is caught; another exception type escapes and fails the test. A read that succeeds gives "no
// error", which matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataFileError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonDataTest, ValuesAreReadWithTheirTypesChecked) {
    // The caller owns the parsed document. It is declared before the root node, so it outlives it.
    nlohmann::json doc;
    const JsonNode root = JsonNode::Parse(
        R"({"i": 7, "f": 0.5, "whole": 3.0, "b": true, "s": "x", "list": [1, 2], "nil": null})", "mem.json",
        doc);
    EXPECT_EQ(root["i"].As<int>(), 7);
    // A number written as 3.0 is accepted as an integer because it has no fraction; the 1.5 in the
    // next test is refused.
    EXPECT_EQ(root["whole"].As<int>(), 3);
    EXPECT_EQ(root["f"].As<float>(), 0.5f);
    EXPECT_EQ(root["i"].As<float>(), 7.0f);
    EXPECT_TRUE(root["b"].As<bool>());
    EXPECT_EQ(root["s"].As<std::string>(), "x");
    EXPECT_EQ(root.Get<int>("absent", -1), -1);
    // A field that is present but null takes the fallback, just like an absent one.
    EXPECT_EQ(root.Get<int>("nil", -2), -2);
    EXPECT_EQ(root.List<int>("list", [](const JsonNode& n) { return n.As<int>(); }),
              (std::vector<int>{1, 2}));
    EXPECT_TRUE(root.List<int>("absent", [](const JsonNode& n) { return n.As<int>(); }).empty());
}

TEST(JsonDataTest, AWrongValueNamesTheSourceAndTheFieldPath) {
    nlohmann::json doc;
    const JsonNode root = JsonNode::Parse(
        R"({"a": {"b": [{"c": "text"}, {"c": 1.5}]}, "big": 4000000000, "flag": 1})", "cfg.json", doc);
    // Each read is kept as a function, because it throws as soon as it runs and must do so inside
    // ErrorOf. The expected paths join fields with dots and give list positions in brackets, as in
    // a.b[1].c. The value 4000000000 is a whole number but exceeds 2147483647, so it gets a range
    // error and not a type error.
    const struct {
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {[&] { root["a"]["b"].Elements()[0]["c"].As<int>(); }, "cfg.json: a.b[0].c: expected an integer"},
        {[&] { root["a"]["b"].Elements()[1]["c"].As<int>(); }, "cfg.json: a.b[1].c: expected an integer"},
        {[&] { root["big"].As<int>(); }, "cfg.json: big: integer out of the 32-bit range"},
        {[&] { root["flag"].As<bool>(); }, "cfg.json: flag: expected a flag (true or false)"},
        {[&] { root["a"]["missing"]; }, "cfg.json: a.missing: missing"},
        {[&] { root["a"].Elements(); }, "cfg.json: a: expected a list"},
        {[&] { root["big"]["x"]; }, "cfg.json: big: expected an object"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(JsonDataTest, AMissingOrMalformedFileNamesTheFile) {
    TestSupport::TempDir dir;
    nlohmann::json doc;
    EXPECT_EQ(ErrorOf([&] { JsonNode::Load(dir.Path() / "none.json", doc); }),
              (dir.Path() / "none.json").string() + ": cannot be read");
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before it is loaded.
    std::ofstream(dir.Path() / "bad.json") << "{\"a\": ";
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the rest of the parser's wording open.
    EXPECT_EQ(ErrorOf([&] {
                  JsonNode::Load(dir.Path() / "bad.json", doc);
              }).rfind((dir.Path() / "bad.json").string() + ": malformed JSON", 0),
              0u);
}

TEST(AssetDataTest, TheRootCanBeSetAndFallsBackToTheSearch) {
    TestSupport::TempDir dir;
    Engine::AssetData::SetRoot(dir.Path());
    EXPECT_EQ(Engine::AssetData::PathOf("config/global.json"), dir.Path() / "config/global.json");
    // An empty path clears the set root, after which Root has to find a folder by itself.
    Engine::AssetData::SetRoot({});
    EXPECT_NE(Engine::AssetData::Root(), dir.Path());
}

TEST(StorageInfoTest, FreeSpaceComesFromTheFileSystemUnlessOverridden) {
    TestSupport::TempDir dir;
    // Names a folder that nobody creates, so the measurement cannot depend on the folder being
    // there.
    Engine::Application::SetPersistentDataPath((dir.Path() / "not_made_yet").string());
    const std::int64_t measured = Engine::StorageInfo::FreeMegabytes();
    EXPECT_GT(measured, 0) << "the folder's file system is asked even before the folder exists";
    Engine::StorageInfo::SetFreeMegabytesOverride(12);
    EXPECT_EQ(Engine::StorageInfo::FreeMegabytes(), 12);
    // An empty optional removes the override and brings the measured value back.
    Engine::StorageInfo::SetFreeMegabytesOverride(std::nullopt);
    EXPECT_GT(Engine::StorageInfo::FreeMegabytes(), 0);
    Engine::Application::Reset();
}

TEST(FrameTimingTest, ACaptureHandsOutTheFramesRecordedSinceTheLastOneNewestFirst) {
    Engine::FrameTimingManager::Reset();
    Engine::FrameTiming out[2];
    Engine::FrameTimingManager::CaptureFrameTimings();
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(2, out), 0u);
    // The first value is gpuFrameTime, which the checks below use to tell the frames apart.
    Engine::FrameTimingManager::RecordFrame({10.0, 1, 2});
    Engine::FrameTimingManager::RecordFrame({12.0, 3, 4});
    Engine::FrameTimingManager::RecordFrame({14.0, 5, 6});
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(2, out), 0u) << "nothing before a capture";
    Engine::FrameTimingManager::CaptureFrameTimings();
    // Three frames were recorded but the buffer holds two, so the newest, 14 and 12, come out and
    // 10 is left behind.
    ASSERT_EQ(Engine::FrameTimingManager::GetLatestTimings(2, out), 2u);
    EXPECT_EQ(out[0].gpuFrameTime, 14.0);
    EXPECT_EQ(out[1].gpuFrameTime, 12.0);
    // Reading does not use up the captured set: it can be asked again, also for fewer frames.
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(1, out), 1u);
    Engine::FrameTimingManager::CaptureFrameTimings();
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(2, out), 0u) << "a capture drops the previous set";
    Engine::FrameTimingManager::Reset();
}

}  // namespace
