// The device's number separators: by the locale's language, and a number written in them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/NumberCulture.h"

namespace {

// Only the language part counts: region, encoding and modifier are ignored, and a hyphen separates
// as well as an underscore. An unknown language, "C" and an empty name all get the point and the
// comma.
TEST(NumberCultureTest, TheLocalesLanguagePicksTheSeparators) {
    struct Case {
        const char* locale;
        const char* decimal;
        const char* group;
    };
    const Case cases[] = {
        {"en_US.UTF-8", ".", ","}, {"C", ".", ","},          {"", ".", ","},
        {"de_DE.UTF-8", ",", "."}, {"ru-RU", ",", "\u00A0"}, {"fr_FR@euro", ",", "\u00A0"},
        {"pt_BR", ",", "."},       {"xx_YY", ".", ","},      {"ja_JP.UTF-8", ".", ","},
    };
    for (const auto& c : cases) {
        const auto culture = Engine::NumberCulture::ForLocale(c.locale);
        EXPECT_EQ(culture.NumberDecimalSeparator(), c.decimal) << c.locale;
        EXPECT_EQ(culture.NumberGroupSeparator(), c.group) << c.locale;
    }
}

TEST(NumberCultureTest, AnInvariantNumberTakesTheCulturesSeparators) {
    const Engine::NumberCulture german(",", ".");
    // Both separators have to be exchanged in one pass. Replacing commas first and points
    // afterwards would turn this into "1,234,567,89".
    EXPECT_EQ(german.Localize("1,234,567.89"), "1.234.567,89");
    EXPECT_EQ(german.Localize("-0.5"), "-0,5");
    // Separators are strings, because the no-break space takes more than one byte in UTF-8.
    EXPECT_EQ(Engine::NumberCulture("\u00A0", " ").Localize("2.5"), "2\u00A05");
    EXPECT_EQ(Engine::NumberCulture::Invariant().Localize("1,000.5"), "1,000.5");
}

TEST(NumberCultureTest, TheCurrentCultureIsTheDevicesUntilOneIsSet) {
    const char* saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether the variable existed.
    const std::string previous = saved ? saved : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Drops any culture already in use, so that the next read takes the changed environment into
    // account.
    Engine::NumberCulture::ResetCurrent();
    EXPECT_EQ(Engine::NumberCulture::Current().NumberDecimalSeparator(), ",");
    Engine::NumberCulture::SetCurrent(Engine::NumberCulture::Invariant());
    EXPECT_EQ(Engine::NumberCulture::Current().NumberDecimalSeparator(), ".");
    Engine::NumberCulture::ResetCurrent();
    if (saved) {
        ::setenv("LC_ALL", previous.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
    // Needed once more after the environment is restored, so that later tests do not see the
    // German separators.
    Engine::NumberCulture::ResetCurrent();
}

}  // namespace
