/*
 * Converts a full room player record into a customization look for three gender and sect pairs and
 * checks the result. Name, level and VIP category must come through unchanged, while the entity
 * and sect ids are numbers derived from the enums.
 */
#include <gtest/gtest.h>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace {

using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvGender;
using GameShared::User::Data::RivuruvSect;

TEST(RoomPlayerLookTest, EntityIsTheGenderAndSectIsTheSectPlusOne) {
    struct Case {
        RivuruvGender gender;
        RivuruvSect sect;
        int entityId;
        int sectId;
    };
    // The two Female rows share entity 1 but expect sect ids 2 and 3, which shows that the sect id
    // does not depend on gender.
    const Case cases[] = {
        {RivuruvGender::Male, RivuruvSect::Pluto, 0, 1},
        {RivuruvGender::Female, RivuruvSect::Lyssa, 1, 2},
        {RivuruvGender::Female, RivuruvSect::Melinoe, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectId);
        GameShared::Room::Data::RoomPlayerFullInfo info;
        info.Name = "Ann";
        info.Clan = RivuruvClan::Vizari;
        info.Gender = c.gender;
        info.Sect = c.sect;
        info.Level = 17;
        info.VipCategory = GameShared::User::Data::VipCategory::Platinum;
        // A single default item is enough, since only the equipment count is compared.
        info.Equipment = {GameShared::Config::IdLevel{}};
        const auto look = Gameplay::Customization::CustomizationInfo::FromRoomPlayer(info);
        EXPECT_EQ(look->EntityId(), c.entityId);
        EXPECT_EQ(look->SectId(), c.sectId);
        EXPECT_EQ(look->RivuruvSect(), c.sect);
        EXPECT_EQ(look->ClanId(), 6);
        EXPECT_EQ(look->Level(), 17);
        EXPECT_EQ(look->Name().Value(), "Ann");
        EXPECT_EQ(look->VipCategory().Value(), GameShared::User::Data::VipCategory::Platinum);
        EXPECT_EQ(look->Equipment().size(), 1u);
        // The look must count as initialized straight after the conversion, with no further call.
        EXPECT_TRUE(look->Initialized());
    }
}

}  // namespace
