/*
 * Checks that player settings write their defaults on the first run, keep stored values afterwards
 * and announce real changes. Each setting pairs an observable value with a key in PlayerPrefs, and
 * the tests compare the two sides. A restart from the prefs fixture separates what was truly saved
 * from what was merely held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/PrefsFixture.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/Settings/SettingsProperty.h"
#include "Engine/PlayerPrefs.h"

namespace CoreTests {
namespace {

using Core::Settings::SettingsManager;
using Core::Settings::SettingsProperty;
using Engine::PlayerPrefs;

using SettingsManagerTest = PrefsFixture;

TEST_F(SettingsManagerTest, FirstRunStoresTheSixDefaultsUnderTheirKeys) {
    SettingsManager settings;
    Restart();
    const struct {
        const char* key;
        float value;
    } expected[] = {{"joystick_enabled", 1},  {"sensivity_x", 8},        {"sensivity_y", 4},
                    {"target_framerate", 30}, {"dynamic_resolution", 1}, {"notifications_game", 1}};
    for (const auto& e : expected) {
        EXPECT_TRUE(PlayerPrefs::HasKey(e.key)) << e.key;
        // The fallback of -1 differs from all six defaults, so a key that was not stored cannot
        // pass for one that was.
        EXPECT_EQ(PlayerPrefs::GetFloat(e.key, -1.0f), e.value) << e.key;
    }
    EXPECT_EQ(settings.sensivityX.value.Value(), 8.0f);
    EXPECT_EQ(settings.targetFramerate.value.Value(), 30.0f);
}

TEST_F(SettingsManagerTest, StoredValuesSurviveARestartAndASecondManager) {
    {
        SettingsManager first;
        // Zero is the telling value here: a check for "not 0" instead of "key exists" would take
        // it for missing and put the default 1 back.
        first.joystickEnabled.value.SetValue(0.0f);
        first.sensivityY.value.SetValue(6.5f);
    }
    Restart();
    SettingsManager second;
    EXPECT_EQ(second.joystickEnabled.value.Value(), 0.0f) << "the default 1 is not written over a stored 0";
    EXPECT_EQ(second.sensivityY.value.Value(), 6.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("joystick_enabled", -1.0f), 0.0f);
}

TEST_F(SettingsManagerTest, AChangeIsSavedBeforeItIsAnnouncedAndAnEqualValueDoesNothing) {
    SettingsManager settings;
    std::vector<float> heard;
    std::vector<float> storedWhenHeard;
    auto sub = settings.targetFramerate.OnValueChanged.Subscribe([&](float v) {
        heard.push_back(v);
        // Reads the store from within the callback. Finding 60 there and not the default 30 proves
        // that saving comes before the announcement, so a listener may rely on the stored value.
        storedWhenHeard.push_back(PlayerPrefs::GetFloat("target_framerate"));
    });
    settings.targetFramerate.value.SetValue(60.0f);
    // Setting 60 a second time is no change, and the list of heard values keeps a single entry.
    settings.targetFramerate.value.SetValue(60.0f);
    EXPECT_EQ(heard, std::vector<float>{60.0f});
    EXPECT_EQ(storedWhenHeard, std::vector<float>{60.0f});
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("target_framerate"), 60.0f);
}

TEST_F(SettingsManagerTest, AfterDisposeChangesAreNeitherSavedNorAnnounced) {
    SettingsProperty property("sensivity_x", 8.0f);
    int heard = 0;
    auto sub = property.OnValueChanged.Subscribe([&](float) { ++heard; });
    // The constructor has already stored the default 8. Disposal cuts the value off from both the
    // store and the listeners, so the 3 set next reaches neither.
    property.Dispose();
    property.value.SetValue(3.0f);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensivity_x"), 8.0f);

    SettingsManager manager;
    // Disposing the manager must reach the properties it owns, so the stored default 1 survives
    // the later 0.
    manager.Dispose();
    manager.notificationsGame.value.SetValue(0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("notifications_game"), 1.0f);
}

}  // namespace
}  // namespace CoreTests
