/*
 * Describes another player in one flat record: identity and look, equipment, fight counters and
 * resources. WIRE_RECORD pairs each member with an integer key, and the keys run from 0 to 17 in
 * member order. GetOthersRivuruvsShortResponse carries a list of these records.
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

// The short public profile of another player (no gaps; its key order differs from the long form).
struct OtherShortRivuruvDto {
    Wire::Text Name;
    // An empty optional differs from Ghoul, whose value is 0, so test for presence before reading
    // the clan.
    std::optional<RivuruvClan> Clan;
    std::optional<RivuruvGender> Gender;
    std::optional<RivuruvSect> Sect;
    std::int32_t Level{};
    std::optional<RivuruvCustomization> Customization;
    // The type is spelled from the global scope because the member has the same name; the bare
    // name would change its meaning inside the struct.
    std::optional<::GameShared::User::Data::VipCategory> VipCategory;
    std::optional<::GameShared::User::Data::PlayerProfileStatus> PlayerProfileStatus;
    Wire::List<::GameShared::Config::IdLevel> Equipment;
    std::uint32_t PvpWins{};
    std::uint32_t PvpLoses{};
    std::int32_t ActiveUnions{};
    // A nested record under the single key 12, so its own keys 0 to 2 do not clash with the keys
    // here.
    PveStatisticsDto PveStatistics;
    std::uint32_t Blood{};
    std::uint32_t GloryFragments{};
    std::uint32_t PerkDrafts{};
    std::int32_t Referrals{};
    std::uint32_t PowerLevel{};
};
WIRE_RECORD(OtherShortRivuruvDto, (0, Name), (1, Clan), (2, Gender), (3, Sect), (4, Level),
            (5, Customization), (6, VipCategory), (7, PlayerProfileStatus), (8, Equipment), (9, PvpWins),
            (10, PvpLoses), (11, ActiveUnions), (12, PveStatistics), (13, Blood), (14, GloryFragments),
            (15, PerkDrafts), (16, Referrals), (17, PowerLevel));

}  // namespace GameShared::User::Data
