/*
 * Flattens another player's profile into one wire record: identity and looks, battle results, and
 * worn or earned items. Nested records hold the customization and the PvE statistics.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/User/Data/PveStatisticsDto.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// The long public profile of another player; keys 5, 8 and 12 are unused.
struct OtherRivuruvDto {
    std::uint32_t PowerLevel{};
    RivuruvClan Clan{};
    RivuruvGender Gender{};
    std::int32_t Level{};
    Wire::Text Name;
    RivuruvCustomization Customization;
    RivuruvSect Sect{};
    std::uint32_t PvpWins{};
    std::uint32_t PvpLoses{};
    // A number here, while the member of this name in UnionDataDto is a list of entries.
    std::int32_t ActiveUnions{};
    PveStatisticsDto PveStatistics;
    std::uint32_t Blood{};
    Wire::Text AvatarId;
    // The type is fully qualified because the member takes the same name, which would otherwise
    // hide the type inside the struct.
    std::optional<::GameShared::User::Data::VipCategory> VipCategory;
    std::optional<::GameShared::User::Data::PlayerProfileStatus> PlayerProfileStatus;
    std::int64_t RivuruvId{};
    std::uint32_t GloryFragments{};
    std::uint32_t PerkDrafts{};
    std::int32_t Referrals{};
    Wire::Text ProgressId;
    // Holds only the IdLevel of each piece, without the instance id that EquipmentDynamicDto adds.
    Wire::List<::GameShared::Config::IdLevel> Equipment;
};
// Because of the skipped keys, a key is not the member's position: Customization is the sixth
// member with key 6, and Equipment, the twenty-first, has key 23.
WIRE_RECORD(OtherRivuruvDto, (0, PowerLevel), (1, Clan), (2, Gender), (3, Level), (4, Name),
            (6, Customization), (7, Sect), (9, PvpWins), (10, PvpLoses), (11, ActiveUnions),
            (13, PveStatistics), (14, Blood), (15, AvatarId), (16, VipCategory), (17, PlayerProfileStatus),
            (18, RivuruvId), (19, GloryFragments), (20, PerkDrafts), (21, Referrals), (22, ProgressId),
            (23, Equipment));

}  // namespace GameShared::User::Data
