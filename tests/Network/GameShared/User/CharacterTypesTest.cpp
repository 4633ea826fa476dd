/*
 * Checks the display names of enum members, the period arithmetic, and the wire form of the look
 * and ad records. The name tests cast numbers outside the enums to pin what the fallback returns.
 * The look test goes from objects to exact MessagePack bytes and back, while the ad record is only
 * read. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/HexBytes.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/User/Data/CharacterAnimationTypeName.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvEnumExtension.h"
#include "Network/GameShared/Wire/WireCodec.h"

using namespace GameShared;
using namespace GameShared::User::Data;
using WireTest::Hex;
using WireTest::ToHex;

// The fallbacks differ: an unlisted gender or sect reads "Unknown", but an unlisted clan such as
// 14 or 255 reads "Ghoul" and cannot be told from the real member by its text.
TEST(RivuruvEnumExtensionTest, DisplayNames) {
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvGender::Male), "Male");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvGender::Female), "Female");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(static_cast<RivuruvGender>(2)), "Unknown");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvSect::Max), "Melinoe");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvSect::Pluto), "Pluto");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(static_cast<RivuruvSect>(3)), "Unknown");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvClan::Max), "Assabesque");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvClan::Integrin), "Integrin");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvClan::Arrossa), "Arrossa");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(RivuruvClan::Ghoul), "Ghoul");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(static_cast<RivuruvClan>(14)), "Ghoul");
    EXPECT_EQ(RivuruvEnumExtension::ToStringFast(static_cast<RivuruvClan>(255)), "Ghoul");
}

// The animators' log lines name an animation by its member; a value the table lacks keeps its number.
TEST(CharacterAnimationTypeNameTest, MembersByNameOthersByNumber) {
    EXPECT_EQ(CharacterAnimationTypeName(CharacterAnimationType::None), "None");
    EXPECT_EQ(CharacterAnimationTypeName(CharacterAnimationType::Action_8_Spell_Buff_Party),
              "Action_8_Spell_Buff_Party");
    EXPECT_EQ(CharacterAnimationTypeName(CharacterAnimationType::BlockFailed), "BlockFailed");
    EXPECT_EQ(CharacterAnimationTypeName(CharacterAnimationType::Emotion_12), "Emotion_12");
    EXPECT_EQ(CharacterAnimationTypeName(static_cast<CharacterAnimationType>(212)), "212");
    // The number is printed signed, so -1 stays "-1" instead of turning into a large unsigned
    // value.
    EXPECT_EQ(CharacterAnimationTypeName(static_cast<CharacterAnimationType>(-1)), "-1");
}

TEST(GameConstantsTest, PeriodNumbersCountWholePeriodsTowardZero) {
    const TimeSpan day = std::chrono::days(1);
    const DateTime start = GameConstants::StartOfWednesday;
    // Ten million ticks make one second, so a tick is 100 ns, counted here from the Unix epoch.
    EXPECT_EQ(Wire::Ticks(start), 1'758'672'000LL * 10'000'000LL);  // 2025-09-24 00:00:00 UTC
    EXPECT_EQ(GameConstants::GetPeriodNumber(start, day), 0);
    // Truncation makes period 0 reach to both sides of the start: minus one tick divided by a day
    // is 0, and only a full day or more before it gives -1.
    EXPECT_EQ(GameConstants::GetPeriodNumber(start - TimeSpan{1}, day), 0);
    EXPECT_EQ(GameConstants::GetPeriodNumber(start - day - TimeSpan{1}, day), -1);
    EXPECT_EQ(GameConstants::GetPeriodNumber(start + 7 * day - TimeSpan{1}, std::chrono::days(7)), 0);
    EXPECT_EQ(GameConstants::GetPeriodNumber(start + 7 * day, std::chrono::days(7)), 1);
    // A zero length yields period 0 instead of a division by zero.
    EXPECT_EQ(GameConstants::GetPeriodNumber(start + 7 * day, TimeSpan{0}), 0);
    EXPECT_EQ(GameConstants::GetPeriodStart(3, day), start + 3 * day);
    EXPECT_EQ(GameConstants::ThirdLocationUnionQuest, "locatIon_3_make_unions");
    EXPECT_EQ(GameConstants::ThirdLocationPvpQuest, "locatIon_3_win_pvp");
    EXPECT_EQ(GameConstants::Endless, std::chrono::days(3650));
}

TEST(RivuruvCustomizationTest, OptionListsMixUnionCases) {
    auto color = std::make_shared<ColorModifierOption>();
    color->Name = "hair";
    color->Color = Color(1, 0, 0);
    auto body = std::make_shared<BodyTypeModifierOption>();
    body->Name = "b";
    body->Muscle = 0.5f;
    RivuruvCustomization look;
    look.Customizations.push_back(CustomizationData{"head", "mod", {color, body}});
    const auto bytes = Wire::Serialize(look);
    // Each option is a pair of union key and body. The key is a five-byte int 32 (D2) even for 0
    // and 1, which would fit one byte. The last 3F 80 00 00 of the color is the alpha of 1 that
    // the three-argument constructor filled in.
    EXPECT_EQ(
        ToHex(bytes),
        "91 91 93 A4 68 65 61 64 A3 6D 6F 64 92 "
        "92 D2 00 00 00 00 92 A4 68 61 69 72 94 CA 3F 80 00 00 CA 00 00 00 00 CA 00 00 00 00 CA 3F 80 00 00 "
        "92 D2 00 00 00 01 93 A1 62 CA 3F 00 00 00 CA 00 00 00 00");
    const auto back = Wire::Deserialize<RivuruvCustomization>(bytes);
    const auto& options = back.Customizations.at(0).ModifierOptions;
    ASSERT_EQ(options.size(), 2u);
    // The cast succeeds only if the reader rebuilt the concrete type from the union key; the
    // assertion after it stops the test before a null pointer is used.
    const auto* readColor = dynamic_cast<const ColorModifierOption*>(options[0].get());
    ASSERT_NE(readColor, nullptr);
    EXPECT_EQ(readColor->Color, Color(1, 0, 0, 1));
    const auto* readBody = dynamic_cast<const BodyTypeModifierOption*>(options[1].get());
    ASSERT_NE(readBody, nullptr);
    EXPECT_EQ(readBody->Muscle, 0.5f);

    const auto ad = Wire::Deserialize<AdWatchedData>(Hex("92 A1 75 A1 61"));
    EXPECT_EQ(ad.UserId, "u");
    EXPECT_EQ(ad.AdId, "a");
}
