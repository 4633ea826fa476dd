/*
 * Gathers a character's state into a tree of records: plain counters and flags sit directly in
 * PlayerProgressDto, while areas such as inventory, skills and referrals are nested records with
 * keys of their own. The WIRE_RECORD list at the end ties each member to the key it travels under.
 * Optional members keep a missing value apart from a zero one.
 */
#pragma once
// The server's whole saved state of one player character.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Lair/Data/LairProgressDto.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/ScenarioLocationDto.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Nft/Data/ZylRewardHistoryDto.h"
#include "Network/GameShared/Nft/Data/ZylRewardRepeatable.h"
#include "Network/GameShared/Union/Data/UnionDataDto.h"
#include "Network/GameShared/User/Data/ArcadeGameDto.h"
#include "Network/GameShared/User/Data/DailyCheckInDto.h"
#include "Network/GameShared/User/Data/DamageProtection.h"
#include "Network/GameShared/User/Data/InventoryDto.h"
#include "Network/GameShared/User/Data/LocationsDto.h"
#include "Network/GameShared/User/Data/OfferDto.h"
#include "Network/GameShared/User/Data/PerksDataDto.h"
#include "Network/GameShared/User/Data/PetDto.h"
#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/User/Data/ReferralDataDto.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/RivuruvStatisticsDto.h"
#include "Network/GameShared/User/Data/SkillsDto.h"
#include "Network/GameShared/User/Data/SocialNetworkDto.h"
#include "Network/GameShared/User/Data/SubscriptionDataDto.h"
#include "Network/GameShared/User/Data/TrophyRoadDto.h"
#include "Network/GameShared/User/Data/UserAnalyticsDataDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// The numbers are what travels in the record, so existing members must keep theirs.
enum class ProgressOwnershipStatus : std::uint8_t {
    TemporaryAccount = 0,
    ServerOnlyNftOwnership = 1,
    BlockchainNftOwnership = 2,
};

// Keys 1, 2, 3, 15, 35 to 38, 42, 44, 48, 49 and 58 are unused; a reader skips whatever they hold.
struct PlayerProgressDto {
    // Shown only as the character's NFT id.
    Wire::Text ProgressId;
    // Empty until a card image exists.
    Wire::Text ImageId;
    // Empty is not the same as Ghoul, nor is an empty Gender the same as Male: both of those
    // members have the value 0.
    std::optional<RivuruvClan> Clan;
    std::optional<RivuruvGender> Gender;
    std::int32_t Level{};
    Wire::Text Name;
    InventoryDto Inventory;
    SkillsDto Skills;
    // Unsigned, like the other counters here, so compare before subtracting: 5 minus 8 would wrap
    // to 4294967293 instead of going below zero.
    std::uint32_t Health{};
    RivuruvStatisticsDto TempUserStatistics;
    // Starts as TemporaryAccount, because the empty braces give the value 0.
    ProgressOwnershipStatus Ownership{};
    std::optional<RivuruvCustomization> Customization;
    std::optional<RivuruvSect> Sect;
    Wire::List<DamageProtection> DamageProtections;
    std::uint32_t MaxHealth{};
    DateTime LastMaxHealthChange{};
    // Each entry wraps the same four counters as TempUserStatistics and adds two ids that tell
    // which location they belong to.
    Wire::List<RivuruvLocationStatisticsDto> TempLocationUserStatistics;
    Wire::Text AvatarId;
    std::uint32_t PvpWins{};
    std::uint32_t PvpLoses{};
    Union::Data::UnionDataDto Unions;
    SocialNetworkDto SocialNetwork;
    // The full path keeps the Dungeon namespace apart from the member, which is also called
    // Dungeon.
    std::optional<::GameShared::Dungeon::Data::DungeonDto> Dungeon;
    std::optional<Location::Data::NextLocationScenarioDto> NextScenario;
    std::uint32_t DungeonPveWins{};
    std::uint32_t DungeonPveLoses{};
    // The player's rating of the game; empty until rated.
    std::optional<std::uint8_t> UserGameRating;
    ReferralDataDto Referral;
    SubscriptionDataDto SubscriptionData;
    std::uint32_t Mana{};
    bool DungeonTutorialStarted{};
    Lair::Data::LairProgressDto LairProgress;
    // Claimed and not yet paid out.
    Wire::List<Nft::Data::ZylReward> ZylRewardInProgress;
    Wire::List<Nft::Data::ZylRewardHistoryDto> ZylRewardHistory;
    // Quest variables that hold across locations.
    Wire::List<Location::Data::ClientVariable> GlobalVariables;
    PerksDataDto Perks;
    bool ChatBanned{};
    // The elements are shared pointers, so a copied element still refers to the same reward
    // object, and a change through one copy shows in the other.
    Wire::List<std::shared_ptr<Nft::Data::ZylRewardRepeatable>> ZylRewardsRepeatable;
    UserAnalyticsDataDto UserAnalytics;
    std::uint32_t DungeonVictims{};
    // The Data:: prefix is needed because the member has the same name as its type; the bare name
    // would change its meaning within the struct.
    std::optional<Data::PlayerProfileStatus> PlayerProfileStatus;
    // The character's numeric id, used by every command that names another player.
    std::int64_t RivuruvId{};
    LocationsDto LocationsData;
    // Empty is a different state from a TrophyRoadDto whose level and points are 0.
    std::optional<TrophyRoadDto> TrophyRoad;
    ArcadeGameDto ArcadeGame;
    // Static ids of the client gifts already received.
    Wire::List<std::uint32_t> ReceivedClientGifts;
    PetDto Pet;
    std::uint32_t PowerLevel{};
    OfferDto OfferData;
    DailyCheckInDto DailyCheckInData;
};
// The key identifies a field, not its place in the struct, so an existing pair must keep its
// number and a new member needs one that is not taken. The 50 members here and the 13 unused keys
// together fill the range 0 to 62; jumps such as 14 to 16 and 34 to 39 are those unused keys.
WIRE_RECORD(PlayerProgressDto, (0, ProgressId), (4, ImageId), (5, Clan), (6, Gender), (7, Level), (8, Name),
            (9, Inventory), (10, Skills), (11, Health), (12, TempUserStatistics), (13, Ownership),
            (14, Customization), (16, Sect), (17, DamageProtections), (18, MaxHealth),
            (19, LastMaxHealthChange), (20, TempLocationUserStatistics), (21, AvatarId), (22, PvpWins),
            (23, PvpLoses), (24, Unions), (25, SocialNetwork), (26, Dungeon), (27, NextScenario),
            (28, DungeonPveWins), (29, DungeonPveLoses), (30, UserGameRating), (31, Referral),
            (32, SubscriptionData), (33, Mana), (34, DungeonTutorialStarted), (39, LairProgress),
            (40, ZylRewardInProgress), (41, ZylRewardHistory), (43, GlobalVariables), (45, Perks),
            (46, ChatBanned), (47, ZylRewardsRepeatable), (50, UserAnalytics), (51, DungeonVictims),
            (52, PlayerProfileStatus), (53, RivuruvId), (54, LocationsData), (55, TrophyRoad),
            (56, ArcadeGame), (57, ReceivedClientGifts), (59, Pet), (60, PowerLevel), (61, OfferData),
            (62, DailyCheckInData));

}  // namespace GameShared::User::Data
