// Another vampire's profile record from the server's full record and from a leaderboard's short record.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::Data::RivuruvProfileData;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvGender;
using GameShared::User::Data::RivuruvSect;
using GameShared::User::Data::VipCategory;

// Nearly every number in the record is different, so a field copied from its neighbour shows up as
// a wrong value. The checks first read the plain copy and then the look built from the same
// record.
TEST(RivuruvProfileDataTest, TheFullRecordIsCopiedAndItsLookCountsTheSectFromOne) {
    GameShared::User::Data::OtherRivuruvDto record;
    // Larger than 32 bits can hold (the unsigned limit is 4,294,967,295), so an id narrowed on its
    // way into the profile would not compare equal.
    record.RivuruvId = 9'000'000'001;
    record.Name = "Mara";
    record.AvatarId = "qZk-Nkc";
    // Clan and gender are given as raw numbers because the look reports them as plain integers:
    // this 3 returns as ClanId and the 1 below as EntityId.
    record.Clan = static_cast<RivuruvClan>(3);
    record.Gender = static_cast<RivuruvGender>(1);
    record.Level = 17;
    record.Sect = RivuruvSect::Melinoe;
    record.VipCategory = VipCategory::Platinum;
    // The status has to be given a value before the next line can write its icon through it.
    record.PlayerProfileStatus = GameShared::User::Data::PlayerProfileStatus{};
    record.PlayerProfileStatus->Icon = "skull";
    record.Blood = 11;
    record.GloryFragments = 12;
    record.PowerLevel = 13;
    record.PerkDrafts = 14;
    record.PveStatistics.FightWins = 5;
    record.PveStatistics.FightLoses = 6;
    record.PveStatistics.Victims = 7;
    record.PvpWins = 8;
    record.PvpLoses = 9;
    record.ActiveUnions = 2;
    record.Referrals = 4;
    record.Equipment = {{"fang", 2}};

    // Without a registry source the look is still created, filled from the record and marked as
    // initialized, as the checks at the end show.
    const RivuruvProfileData data(record, nullptr);
    EXPECT_EQ(data.RivuruvId, 9'000'000'001);
    EXPECT_EQ(data.Name, "Mara");
    EXPECT_EQ(data.AvatarId, "qZk-Nkc");
    EXPECT_EQ(data.Sect, RivuruvSect::Melinoe);
    EXPECT_EQ(data.SectNumber(), 3);
    EXPECT_EQ(data.VipCategory, VipCategory::Platinum);
    // Stops the test when the status is absent, since the next line reads through it.
    ASSERT_TRUE(data.PlayerProfileStatus);
    EXPECT_EQ(data.PlayerProfileStatus->Icon, "skull");
    EXPECT_EQ(data.Blood, 11u);
    EXPECT_EQ(data.GloryFragments, 12u);
    EXPECT_EQ(data.PowerLevel, 13u);
    EXPECT_EQ(data.PerkDrafts, 14u);
    EXPECT_EQ(data.PveStatistics.FightWins, 5u);
    EXPECT_EQ(data.PveStatistics.FightLoses, 6u);
    EXPECT_EQ(data.PveStatistics.Victims, 7u);
    EXPECT_EQ(data.PvpWins, 8u);
    EXPECT_EQ(data.PvpLoses, 9u);
    EXPECT_EQ(data.ActiveUnions, 2);
    EXPECT_EQ(data.Referrals, 4);

    ASSERT_NE(data.Customization, nullptr);
    auto& look = *data.Customization;
    EXPECT_EQ(look.Name().Value(), "Mara");
    EXPECT_EQ(look.ClanId(), 3);
    // The entity id of the look comes from the record's gender.
    EXPECT_EQ(look.EntityId(), 1);
    EXPECT_EQ(look.SectId(), 3);
    EXPECT_EQ(look.Level(), 17);
    EXPECT_EQ(look.VipCategory().Value(), VipCategory::Platinum);
    ASSERT_EQ(look.Equipment().size(), 1u);
    EXPECT_EQ(look.Equipment()[0].StaticId, "fang");
    EXPECT_TRUE(look.Initialized());
}

TEST(RivuruvProfileDataTest, TheShortRecordTakesTheLeaderboardsIdAndAvatarAndZeroForWhatItLacks) {
    // The inputs are the three optional fields, and the last three members are the numbers they
    // must turn into.
    struct Case {
        const char* name;
        std::optional<RivuruvClan> clan;
        std::optional<RivuruvGender> gender;
        std::optional<RivuruvSect> sect;
        int clanId, entityId, sectNumber;
    };
    // A missing value becomes 0. For the sect that stays distinct from the first real one, since
    // Pluto is 1 and Melinoe is 3. For the gender it does not: the row with gender 0 and the row
    // without a gender both give entity id 0.
    const Case cases[] = {
        {"everything", static_cast<RivuruvClan>(2), static_cast<RivuruvGender>(1), RivuruvSect::Pluto, 2, 1,
         1},
        {"no sect", static_cast<RivuruvClan>(4), static_cast<RivuruvGender>(0), std::nullopt, 4, 0, 0},
        {"nothing optional", std::nullopt, std::nullopt, std::nullopt, 0, 0, 0},
        {"last sect", std::nullopt, static_cast<RivuruvGender>(1), RivuruvSect::Melinoe, 0, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameShared::User::Data::OtherShortRivuruvDto record;
        record.Name = "Ilya";
        record.Clan = c.clan;
        record.Gender = c.gender;
        record.Sect = c.sect;
        record.Level = 4;
        record.PvpWins = 3;
        record.PowerLevel = 40;
        // The short record is given no id or avatar of its own here, so both are passed beside it.
        const RivuruvProfileData data(77, "avatar_77", record, nullptr);
        EXPECT_EQ(data.RivuruvId, 77);
        EXPECT_EQ(data.AvatarId, "avatar_77");
        // The optional itself is kept as it came. Only SectNumber() and the look turn an absent
        // sect into 0, so callers can still ask whether there is one.
        EXPECT_EQ(data.Sect, c.sect);
        EXPECT_EQ(data.SectNumber(), c.sectNumber);
        EXPECT_EQ(data.PvpWins, 3u);
        EXPECT_EQ(data.PowerLevel, 40u);
        EXPECT_EQ(data.Customization->ClanId(), c.clanId);
        EXPECT_EQ(data.Customization->EntityId(), c.entityId);
        EXPECT_EQ(data.Customization->SectId(), c.sectNumber);
        EXPECT_EQ(data.Customization->Level(), 4);
        EXPECT_EQ(data.Customization->Name().Value(), "Ilya");
    }
}

TEST(RivuruvProfileDataTest, BothRecordsBuildTheLookFromTheSessionsRegistryForAClanItConfigures) {
    using namespace Gameplay::Customization;
    // Builds the smallest useful configuration from the outside in: one clan with id 1, one entity
    // in it, and one customization "hair" with the single modifier "long".
    auto config = std::make_shared<CustomizationModuleConfig>();
    auto clan = std::make_shared<ClanConfig>();
    clan->id = 1;
    // No id is set on this entity, and the records below set no gender, so the test works with the
    // defaults of both.
    auto entity = std::make_shared<ClanEntityConfig>();
    auto hair = std::make_shared<EntityCustomization>();
    hair->id = "hair";
    auto longHair = std::make_shared<Modifiers::CustomizationModifierModel>();
    longHair->id = "long";
    hair->modifiers = {longHair};
    entity->customizations = {hair};
    clan->clanEntities = {entity};
    config->clanConfigs = {clan};
    CustomizationController::Dependencies d;
    d.moduleConfig = config;
    d.enabledClans = {1};
    // The dependencies are moved into the controller, so d must not be used after this line.
    const auto registry = std::make_shared<CustomizationController>(std::move(d));
    // The lambda holds its own shared pointer, which keeps the registry alive for as long as a
    // copy of the source exists.
    const CustomizationInfo::RegistrySource looks = [registry] { return registry; };

    // Clan 1 is configured and clan 4 is not. Both must give a usable look with their own clan id,
    // but only clan 1 may find "hair": for 4 both sides of the last comparison are false.
    for (const int clanId : {1, 4}) {
        SCOPED_TRACE(clanId);
        GameShared::User::Data::OtherRivuruvDto full;
        full.Clan = static_cast<RivuruvClan>(clanId);
        GameShared::User::Data::OtherShortRivuruvDto brief;
        brief.Clan = static_cast<RivuruvClan>(clanId);
        const RivuruvProfileData fromFull(full, looks);
        const RivuruvProfileData fromBrief(7, "", brief, looks);
        // Iterates over pointers so that the two profiles are checked in place and not copied.
        for (const auto* data : {&fromFull, &fromBrief}) {
            EXPECT_EQ(data->Customization->ClanId(), clanId);
            // Only the configured clan gets the entity customizations of its body.
            EXPECT_EQ(data->Customization->CustomizationByID("hair") != nullptr, clanId == 1);
        }
    }
}

}  // namespace
}  // namespace ProfileTests
