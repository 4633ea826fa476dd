/*
 * Checks the process-wide application state: its defaults, where the data path comes from, and the
 * quit, focus and pause notifications. That state is static and outlives a test, so the fixture
 * resets it before and after each one. Preferences are stored under the data path and are closed
 * in the teardown for the same reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Engine/Application.h"
#include "Engine/PlayerPrefs.h"
#include "Support/ScopedEnv.h"
#include "Support/TempDir.h"

namespace {

using Engine::Application;
using Engine::RuntimePlatform;
using TestSupport::ScopedEnv;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    // Preferences are closed before the reset, since they are static as well and would otherwise
    // stay open into the next test.
    void TearDown() override {
        Engine::PlayerPrefs::Close();
        Application::Reset();
    }
};

TEST_F(ApplicationTest, StartsWithTheHeadlessDefaults) {
    EXPECT_EQ(Application::Version(), "0.1.0");
    EXPECT_EQ(Application::BuildNumber(), -1);
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Application::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::IsQuitting());
}

// Sources are added from the weakest to the strongest while the weaker ones stay set, so each new
// result shows that the later source wins.
TEST_F(ApplicationTest, PersistentDataPathPrefersOverrideThenEnvironmentThenXdgThenHome) {
    ScopedEnv data("RIVURUV_DATA_PATH", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", "/home/tester");
    EXPECT_EQ(Application::PersistentDataPath(), "/home/tester/.local/share/rivuruv");
    {
        // Shadows the outer setting for this block only.
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
        EXPECT_EQ(Application::PersistentDataPath(), "/home/tester/.local/share/rivuruv");
    }
    ScopedEnv xdgSet("XDG_DATA_HOME", "/xdg");
    // The XDG directory gets the application's folder appended, while the path from
    // RIVURUV_DATA_PATH below is used as it stands.
    EXPECT_EQ(Application::PersistentDataPath(), "/xdg/rivuruv");
    ScopedEnv dataSet("RIVURUV_DATA_PATH", "/data/rv");
    EXPECT_EQ(Application::PersistentDataPath(), "/data/rv");
    Application::SetPersistentDataPath("/chosen");
    EXPECT_EQ(Application::PersistentDataPath(), "/chosen");
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::PersistentDataPath(), "/data/rv");
}

TEST_F(ApplicationTest, ChangingTheDataPathMovesThePreferencesWithIt) {
    TestSupport::TempDir first, second;
    Application::SetPersistentDataPath(first.String());
    Engine::PlayerPrefs::SetInt("where", 1);
    Application::SetPersistentDataPath(second.String());
    // The new directory starts with an empty store; the value stays in the first directory's file.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("where"));
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "playerprefs.sqlite"));
    // Going back finds the value again, so changing the path must not lose what was already set.
    Application::SetPersistentDataPath(first.String());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("where"), 1);
}

TEST_F(ApplicationTest, QuitRaisesOnQuittingOnceWithTheFlagAlreadyUp) {
    std::vector<bool> seen;
    // Notes the flag as the callback sees it: the number of entries shows how often the event was
    // raised, and the value shows that the flag went up first.
    auto subscription = Application::OnQuitting.Subscribe([&] { seen.push_back(Application::IsQuitting()); });
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ApplicationTest, FocusAndPauseAreRaisedWithTheirState) {
    // Both events write to one list, tagged 'f' or 'p', so their order relative to each other is
    // checked too.
    std::vector<std::pair<char, bool>> events;
    auto focus = Application::OnFocusChanged.Subscribe([&](bool v) { events.emplace_back('f', v); });
    auto pause = Application::OnPauseChanged.Subscribe([&](bool v) { events.emplace_back('p', v); });
    Application::RaiseFocus(false);
    EXPECT_FALSE(Application::IsFocused());
    Application::RaisePause(true);
    EXPECT_TRUE(Application::IsPaused());
    Application::RaisePause(false);
    Application::RaiseFocus(true);
    EXPECT_EQ(events,
              (std::vector<std::pair<char, bool>>{{'f', false}, {'p', true}, {'p', false}, {'f', true}}));
}

TEST_F(ApplicationTest, EditorPlatformsAreEditors) {
    for (auto [platform, editor] : {std::pair{RuntimePlatform::LinuxEditor, true},
                                    {RuntimePlatform::OSXEditor, true},
                                    {RuntimePlatform::WindowsEditor, true},
                                    {RuntimePlatform::Android, false},
                                    {RuntimePlatform::IPhonePlayer, false}}) {
        // IsEditor follows from the platform alone, so setting the platform is all a case needs.
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::IsEditor(), editor) << Engine::ToString(platform);
    }
}

}  // namespace
