/*
 * Expands the catalogue macro twice, first to define a class for each row and then to list those
 * classes, so the types and the list come from the same rows. The steps depend on their order: the
 * record headers feed Records, Records supplies the types the classes bind, and the list names the
 * finished classes. Everything a class holds is a type alias or a compile-time constant, so
 * generic code needs only the type. Such code walks AllCommands or takes one TCommand, and
 * CommandName gives it the wire name in the exact spelling that OptionsOf matches on.
 */
#pragma once
// The command classes, generated from the catalogue (CommandCatalogue.h): one class per command in
// Network::RpcCommands::<Folder>, also reachable as Network::RpcCommands::<Command>, plus the list
// of every command for the layers that need them all. Includes every request and response record.

#include <memory>
#include <string_view>

#include "Network/GameShared/Chat/Rpc/GetChatHistoryRequest.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryResponse.h"
#include "Network/GameShared/Chat/Rpc/SendChatMessageRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatAdWatchedRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifyEquipmentRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifyEquipmentResponse.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifySkillRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatPurchaseRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatSetCurrencyRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatSkipLocationRequest.h"
#include "Network/GameShared/Cheat/Rpc/TestRequest.h"
#include "Network/GameShared/Cheat/Rpc/TestResponse.h"
#include "Network/GameShared/Dungeon/Rpc/ForceStartNewDungeonResponse.h"
#include "Network/GameShared/Dungeon/Rpc/ReplyToDungeonEventRequest.h"
#include "Network/GameShared/Dungeon/Rpc/ReplyToDungeonEventResponse.h"
#include "Network/GameShared/Dungeon/Rpc/ResolveDungeonResponse.h"
#include "Network/GameShared/Dungeon/Rpc/SetDungeonStationResultRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationAdRewardRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationRewardRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TryGetDungeonEventRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TryGetDungeonEventResponse.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Global/Rpc/GetAllAuthIdsResponse.h"
#include "Network/GameShared/Global/Rpc/GetClientMinVersionResponse.h"
#include "Network/GameShared/Global/Rpc/GetConfigRootResponse.h"
#include "Network/GameShared/Global/Rpc/GetGlobalStatisticsResponse.h"
#include "Network/GameShared/Global/Rpc/GetLastActiveDevicesResponse.h"
#include "Network/GameShared/Global/Rpc/LinkDeviceIdRequest.h"
#include "Network/GameShared/Global/Rpc/LinkFirebaseRequest.h"
#include "Network/GameShared/Global/Rpc/RemoveAuthIdRequest.h"
#include "Network/GameShared/Global/Rpc/ResolveInternalIdResponse.h"
#include "Network/GameShared/Global/Rpc/SendUserReviewRequest.h"
#include "Network/GameShared/Global/Rpc/SetUserGameRatingRequest.h"
#include "Network/GameShared/Lair/Rpc/DisableGuardRequest.h"
#include "Network/GameShared/Lair/Rpc/EnableGuardRequest.h"
#include "Network/GameShared/Lair/Rpc/FixLairFacilitiesRequest.h"
#include "Network/GameShared/Lair/Rpc/SetGuardsZonesRequest.h"
#include "Network/GameShared/Lair/Rpc/SetLairTrapsRequest.h"
#include "Network/GameShared/Lair/Rpc/TryRefreshLairRewardResponse.h"
#include "Network/GameShared/Lair/Rpc/UpgradeGuardRequest.h"
#include "Network/GameShared/Lair/Rpc/UpgradeLairFacilityRequest.h"
#include "Network/GameShared/Location/Rpc/GetLocationProgressRequest.h"
#include "Network/GameShared/Location/Rpc/GetScenarioLocationsResponse.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GameShared/Location/Rpc/LocationStateRequests.h"
#include "Network/GameShared/Location/Rpc/ScenarioLocationRequests.h"
#include "Network/GameShared/Mail/Rpc/DeleteMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailResponse.h"
#include "Network/GameShared/Mail/Rpc/SendLocalMailRequest.h"
#include "Network/GameShared/Mail/Rpc/SetMailReadRequest.h"
#include "Network/GameShared/Mail/Rpc/TakeMailRewardRequest.h"
#include "Network/GameShared/Nft/Rpc/EstimateTransferRequest.h"
#include "Network/GameShared/Nft/Rpc/EstimateTransferResponse.h"
#include "Network/GameShared/Nft/Rpc/GetTransferStatusResponse.h"
#include "Network/GameShared/Nft/Rpc/GetZylRateResponse.h"
#include "Network/GameShared/Nft/Rpc/GetZylTransactionsResponse.h"
#include "Network/GameShared/Nft/Rpc/MintRequest.h"
#include "Network/GameShared/Nft/Rpc/MintResponse.h"
#include "Network/GameShared/Nft/Rpc/StartNftTransferResponse.h"
#include "Network/GameShared/Nft/Rpc/TakeZylRewardRequest.h"
#include "Network/GameShared/Nft/Rpc/TransferNftRequest.h"
#include "Network/GameShared/Nft/Rpc/TransferProgressRequest.h"
#include "Network/GameShared/Nft/Rpc/TransferProgressResponse.h"
#include "Network/GameShared/Pet/Rpc/UsePetCareItemRequest.h"
#include "Network/GameShared/Pvp/Rpc/PvpRequests.h"
#include "Network/GameShared/Rating/Rpc/GetRatingHistoryResponse.h"
#include "Network/GameShared/Rating/Rpc/GetRatingRequest.h"
#include "Network/GameShared/Rating/Rpc/GetRatingResponse.h"
#include "Network/GameShared/Room/Rpc/GetRoomPlayersInfoRequest.h"
#include "Network/GameShared/Room/Rpc/JoinRoomResponses.h"
#include "Network/GameShared/Room/Rpc/RoomPlayerRequests.h"
#include "Network/GameShared/Temp/Rpc/TempSetHealthRequest.h"
#include "Network/GameShared/Temp/Rpc/TempSetMaxHealthRequest.h"
#include "Network/GameShared/Union/Rpc/AcceptIncomingUnionRequest.h"
#include "Network/GameShared/Union/Rpc/AddUnionsMaxCountRequest.h"
#include "Network/GameShared/Union/Rpc/CollectUnionBloodRequest.h"
#include "Network/GameShared/Union/Rpc/DeclineOrCancelUnionRequest.h"
#include "Network/GameShared/Union/Rpc/DeleteUnionRequest.h"
#include "Network/GameShared/Union/Rpc/SendUnionBloodRequest.h"
#include "Network/GameShared/Union/Rpc/SendUnionRequestRequest.h"
#include "Network/GameShared/Union/Rpc/TryRefreshUnionGiveawayBalanceResponse.h"
#include "Network/GameShared/User/Rpc/AssignReferrerFromRivuruvIdRequest.h"
#include "Network/GameShared/User/Rpc/AssignReferrerRequest.h"
#include "Network/GameShared/User/Rpc/BuyCustomizationRequest.h"
#include "Network/GameShared/User/Rpc/BuyItemWithPriceProgressionRequest.h"
#include "Network/GameShared/User/Rpc/BuyManaRequest.h"
#include "Network/GameShared/User/Rpc/CheckNameRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkResponse.h"
#include "Network/GameShared/User/Rpc/DamageProtectionRequests.h"
#include "Network/GameShared/User/Rpc/DeleteDeckRequest.h"
#include "Network/GameShared/User/Rpc/GetClientGiftRequest.h"
#include "Network/GameShared/User/Rpc/GetOtherRivuruvRequest.h"
#include "Network/GameShared/User/Rpc/GetOtherRivuruvResponse.h"
#include "Network/GameShared/User/Rpc/GetOthersRivuruvsShortRequest.h"
#include "Network/GameShared/User/Rpc/GetOthersRivuruvsShortResponse.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Network/GameShared/User/Rpc/MergeSkillsRequest.h"
#include "Network/GameShared/User/Rpc/OpenBoosterResponse.h"
#include "Network/GameShared/User/Rpc/OpenPhrasesBookResponse.h"
#include "Network/GameShared/User/Rpc/OpenRandomRewardRequest.h"
#include "Network/GameShared/User/Rpc/OpenRandomRewardResponse.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/GameShared/User/Rpc/ResolveReferralLinkResponse.h"
#include "Network/GameShared/User/Rpc/SaveOfferShowRequest.h"
#include "Network/GameShared/User/Rpc/SearchOtherPlayersRequest.h"
#include "Network/GameShared/User/Rpc/SearchOtherPlayersResponse.h"
#include "Network/GameShared/User/Rpc/SelectDeckRequest.h"
#include "Network/GameShared/User/Rpc/SelectEmoteDeckRequest.h"
#include "Network/GameShared/User/Rpc/SelectEquipmentDeckRequest.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultRequest.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultResponse.h"
#include "Network/GameShared/User/Rpc/SetClanAndGenderRequest.h"
#include "Network/GameShared/User/Rpc/SetCustomizationRequest.h"
#include "Network/GameShared/User/Rpc/SetDeactivatedSkillsRequest.h"
#include "Network/GameShared/User/Rpc/SetFirebasePushTokenRequest.h"
#include "Network/GameShared/User/Rpc/SetNameRequest.h"
#include "Network/GameShared/User/Rpc/SetPlayerProfileStatusRequest.h"
#include "Network/GameShared/User/Rpc/SetSectRequest.h"
#include "Network/GameShared/User/Rpc/SetUserDeviceSettingsRequest.h"
#include "Network/GameShared/User/Rpc/SpendCurrencyRequest.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInRequest.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInResponse.h"
#include "Network/GameShared/User/Rpc/TakeReferralRewardRequest.h"
#include "Network/GameShared/User/Rpc/TakeReferrerRewardRequest.h"
#include "Network/GameShared/User/Rpc/TakeRewardForAdRequest.h"
#include "Network/GameShared/User/Rpc/TakeTrophyRoadRewardRequest.h"
#include "Network/GameShared/User/Rpc/TryUpgradeEquipmentRequest.h"
#include "Network/GameShared/User/Rpc/TryUpgradeEquipmentResponse.h"
#include "Network/GameShared/User/Rpc/UpgradePowerLevelRequest.h"
#include "Network/GameShared/User/Rpc/UseRecipeRequest.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesRequest.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesResponse.h"
#include "Network/RpcCommands/CommandCatalogue.h"
#include "Network/RpcCommands/RpcCommand.h"

namespace Network::RpcCommands {

// The record types by their plain names, as the catalogue names them.
namespace Records {
using namespace ::GameShared;
using namespace ::GameShared::Chat::Rpc;
using namespace ::GameShared::Cheat::Rpc;
using namespace ::GameShared::Dungeon::Rpc;
using namespace ::GameShared::Global::Rpc;
using namespace ::GameShared::Lair::Rpc;
using namespace ::GameShared::Location::Rpc;
using namespace ::GameShared::Mail::Rpc;
using namespace ::GameShared::Nft::Rpc;
using namespace ::GameShared::Pet::Rpc;
using namespace ::GameShared::Pvp::Rpc;
using namespace ::GameShared::Rating::Rpc;
using namespace ::GameShared::Room::Rpc;
using namespace ::GameShared::Temp::Rpc;
using namespace ::GameShared::Union::Rpc;
using namespace ::GameShared::User::Rpc;
using namespace ::GameShared::Vip::Rpc;

// A reference record answers as a shared object that may be absent: a nil body reads as nullptr. The
// declaration here is found before the record of the same name in the namespaces above.
using GetScenarioLocationsResponse =
    std::shared_ptr<::GameShared::Location::Rpc::GetScenarioLocationsResponse>;
}  // namespace Records

// Turns one catalogue row into one class. A row (F, C, Q, S, true) becomes F::C, derived from
// RpcCommand<Records::Q, Records::S>, with WireName "C" and IsSent true. The wire name is the
// class name turned into text, so renaming a command also changes the string sent for it, and an
// options row under the old name stops matching. IsCompressed is worked out from that same string
// at compile time. The closing using-declaration lifts the class out of its folder, which means a
// command name must be unique across all folders, not just within its own.
#define RV_RPC_COMMAND_CLASS(Folder, Command, Request, Response, Sent)                    \
    namespace Folder {                                                                    \
    class Command : public RpcCommand<Records::Request, Records::Response> {              \
    public:                                                                               \
        static constexpr std::string_view WireName = #Command;                            \
        static constexpr bool IsSent = Sent;                                              \
        static constexpr bool IsCompressed = ::GameShared::IsCompressedCommand(WireName); \
    };                                                                                    \
    }                                                                                     \
    using Folder::Command;
// Defines all the command classes, including those whose IsSent is false. No semicolon follows
// because the macro body already ends in one. A record type is looked up through Records, so a row
// whose record header is not included above fails to compile here, and so does a name that two of
// the joined namespaces declare as different types. Repeating a row fails too, since it would
// define the same class twice. This expansion has to stay ahead of AllCommands, which names the
// classes.
RV_RPC_COMMANDS(RV_RPC_COMMAND_CLASS)
#undef RV_RPC_COMMAND_CLASS

template <class... Commands>
struct CommandList {
    // Calls f.template operator()<Command>() for each command, in catalogue order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Commands>(), ...);
    }
    // Known at compile time, so it can size an array with one slot per command. It measures the
    // same pack that ForEach expands, so it equals the number of calls ForEach makes: a list of
    // three commands gives 3, and an empty list gives 0 and makes no calls. Commands with IsSent
    // false are counted as well, so code that wants only the sent ones has to test that flag for
    // each type.
    static constexpr std::size_t Count = sizeof...(Commands);
};

// Reduces a row to a comma followed by its qualified class name. The request, response and sent
// columns go unused, but the parameters must stay because the catalogue passes five arguments for
// each row. The comma comes first since a row cannot tell whether it is the last one; a trailing
// comma would leave the template argument list open after the final command. Rows for F::A and
// G::B therefore expand to ", F::A , G::B", which is only valid after some first argument.
#define RV_RPC_COMMAND_TYPE(Folder, Command, Request, Response, Sent) , Folder::Command
namespace Detail {
// Discards the placeholder that the leading commas require. AllCommands passes void before the
// expanded rows, so DropFirst<void, F::A, G::B> names CommandList<F::A, G::B>, with the commands
// still in catalogue order. The first parameter is unnamed because nothing uses it. With no rows
// the argument list is just void and the result is CommandList<>, which is still a valid type.
template <class, class... Commands>
using DropFirst = CommandList<Commands...>;
}  // namespace Detail
using AllCommands = Detail::DropFirst<void RV_RPC_COMMANDS(RV_RPC_COMMAND_TYPE)>;
#undef RV_RPC_COMMAND_TYPE

// A command's wire name, from its type.
template <class TCommand>
constexpr std::string_view CommandName() {
    // The view points at a string literal, so it stays valid for the whole run and may be stored
    // without copying. A type that has no WireName, such as a bare RpcCommand<...>, is rejected at
    // compile time rather than giving an empty name.
    return TCommand::WireName;
}

// The same name for callers that hold a command object: TCommand is deduced from the argument, so
// CommandName(command) needs no explicit type. Deduction uses the static type of the argument. An
// object passed as a reference to its RpcCommand base would be taken as that base, which has no
// WireName, and the call would not compile.
template <class TCommand>
constexpr std::string_view CommandName(const TCommand&) {
    // Reads the class constant and never the object, which is why the parameter has no name. Any
    // two objects of one command type give the same result, equal to that of the overload without
    // arguments.
    return TCommand::WireName;
}

}  // namespace Network::RpcCommands
