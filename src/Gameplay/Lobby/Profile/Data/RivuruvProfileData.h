#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/User/Data/PveStatisticsDto.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Gameplay::Lobby::Profile::Data {

// The client's copy of another vampire's public profile, one per opened profile.
class RivuruvProfileData {
public:
    // The look is built from looks (the session's registry; empty: a plain look).
    // From the full record: its sect is always there.
    RivuruvProfileData(const GameShared::User::Data::OtherRivuruvDto& record,
                       const Customization::CustomizationInfo::RegistrySource& looks);
    // From a leaderboard's short record, which carries neither the vampire id nor the avatar.
    RivuruvProfileData(std::int64_t rivuruvId, std::string avatarId,
                       const GameShared::User::Data::OtherShortRivuruvDto& record,
                       const Customization::CustomizationInfo::RegistrySource& looks);

    // The sect number of the look and of the union checks: the sect plus one, 0 without a sect.
    int SectNumber() const;

    std::int64_t RivuruvId = 0;
    std::string Name;
    // Hash of the uploaded avatar image; may be empty.
    std::string AvatarId;
    std::optional<GameShared::User::Data::RivuruvSect> Sect;
    // Never null.
    std::shared_ptr<Customization::CustomizationInfo> Customization;
    std::optional<GameShared::User::Data::VipCategory> VipCategory;
    std::optional<GameShared::User::Data::PlayerProfileStatus> PlayerProfileStatus;
    std::uint32_t Blood = 0;
    std::uint32_t GloryFragments = 0;
    std::uint32_t PowerLevel = 0;
    std::uint32_t PerkDrafts = 0;
    GameShared::User::Data::PveStatisticsDto PveStatistics;
    std::uint32_t PvpWins = 0;
    std::uint32_t PvpLoses = 0;
    std::int32_t ActiveUnions = 0;
    std::int32_t Referrals = 0;
};

}  // namespace Gameplay::Lobby::Profile::Data
