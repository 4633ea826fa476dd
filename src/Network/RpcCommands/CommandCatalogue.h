/*
 * Expands one macro list into a compile-time table of command descriptions and offers a lookup by
 * wire name. A row goes through whatever macro is passed as X, so one row can yield a table entry
 * here and other code elsewhere. The table turns the row's names into strings and asks
 * GameShared::IsCompressedCommand about the command name. FindCommand then scans that table and
 * hands out pointers into it. The table is constant, so lookups share no changing state and need
 * no set-up call.
 */
#pragma once
// The command catalogue: every remote call of the game server, one line each. The wire name is the
// command's class name. Everything that needs every command (the command classes, the call layers)
// is generated from this one list. No record headers here: see RpcCommands.h for the classes.

#include <array>
#include <cstddef>
#include <string_view>

#include "Network/GameShared/Rpc.h"

namespace Network::RpcCommands {

// X(Folder, Command, Request, Response, Sent): Folder is the source folder and namespace of the
// command, Sent whether this client issues it. Grouped by folder, alphabetical within a folder.
#define RV_RPC_COMMANDS(X)                                                                                 \
    X(Chat, GetChatHistoryCommand, GetChatHistoryRequest, GetChatHistoryResponse, true)                    \
    X(Chat, SendChatMessageCommand, SendChatMessageRequest, EmptyResponse, true)                           \
    X(Cheat, CheatAdWatchedCommand, CheatAdWatchedRequest, EmptyResponse, true)                            \
    X(Cheat, CheatDropSelectedProgressCommand, EmptyRequest, EmptyResponse, false)                         \
    X(Cheat, CheatModifyEquipmentCommand, CheatModifyEquipmentRequest, CheatModifyEquipmentResponse, true) \
    X(Cheat, CheatModifySkillCommand, CheatModifySkillRequest, EmptyResponse, true)                        \
    X(Cheat, CheatPurchaseCommand, CheatPurchaseRequest, EmptyResponse, true)                              \
    X(Cheat, CheatSetCurrencyCommand, CheatSetCurrencyRequest, EmptyResponse, true)                        \
    X(Cheat, CheatSkipLocationCommand, CheatSkipLocationRequest, EmptyResponse, true)                      \
    X(Dungeon, ForceStartNewDungeonCommand, EmptyRequest, ForceStartNewDungeonResponse, true)              \
    X(Dungeon, ForceStartPredictedScenarioCommand, EmptyRequest, EmptyResponse, true)                      \
    X(Dungeon, ReplyToDungeonEventCommand, ReplyToDungeonEventRequest, ReplyToDungeonEventResponse, false) \
    X(Dungeon, ResolveDungeonCommand, EmptyRequest, ResolveDungeonResponse, true)                          \
    X(Dungeon, SetDungeonStationResultCommand, SetDungeonStationResultRequest, EmptyResponse, true)        \
    X(Dungeon, TakeDungeonStationAdRewardCommand, TakeDungeonStationAdRewardRequest, EmptyResponse, true)  \
    X(Dungeon, TakeDungeonStationRewardCommand, TakeDungeonStationRewardRequest, EmptyResponse, true)      \
    X(Dungeon, TryGetDungeonEventCommand, TryGetDungeonEventRequest, TryGetDungeonEventResponse, false)    \
    X(Global, DeleteAccountCommand, EmptyRequest, EmptyResponse, true)                                     \
    X(Global, GetAllAuthIdsCommand, EmptyRequest, GetAllAuthIdsResponse, true)                             \
    X(Global, GetClientMinVersionCommand, EmptyRequest, GetClientMinVersionResponse, false)                \
    X(Global, GetConfigRootCommand, EmptyRequest, GetConfigRootResponse, false)                            \
    X(Global, GetGlobalStatisticsCommand, EmptyRequest, GetGlobalStatisticsResponse, true)                 \
    X(Global, GetLastActiveDevicesCommand, EmptyRequest, GetLastActiveDevicesResponse, false)              \
    X(Global, GetZylRateCommand, EmptyRequest, GetZylRateResponse, true)                                   \
    X(Global, LinkDeviceIdCommand, LinkDeviceIdRequest, EmptyResponse, true)                               \
    X(Global, LinkFirebaseCommand, LinkFirebaseRequest, EmptyResponse, true)                               \
    X(Global, RemoveAuthIdCommand, RemoveAuthIdRequest, EmptyResponse, true)                               \
    X(Global, ResolveInternalIdCommand, EmptyRequest, ResolveInternalIdResponse, true)                     \
    X(Global, SendUserReviewCommand, SendUserReviewRequest, EmptyResponse, true)                           \
    X(Global, SetUserGameRatingCommand, SetUserGameRatingRequest, EmptyResponse, true)                     \
    X(Lair, DisableGuardCommand, DisableGuardRequest, EmptyResponse, false)                                \
    X(Lair, EnableGuardCommand, EnableGuardRequest, EmptyResponse, false)                                  \
    X(Lair, FixLairFacilitiesCommand, FixLairFacilitiesRequest, EmptyResponse, false)                      \
    X(Lair, SetGuardsZonesCommand, SetGuardsZonesRequest, EmptyResponse, false)                            \
    X(Lair, SetLairTrapsCommand, SetLairTrapsRequest, EmptyResponse, false)                                \
    X(Lair, TryRefreshLairRewardCommand, EmptyRequest, TryRefreshLairRewardResponse, true)                 \
    X(Lair, UpgradeGuardCommand, UpgradeGuardRequest, EmptyResponse, false)                                \
    X(Lair, UpgradeLairFacilityCommand, UpgradeLairFacilityRequest, EmptyResponse, true)                   \
    X(Location, BiteLocationVictimCommand, BiteLocationVictimRequest, EmptyResponse, true)                 \
    X(Location, BuyScenarioFullInfoCommand, BuyScenarioFullInfoRequest, EmptyResponse, true)               \
    X(Location, DestroyActorCommand, DestroyActorRequest, EmptyResponse, true)                             \
    X(Location, FailEventLocationCommand, FailEventLocationRequest, EmptyResponse, true)                   \
    X(Location, FailLocationBattleCommand, FailLocationBattleRequest, EmptyResponse, true)                 \
    X(Location, GetLocationProgressCommand, GetLocationProgressRequest, GetLocationProgressResponse, true) \
    X(Location, GetScenarioLocationsCommand, EmptyRequest, GetScenarioLocationsResponse, true)             \
    X(Location, KillLocationEnemyCommand, KillLocationEnemyRequest, EmptyResponse, true)                   \
    X(Location, RestartLocationCommand, RestartLocationRequest, EmptyResponse, true)                       \
    X(Location, SetLocationCheckpointCommand, SetLocationCheckpointRequest, EmptyResponse, true)           \
    X(Location, SetLocationDialogCommand, SetLocationDialogRequest, EmptyResponse, true)                   \
    X(Location, SetLocationPlayerPositionCommand, SetLocationPlayerPositionRequest, EmptyResponse, true)   \
    X(Location, SkipLocationCommand, SkipLocationRequest, EmptyResponse, true)                             \
    X(Location, TakeLocationItemCommand, TakeLocationItemRequest, EmptyResponse, true)                     \
    X(Location, TakeQuestLocationRewardCommand, TakeQuestLocationRewardRequest, EmptyResponse, true)       \
    X(Location, TakeScenarioLocationAdRewardCommand, TakeScenarioLocationAdRewardRequest, EmptyResponse,   \
      true)                                                                                                \
    X(Location, TakeScenarioLocationRewardCommand, TakeScenarioLocationRewardRequest, EmptyResponse, true) \
    X(Location, UseActionPointCommand, UseActionPointRequest, EmptyResponse, true)                         \
    X(Location, UseBloodCommand, UseBloodRequest, EmptyResponse, true)                                     \
    X(Location, UseInteractiveObjectCommand, UseInteractiveObjectRequest, EmptyResponse, true)             \
    X(Location, UseLocationCheckpointCommand, UseLocationCheckpointRequest, UseLocationCheckpointResponse, \
      true)                                                                                                \
    X(Location, UseSkillOnLocationCommand, UseSkillOnLocationRequest, EmptyResponse, true)                 \
    X(Location, UseRivuruvSenseCommand, EmptyRequest, EmptyResponse, true)                                 \
    X(Mail, DeleteMailCommand, DeleteMailRequest, EmptyResponse, true)                                     \
    X(Mail, GetMailCommand, GetMailRequest, GetMailResponse, true)                                         \
    X(Mail, SendLocalMailCommand, SendLocalMailRequest, EmptyResponse, true)                               \
    X(Mail, SetMailReadCommand, SetMailReadRequest, EmptyResponse, true)                                   \
    X(Mail, TakeMailRewardCommand, TakeMailRewardRequest, EmptyResponse, true)                             \
    X(Mint, EstimateTransferCommand, EstimateTransferRequest, EstimateTransferResponse, false)             \
    X(Mint, GetTransferStatusCommand, EmptyRequest, GetTransferStatusResponse, true)                       \
    X(Mint, GetZylTransactionsCommand, EmptyRequest, GetZylTransactionsResponse, true)                     \
    X(Mint, MintCommand, MintRequest, MintResponse, false)                                                 \
    X(Mint, StartNftTransferCommand, EmptyRequest, StartNftTransferResponse, true)                         \
    X(Mint, TransferNftCommand, TransferNftRequest, EmptyResponse, false)                                  \
    X(Pet, UsePetCareItemCommand, UsePetCareItemRequest, EmptyResponse, false)                             \
    X(Pvp, GetPvpFullDataCommand, EmptyRequest, GetPvpFullDataResponse, true)                              \
    X(Pvp, GetPvpHistoryCommand, GetPvpHistoryRequest, GetPvpHistoryResponse, true)                        \
    X(Pvp, LeaveAnyPvpCommand, EmptyRequest, EmptyResponse, true)                                          \
    X(Pvp, PvpSendChatCommand, PvpSendChatRequest, EmptyRequest, true)                                     \
    X(Pvp, PvpSendInviteCommand, PvpSendInviteRequest, EmptyRequest, true)                                 \
    X(Pvp, PvpUseSkillCommand, PvpUseSkillRequest, EmptyResponse, true)                                    \
    X(Pvp, StartPvpCommand, StartPvpRequest, EmptyResponse, true)                                          \
    X(Rating, GetRatingCommand, GetRatingRequest, GetRatingResponse, true)                                 \
    X(Rating, GetRatingHistoryCommand, EmptyRequest, GetRatingHistoryResponse, true)                       \
    X(Room, GetRoomPlayersInfoCommand, GetRoomPlayersInfoRequest, GetRoomPlayersInfoResponse, true)        \
    X(Room, JoinArenaCommand, EmptyRequest, JoinArenaResponse, true)                                       \
    X(Room, JoinSectCommand, EmptyRequest, JoinSectResponse, true)                                         \
    X(Room, LeaveAnyRoomCommand, EmptyRequest, EmptyResponse, true)                                        \
    X(Room, PlayerRoomAnimationCommand, PlayerRoomAnimationRequest, EmptyResponse, true)                   \
    X(Room, SetRoomTransformCommand, SetRoomTransformRequest, EmptyResponse, true)                         \
    X(Temp, TempSetHealthCommand, TempSetHealthRequest, EmptyResponse, true)                               \
    X(Temp, TempSetMaxHealthCommand, TempSetMaxHealthRequest, EmptyResponse, true)                         \
    X(Test, TestRpc, TestRequest, TestResponse, false)                                                     \
    X(Test, TestSchedulePushNotificationCommand, EmptyRequest, EmptyResponse, false)                       \
    X(Union, AcceptIncomingUnionCommand, AcceptIncomingUnionRequest, EmptyResponse, true)                  \
    X(Union, AddUnionsMaxCountCommand, AddUnionsMaxCountRequest, EmptyResponse, true)                      \
    X(Union, AddUnionsTimeUnlimitCommand, EmptyRequest, EmptyResponse, true)                               \
    X(Union, CollectUnionBloodCommand, CollectUnionBloodRequest, EmptyResponse, true)                      \
    X(Union, DeclineOrCancelUnionCommand, DeclineOrCancelUnionRequest, EmptyResponse, true)                \
    X(Union, DeleteUnionCommand, DeleteUnionRequest, EmptyResponse, true)                                  \
    X(Union, SendUnionBloodCommand, SendUnionBloodRequest, EmptyResponse, true)                            \
    X(Union, SendUnionRequestCommand, SendUnionRequestRequest, EmptyResponse, true)                        \
    X(Union, TryRefreshUnionGiveawayBalanceCommand, EmptyRequest, TryRefreshUnionGiveawayBalanceResponse,  \
      true)                                                                                                \
    X(User, ActivateBattlePassCommand, EmptyRequest, EmptyResponse, false)                                 \
    X(User, AssignReferrerCommand, AssignReferrerRequest, EmptyResponse, true)                             \
    X(User, AssignReferrerFromRivuruvIdCommand, AssignReferrerFromRivuruvIdRequest, EmptyResponse, false)  \
    X(User, BuyBoosterCommand, EmptyRequest, EmptyResponse, false)                                         \
    X(User, BuyCustomizationCommand, BuyCustomizationRequest, EmptyResponse, true)                         \
    X(User, BuyItemWithPriceProgressionCommand, BuyItemWithPriceProgressionRequest, EmptyResponse, true)   \
    X(User, BuyManaCommand, BuyManaRequest, EmptyResponse, false)                                          \
    X(User, CheckNameCommand, CheckNameRequest, EmptyResponse, true)                                       \
    X(User, ClickOnSocialNetworkCommand, ClickOnSocialNetworkRequest, ClickOnSocialNetworkResponse, true)  \
    X(User, ConvertReferralPointsCommand, EmptyRequest, EmptyResponse, false)                              \
    X(User, CreateNewProgressCommand, EmptyRequest, CreateNewProgressResponse, true)                       \
    X(User, DeleteDeckCommand, DeleteDeckRequest, EmptyResponse, false)                                    \
    X(User, ForgetFirebasePushTokenCommand, EmptyRequest, EmptyResponse, true)                             \
    X(User, GetClientGiftCommand, GetClientGiftRequest, EmptyResponse, true)                               \
    X(User, GetOtherRivuruvCommand, GetOtherRivuruvRequest, GetOtherRivuruvResponse, true)                 \
    X(User, GetOthersRivuruvsShortCommand, GetOthersRivuruvsShortRequest, GetOthersRivuruvsShortResponse,  \
      true)                                                                                                \
    X(User, GetSelectedProgressCommand, EmptyRequest, GetSelectedProgressResponse, true)                   \
    X(User, GetServerTimeCommand, EmptyRequest, GetServerTimeResponse, true)                               \
    X(User, GetUserProgressesByWalletCommand, GetUserProgressesByWalletRequest,                            \
      GetUserProgressesByWalletResponse, true)                                                             \
    X(User, MergeSkillsCommand, MergeSkillsRequest, EmptyResponse, true)                                   \
    X(User, OpenBoosterCommand, EmptyRequest, OpenBoosterResponse, true)                                   \
    X(User, OpenPhrasesBookCommand, EmptyRequest, OpenPhrasesBookResponse, true)                           \
    X(User, OpenRandomRewardCommand, OpenRandomRewardRequest, OpenRandomRewardResponse, true)              \
    X(User, RemoveProtectionFromLocationCommand, RemoveProtectionFromLocationRequest, EmptyResponse, true) \
    X(User, ResolveReferralLinkCommand, EmptyRequest, ResolveReferralLinkResponse, true)                   \
    X(User, RestoreMaxHpCommand, EmptyRequest, EmptyResponse, false)                                       \
    X(User, SaveOfferShowCommand, SaveOfferShowRequest, EmptyResponse, true)                               \
    X(User, SearchOtherPlayersCommand, SearchOtherPlayersRequest, SearchOtherPlayersResponse, false)       \
    X(User, SelectDeckCommand, SelectDeckRequest, EmptyResponse, true)                                     \
    X(User, SelectEmoteDeckCommand, SelectEmoteDeckRequest, EmptyResponse, true)                           \
    X(User, SelectEquipmentDeckCommand, SelectEquipmentDeckRequest, EmptyResponse, true)                   \
    X(User, SelectProgressCommand, SelectProgressRequest, EmptyResponse, false)                            \
    X(User, SetArcadeGameResultCommand, SetArcadeGameResultRequest, SetArcadeGameResultResponse, true)     \
    X(User, SetClanAndGenderCommand, SetClanAndGenderRequest, EmptyResponse, true)                         \
    X(User, SetCustomizationCommand, SetCustomizationRequest, EmptyResponse, true)                         \
    X(User, SetDamageProtectionCommand, SetDamageProtectionRequest, EmptyResponse, true)                   \
    X(User, SetDeactivatedSkillsCommand, SetDeactivatedSkillsRequest, EmptyResponse, true)                 \
    X(User, SetFirebasePushTokenCommand, SetFirebasePushTokenRequest, EmptyResponse, true)                 \
    X(User, SetNameCommand, SetNameRequest, EmptyResponse, true)                                           \
    X(User, SetPlayerProfileStatusCommand, SetPlayerProfileStatusRequest, EmptyResponse, false)            \
    X(User, SetSectCommand, SetSectRequest, EmptyResponse, true)                                           \
    X(User, SetUserDeviceSettingsCommand, SetUserDeviceSettingsRequest, EmptyResponse, true)               \
    X(User, SpendCurrencyCommand, SpendCurrencyRequest, EmptyResponse, true)                               \
    X(User, SynchronizeWalletNftsCommand, EmptyRequest, EmptyResponse, true)                               \
    X(User, TakeDailyCheckInRewardCommand, TakeDailyCheckInRequest, TakeDailyCheckInResponse, true)        \
    X(User, TakeReferralRewardCommand, TakeReferralRewardRequest, EmptyResponse, false)                    \
    X(User, TakeReferrerRewardCommand, TakeReferrerRewardRequest, EmptyResponse, false)                    \
    X(User, TakeRewardForAdCommand, TakeRewardForAdRequest, EmptyResponse, true)                           \
    X(User, TakeTrophyRoadRewardCommand, TakeTrophyRoadRewardRequest, EmptyResponse, false)                \
    X(User, TakeZylRewardCommand, TakeZylRewardRequest, EmptyResponse, true)                               \
    X(User, TransferProgressCommand, TransferProgressRequest, TransferProgressResponse, true)              \
    X(User, TryUpgradeEquipmentCommand, TryUpgradeEquipmentRequest, TryUpgradeEquipmentResponse, true)     \
    X(User, UpgradePowerLevelCommand, UpgradePowerLevelRequest, EmptyResponse, true)                       \
    X(User, UseRecipeCommand, UseRecipeRequest, EmptyResponse, true)                                       \
    X(Vip, CheckVipCommand, EmptyRequest, CheckVipResponse, true)                                          \
    X(Vip, GetVipCategoriesCommand, GetVipCategoriesRequest, GetVipCategoriesResponse, true)

// One row of the list as data. The table fills it by position, so the members must stay in step
// with the initialiser in RV_RPC_COMMAND_INFO: exchanging two of the strings, or the two flags,
// would still compile and give wrong entries. The views point at string literals, which live as
// long as the program. The row for SendChatMessageCommand, for example, has Folder "Chat",
// RequestName "SendChatMessageRequest", ResponseName "EmptyResponse" and Sent true. Request and
// response names are not unique, since many rows share EmptyRequest or EmptyResponse, so WireName
// is the one to look up by.
struct CommandInfo {
    std::string_view WireName;
    std::string_view Folder;
    std::string_view RequestName;
    std::string_view ResponseName;
    bool Sent;
    bool Compressed;  // the answer comes in the compressed form
};

// The array's length is deduced from the rows, so a new row in the list extends the table with no
// count to update. Each expansion ends in a comma, which an initialiser list allows after its last
// element. The # operator takes the row's words as written, so renaming a command in the list also
// changes its wire name. Being constexpr, the table needs IsCompressedCommand to be usable at
// compile time, and being inline, it is one object across the program, so entry addresses agree
// between source files. The helper macro is undefined afterwards, while RV_RPC_COMMANDS stays
// available for other expansions.
inline constexpr std::array CommandCatalogue = {
#define RV_RPC_COMMAND_INFO(Folder, Command, Request, Response, Sent) \
    CommandInfo{#Command, #Folder, #Request, #Response, Sent, ::GameShared::IsCompressedCommand(#Command)},
    RV_RPC_COMMANDS(RV_RPC_COMMAND_INFO)
#undef RV_RPC_COMMAND_INFO
};

// The entry of a wire name (exact, case-sensitive), or nullptr.
constexpr const CommandInfo* FindCommand(std::string_view wireName) {
    // The loop variable must stay a reference: the function returns its address, and a copy would
    // be gone on return. The scan goes row by row and stops at the first match, so if a name were
    // listed twice, the later row would not be found. "GetMailCommand" gives its entry, while
    // "GetMail" and "getmailcommand" match nothing. Sent is not consulted, so commands that this
    // client does not issue, such as MintCommand, are found as well. With a constant name the
    // lookup can also run at compile time, for instance in a static_assert.
    for (const auto& info : CommandCatalogue)
        if (info.WireName == wireName) return &info;
    // An unknown name is an ordinary result here and not an exception, so callers must test the
    // pointer before reading a field. An empty name ends here too, since no row has one.
    return nullptr;
}

}  // namespace Network::RpcCommands
