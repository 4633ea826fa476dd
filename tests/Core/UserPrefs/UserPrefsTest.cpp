/*
 * Checks the typed preference wrappers against the engine's key store: which defaults are written
 * on construction, how stored values are read and when writes are saved. Tests write through a
 * wrapper and read the store directly, or the other way round, so that both sides are checked.
 * Restart stands between writing and checking where a value must have been saved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Core/Doubles/PrefsFixture.h"
#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/PlayerPrefs.h"

namespace CoreTests {
namespace {

using Core::UserPrefs::UserPrefBool;
using Core::UserPrefs::UserPrefFloat;
using Core::UserPrefs::UserPrefInt;
using Core::UserPrefs::UserPrefString;
using Engine::PlayerPrefs;

using UserPrefsTest = PrefsFixture;

// Zero defaults for int and float are not written, since a missing key already reads as 0. A false
// bool and an empty string are written, while a string with no default leaves no key and reads as
// empty.
TEST_F(UserPrefsTest, ConstructionWritesOnlyTheDefaultsThatCount) {
    UserPrefBool boolFalse("bool_false", false);
    UserPrefInt intZero("int_zero", 0);
    UserPrefInt intSeven("int_seven", 7);
    UserPrefFloat floatZero("float_zero", 0.0f);
    UserPrefFloat floatHalf("float_half", 0.5f);
    UserPrefString stringEmpty("string_empty", std::string());
    UserPrefString stringNone("string_none", std::nullopt);
    Restart();

    EXPECT_TRUE(PlayerPrefs::HasKey("bool_false")) << "a false default is written too";
    // The fallback of 9 would come back if the key were missing, so a result of 0 proves that the
    // value was stored.
    EXPECT_EQ(PlayerPrefs::GetInt("bool_false", 9), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("int_zero"));
    EXPECT_EQ(intZero.Value(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("int_seven"), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("float_zero"));
    EXPECT_EQ(floatZero.Value(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("float_half"), 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("string_empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("string_none"));
    EXPECT_EQ(stringEmpty.Value(), "");
    EXPECT_EQ(stringNone.Value(), "");
}

TEST_F(UserPrefsTest, AStoredValueIsNeverOverwrittenByTheDefault) {
    PlayerPrefs::SetInt("b", 0);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "kept");
    // The stored 0 is false but present. Code that took 0 for a missing key would return the
    // default, true.
    EXPECT_FALSE(UserPrefBool("b", true).Value());
    EXPECT_EQ(UserPrefInt("i", 9).Value(), 3);
    EXPECT_EQ(UserPrefFloat("f", 9.0f).Value(), 2.5f);
    EXPECT_EQ(UserPrefString("s", "default").Value(), "kept");
}

TEST_F(UserPrefsTest, BoolReadsTrueOnlyForOne) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("flag", c.stored);
        // The default is true, so the false results for 2 and -1 come from the stored number and
        // not from falling back.
        EXPECT_EQ(UserPrefBool("flag", true).Value(), c.expected) << c.stored;
    }
    EXPECT_EQ(UserPrefBool::BoolToInt(true), 1);
    EXPECT_EQ(UserPrefBool::BoolToInt(false), 0);
}

TEST_F(UserPrefsTest, WritesAreSavedAtOnceAndReadsGoToTheStore) {
    UserPrefBool flag("flag", false);
    UserPrefInt count("count", 0);
    UserPrefFloat volume("volume", 1.0f);
    UserPrefString name("name", std::nullopt);
    flag.SetValue(true);
    count.SetValue(-4);
    volume.SetValue(0.25f);
    // This preference was built without a default, so the assignment is what first creates its
    // key.
    name.SetValue("Bat");
    // The test asks for no save of its own before the restart, so the values below were saved by
    // SetValue.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Bat");

    // Writes to the store without going through the wrapper; a wrapper that cached its value would
    // still return the old one.
    PlayerPrefs::SetString("name", "changed behind its back");
    EXPECT_EQ(name.Value(), "changed behind its back") << "nothing kept in memory";
}

}  // namespace
}  // namespace CoreTests
