#pragma once
// The one gateway to the game server for the whole application: owns the HTTPS client, the socket link,
// the server clock, the push subscription and the host list, forwards the connection operations to the
// session, and sends every server call through the call path. Main thread. Include
// GameNetworkManagerRpc.h where calls are sent (it brings the wire codec).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Event.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Meta/AccountManager/Results/HostOverrideResult.h"
#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/NetworkConfig.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/NetworkSession.h"
#include "Meta/NetworkManager/RpcCallPath.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Meta/NetworkManager/WebSocketCreateResult.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Location/Rpc/GetScenarioLocationsResponse.h"
#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Network/GameShared/Nft/Data/TokenTransactionDto.h"
#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Nft/Rpc/StartNftTransferResponse.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/User/Data/DamageProtection.h"
#include "Network/GameShared/User/Data/Language.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/User/Data/SocialNetworkType.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInResponse.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
// Records of the calls of the facade.
#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Global/Data/GlobalStatisticsDto.h"
#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Rating/Rpc/GetRatingHistoryResponse.h"
#include "Network/GameShared/Rating/Rpc/GetRatingResponse.h"
#include "Network/GameShared/Room/Data/JoinRoomResult.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/User/Data/ArcadeGameType.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/User/Rpc/OpenRandomRewardResponse.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultResponse.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Engine::Net {
class IWebRequestSender;
}
namespace Meta::AccountManager {
class INetworkDataProvider;
}
namespace Services::Analytics {
class IAnalyticManager;
}

namespace Meta::NetworkManager {

class WebRequestHandler;
template <class TOwner>
class PlayerProgressHandler;
template <class TOwner>
class CharacterCustomizationHandler;
template <class TOwner>
class LocationHandler;
template <class TOwner>
class OnlineRoomsHandler;
template <class TOwner>
class UnionHandler;
template <class TOwner>
class ShareBloodHandler;
template <class TOwner>
class GlobalStatisticsHandler;
template <class TOwner>
class DungeonHandler;
template <class TOwner>
class SkillsHandler;
template <class TOwner>
class PurchasesHandler;
template <class TOwner>
class GiftsHandler;
template <class TOwner>
class ArcadeGameResultHandler;
template <class TOwner>
class MailHandler;
template <class TOwner>
class ChatHandler;
template <class TOwner>
class EquipmentHandler;
template <class TOwner>
class LeaderboardsHandler;

class GameNetworkManager final : public NetworkManager, public RpcCallPath<GameNetworkManager> {
public:
    struct Dependencies {
        std::vector<NetworkConfig> networkConfigs;  // every environment, in the configured order
        std::size_t currentNetworkConfig = 0;       // the one whose hosts are used first
        std::shared_ptr<AccountManager::AccountManager>
            accountManager;  // nullptr: App::AccountManager() at each use
        std::shared_ptr<Authentication::IAuthenticationManager> authenticationManager;
        std::shared_ptr<::Services::Wallets::IWalletManager> walletManager;
        std::shared_ptr<AccountManager::IPinEntry> pinEntry;
        std::shared_ptr<INoInternetPopup> noInternetPopup;
        WebSocketHandler::ClientFactory socketClientFactory;               // empty: the TLS client
        std::shared_ptr<Engine::Net::IWebRequestSender> webRequestSender;  // nullptr: HTTPS
        std::shared_ptr<::Services::Analytics::IAnalyticManager> analytics;
        Engine::Event<>* appDestroy = nullptr;  // App::OnAppDestroy: starts closing the socket
        std::string thanksGooglePlay;           // the app's store page (account module configuration)
        std::string thanksAppStore;             // the same on the other store (read by nothing yet)
        std::shared_ptr<IPlayerProgressEnvironment>
            progressEnvironment;  // required (the app's: AppPlayerProgressEnvironment)
        std::shared_ptr<Core::UI::IScreenOperations>
            screens;  // required (the app's: App::ScreenOperations())
    };

    // Opens no connection. Needs a running Engine::Runtime (the socket link's dispatcher object).
    // Throws std::invalid_argument without a network configuration, an account manager, a progress
    // environment or the screen operations.
    explicit GameNetworkManager(Dependencies dependencies);
    ~GameNetworkManager() override;
    GameNetworkManager(const GameNetworkManager&) = delete;
    GameNetworkManager& operator=(const GameNetworkManager&) = delete;

    bool IsReady() const;
    // The link is being brought up: a restart, an authorisation or a re-authorisation is under way.
    bool IsBringingUpLink() const;
    int Ping() const;

    Meta::NetworkManager::ServerTime& GetServerTimeClock() { return ServerTime(); }
    WebRequestHandler& GetWebRequestHandler() { return *_webRequestHandler; }
    AccountManager::INetworkDataProvider& NetworkDataProvider() { return *_networkDataProvider; }
    Messages::NetworkMessageManager& NetworkMessageManager() override { return *_networkMessageManager; }

    // ---- connection operations: forwarded, failures unchanged ----
    Tasks::Task<void> TryAuthorizeAsync() override;
    Tasks::Task<std::string> Sign(::Services::Wallets::WalletService service,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                  std::string message) override;
    Tasks::Task<bool> TryAutoAuthorizeAsync();
    Tasks::Task<bool> TryAuthorizeWithPinAsync(std::string pin);
    Tasks::Task<bool> UpdateTokensAsync();
    Tasks::Task<AccountManager::HostOverrideResult> GetHostOverrideAsync() override;
    void ClearSharedConfigCash() override;
    void OverrideHost(const std::string& newHost) override;
    Tasks::Task<void> CloseSocketAsync(bool dispose);
    Tasks::Task<void> OpenSocketAsync();
    void DisconnectSocket();
    Tasks::Task<void> SelectFastestHost(bool sendAnalitics) override;
    Tasks::Task<WebSocketCreateResult> TryConnect();
    Tasks::Task<bool> TryConnectWithRetry();
    Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>> GetSharedConfigRoot()
        override;
    Tasks::Task<void> WaitForInternetReach() override;
    Tasks::Task<WebRequestResult> GetAppMinVersion(std::string key);
    Tasks::Task<void> ReconnectNotAuthorizedAsync();
    void OnWebRequestCatchError(const WebRequestResult& result);
    void CancelAwaitedOperations() override;
    // Signing out: cancels the authorisation and re-authorisation under way and keeps a restart under
    // way from authorising the old account again, so that nothing of this session reaches the next
    // sign-in's tokens. The link itself is left to CloseSocketAsync.
    void EndSession();
    void Dispose() override;

    // ---- server calls of the facade itself ----
    Tasks::Task<void> SetUserDeviceSettingsAsync(const std::string& language) override;
    Tasks::Task<void> UpdatePushTokenAsync(std::string token) override;
    Tasks::Task<void> SetPushTokenAsync(std::string token);
    Tasks::Task<void> ResetPushTokenAsync();
    Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() override;

    // ---- account, progress and economy (PlayerProgressHandler) ----
    // What the progress calls use of the app (given at construction, else the app's own).
    IPlayerProgressEnvironment& ProgressEnvironment() { return *_progressEnvironment; }
    Core::UI::IScreenOperations& Screens() { return *_screens; }
    Tasks::Task<bool> TryTransferProgressToNewAccountAsync(
        ::Services::Wallets::WalletService signService,
        std::shared_ptr<const Network::Ethereum::EthereumAccount> signAccount, std::string address);
    Tasks::Task<std::pair<bool, std::string>> TryTransferProgressToFakeAccountAsync();
    Tasks::Task<bool> SynchronizeWalletNftsAsync();
    Tasks::Task<AccountManager::GetProgressResult> GetProgress();
    // As GetProgress, and fires the login's analytics event.
    Tasks::Task<AccountManager::GetProgressResult> GetProgressOnLogin();
    Tasks::Task<GameShared::Vip::Rpc::CheckVipResponse> CheckVip();
    Tasks::Task<std::string> ResolveInternalId();
    Tasks::Task<Wire::List<Wire::Text>> GetAllAuthIds();
    Tasks::Task<void> LinkAuthId(std::string idToken);
    Tasks::Task<void> LinkDeviceId(std::string deviceId);
    Tasks::Task<void> RemoveAuthId(std::string authId);
    Tasks::Task<void> DeleteAccount();
    Tasks::Task<void> TryApplyReferrer();
    Tasks::Task<void> UpgradePowerLevel(std::uint32_t targetLevel);
    Tasks::Task<GameShared::User::Data::OtherRivuruvDto> GetOtherRivuruvProgress(std::int64_t rivuruvId);
    Tasks::Task<Wire::List<GameShared::User::Data::OtherShortRivuruvDto>> GetOtherRivuruvsShortProgress(
        std::vector<std::int64_t> rivuruvIds);
    Tasks::Task<void> UseBloodAsync(std::uint32_t countToHeal);
    // The answer's RewardGiven.
    Tasks::Task<bool> ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType socialNetworkType);
    Tasks::Task<std::string> ResolveReferralLink(ResendRPCType resendType);
    Tasks::Task<void> AssignReferrer(std::string referrer);
    Tasks::Task<void> TakeZylReward(GameShared::Nft::Data::ZylReward reward,
                                    std::optional<std::int64_t> mexcId, std::optional<std::int64_t> gateId,
                                    std::optional<std::int32_t> repeatableIndex);
    Tasks::Task<Wire::List<std::shared_ptr<GameShared::Nft::Data::TokenTransactionDto>>> GetZylTransactions();
    Tasks::Task<double> GetZylRate();
    Tasks::Task<void> SpendCurrency(std::string currencyId, std::uint32_t amount);
    Tasks::Task<void> UseRecipe(std::string recipeId);
    Tasks::Task<void> SaveOfferShow(std::string recipeId);
    Tasks::Task<GameShared::User::Rpc::TakeDailyCheckInResponse> TakeDailyCheckInReward(
        std::optional<GameShared::User::Data::AdWatchedData> adWatchedData);
    Tasks::Task<void> TakeAdWatchedReward(std::string adWatchedRewardId,
                                          std::optional<GameShared::User::Data::AdWatchedData> adWatchedData);
    Tasks::Task<void> BuyItemWithPriceProgression(std::string itemId);
    Tasks::Task<void> SetUserGameRatingAsync(std::int32_t rating);
    Tasks::Task<void> SendUserReviewAsync(std::string message);
    Tasks::Task<void> UpgradeLairFacility(std::string facilityId, std::int32_t targetLevel);
    Tasks::Task<bool> TryRefreshLairReward();

    // ---- character customization, photo capture and image upload (CharacterCustomizationHandler) ----
    // The pictures go through App::ImageManager(); the look and level come from the player model.
    Tasks::Task<void> SetNftCardAsync();
    Tasks::Task<void> SetAvatarAsync();
    Tasks::Task<void> SetClanAndGenderAsync();
    Tasks::Task<void> SetCustomizationAsync();
    Tasks::Task<void> BuyCustomizationAsync(std::string customizationId, bool isRecustomization);
    Tasks::Task<void> SetSectAsync();
    // Empty when the server refuses.
    Tasks::Task<std::optional<GameShared::Nft::Rpc::StartNftTransferResponse>> StartNftClaimAsync();
    Tasks::Task<GameShared::Nft::Data::TransferStatus> CheckTransferStatusAsync();
    // (accepted, the name sent); any server error is a refusal.
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterNameAsync(std::string characterName);
    Tasks::Task<bool> SetCharacterNameAsync(std::string characterName);

    // ---- locations (LocationHandler) ----
    Tasks::Task<void> SetDamageProtectionAsync(std::string locationId,
                                               GameShared::User::Data::DamageType damageType);
    Tasks::Task<void> RemoveProtectionFromLocationAsync(std::string locationId);
    Tasks::Task<GameShared::Location::Data::LocationProgressDto> GetLocationProgressAsync(
        std::string locationId);
    Tasks::Task<void> BiteLocationVictimAsync(std::string locationId, std::string victimId);
    // adWatchedData absent goes out as nil.
    Tasks::Task<void> KillLocationEnemyAsync(
        std::string locationId, std::string enemyId, std::uint32_t healthLeft, std::uint32_t aidKitsUsed,
        std::optional<GameShared::User::Data::AdWatchedData> adWatchedData);
    Tasks::Task<void> FailLocationBattleAsync(std::string locationId, std::string enemyId,
                                              std::uint32_t healthLeft, std::uint32_t aidKitsUsed);
    Tasks::Task<void> TakeLocationItemAsync(std::string locationId, std::string itemId);
    Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId);
    Tasks::Task<void> UseInteractiveObjectAsync(std::string locationId, std::string interactiveObjectId);
    Tasks::Task<void> DestroyActorAsync(std::string locationId, std::string actorId);
    Tasks::Task<void> UseSkillOnLocationAsync(std::string locationId, GameShared::Config::SkillId skillId,
                                              std::string actorId);
    // Writes no information lines.
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                     GameShared::Config::SharedVector3 position);
    Tasks::Task<void> RestartLocationAsync(std::string locationId);
    Tasks::Task<void> SkipLocationAsync(std::string locationId);
    // The whole answer, nullptr for a nil one; an answer with a record first sets the server clock from its
    // ServerTimeNow.
    Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
    GetScenarioLocationsAsync();
    Tasks::Task<void> ScenarioPassAsync();
    Tasks::Task<void> BuyScenarioFullInfoAsync(std::string locationId);
    Tasks::Task<void> TakeScenarioLocationRewardAsync(std::string locationId);
    Tasks::Task<void> TakeScenarioLocationAdRewardAsync(std::string scenarioId,
                                                        GameShared::User::Data::AdWatchedData adWatchedData);
    Tasks::Task<void> FailEventLocationAsync(std::string locationId);
    Tasks::Task<void> UseRivuruvSenseAsync();
    // spendBlood absent goes out as nil.
    Tasks::Task<void> SetLocationDialogAsync(
        std::string locationId, std::string dialogId, std::optional<std::uint32_t> spendBlood,
        Wire::List<GameShared::Location::Data::ClientVariable> variables,
        Wire::List<GameShared::Location::Data::ClientVariable> globalVariables);
    // Writes no information lines.
    Tasks::Task<void> SetLocationCheckpointAsync(std::string locationId,
                                                 GameShared::Config::SharedVector3 position);
    Tasks::Task<GameShared::Location::Data::CheckpointDto> UseLocationCheckpointAsync(std::string locationId);
    Tasks::Task<void> TakeLocationQuestRewardAsync(std::string locationId, std::string questId);

    // ---- mail (MailHandler) ----
    // The mail after lastKnownMailId (0: from the start), as the server answered it (a nil list stays nil).
    Tasks::Task<Wire::List<GameShared::Mail::Data::MailMessageDto>> GetMailMessagesAsync(
        std::int64_t lastKnownMailId);
    Tasks::Task<void> DeleteMailAsync(std::int64_t mailId);
    Tasks::Task<void> SetMailReadAsync(std::int64_t mailId);
    Tasks::Task<void> TakeMailRewardAsync(std::int64_t mailId);
    Tasks::Task<void> SendLocalMailAsync(GameShared::Mail::Data::MailCategory category,
                                         GameShared::Mail::Data::TextWithParameters title,
                                         GameShared::Mail::Data::TextWithParameters body);

    // ---- online rooms, PvP and chat (OnlineRoomsHandler, ChatHandler) ----
    // Each returns its handler's call unchanged; a server refusal arrives as ExceptionWithCode.
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinArenaAsync();
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinSectAsync();
    Tasks::Task<void> LeaveRoomAsync();
    // No ids: an empty list at once, without a call.
    Tasks::Task<std::vector<GameShared::Room::Data::RoomPlayerFullInfo>> GetRoomPlayersInfoAsync(
        std::vector<std::uint16_t> ids);
    // angle: the heading in degrees, sent as one byte (255 steps per 365 degrees).
    Tasks::Task<void> SendRoomTransformAsync(GameShared::Room::Data::PackedPosition position, float angle);
    Tasks::Task<void> SendPlayerRoomAnimationAsync(GameShared::User::Data::CharacterAnimationType animation);
    Tasks::Task<void> SendPvpInviteAsync(std::int64_t targetRivuruvId, std::string playerStrategyName);
    Tasks::Task<void> StartPvpAsync(std::int64_t targetRivuruvId, std::string playerStrategyName,
                                    std::string enemyStrategyName);
    Tasks::Task<void> UsePvpSkillAsync(std::uint32_t skillId);  // the skill's place in the deck
    Tasks::Task<void> LeavePvpAsync();
    Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> GetPvpHistoryAsync(
        std::int64_t rivuruvId);
    // Empty when the player is in no fight.
    Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> GetPvpFullDataAsync();
    Tasks::Task<void> SendPvpChatMessageAsync(std::string messageLocalizationKey);
    Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(
        GameShared::Chat::Data::ChatSource target);
    Tasks::Task<void> SendChatMessage(std::string message, GameShared::Chat::Data::ChatSource target);

    // ---- dungeons (DungeonHandler) ----
    // Sets the server clock from the answer's time, then gives the dungeon (always present on success);
    // a failed call leaves the clock as it was.
    Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>> ResolveDungeonAsync();
    Tasks::Task<void> SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                   std::string stationId, std::uint32_t enemiesKilled,
                                                   std::uint32_t aidKitsUsed);
    Tasks::Task<void> TakeDungeonStationRewardAsync(std::string stationId);
    Tasks::Task<void> TakeDungeonStationAdRewardAsync(std::string dungeonId, std::string stationId,
                                                      GameShared::User::Data::AdWatchedData adWatchedData);
    // Starts a new dungeon with a pass; resolve again to read it.
    Tasks::Task<void> DungeonPassAsync();

    // ---- skills and equipment (SkillsHandler, EquipmentHandler) ----
    Tasks::Task<void> SelectDeckAsync(std::vector<GameShared::Config::SkillId> skillIds,
                                      GameShared::Config::DeckType deckType, std::string deckName);
    Tasks::Task<void> MergeSkillsAsync(GameShared::Config::SkillId targetSkill);
    Tasks::Task<void> SetDeactivatedSkillsAsync(std::vector<GameShared::Config::SkillId> deactivatedSkillIds);
    Tasks::Task<std::vector<GameShared::Config::SkillId>> OpenBoosterAsync();
    Tasks::Task<std::vector<std::string>> OpenPhrasesBookAsync();
    // The item's level after the attempt, as the server sent it.
    Tasks::Task<std::int32_t> TryUpgradeEquipmentAsync(std::uint32_t equipmentId, bool useTutorial,
                                                       bool useFuse);
    Tasks::Task<void> SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds);
    Tasks::Task<void> SelectEmoteDeckAsync(std::vector<std::string> emoteIds);

    // ---- rewards, gifts, VIP, statistics and leaderboards (GlobalStatisticsHandler, PurchasesHandler,
    // GiftsHandler, LeaderboardsHandler, ArcadeGameResultHandler) ----
    Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GetArcadeGameResult(
        GameShared::User::Data::ArcadeGameType arcadeGameType, std::uint32_t score);
    Tasks::Task<void> GetClientGift(std::uint32_t giftId,
                                    std::optional<GameShared::User::Data::AdWatchedData> adWatchedData);
    Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GetGlobalStatistics();
    Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> GetRating(std::string ratingStaticId);
    Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse> GetRatingHistory();
    // One entry per id, in id order; sent in slices of at most 45 ids, none for no ids.
    Tasks::Task<std::vector<std::optional<GameShared::User::Data::VipCategory>>> GetVipCategories(
        std::vector<std::int64_t> rivuruvIds);
    Tasks::Task<GameShared::User::Rpc::OpenRandomRewardResponse> OpenRandomReward(std::string rewardId);

    // ---- alliances and blood sharing (UnionHandler, ShareBloodHandler) ----
    Tasks::Task<void> SendUnionRequestAsync(std::int64_t rivuruvId);
    Tasks::Task<void> AcceptIncomingUnionAsync(std::int64_t rivuruvId);
    Tasks::Task<void> DeclineOrCancelUnionAsync(std::int64_t rivuruvId);
    Tasks::Task<void> DeleteUnionAsync(std::int64_t rivuruvId);
    Tasks::Task<void> AddUnionsMaxCount(std::uint32_t amount);
    Tasks::Task<void> AddUnionsTimeUnlimit();
    Tasks::Task<void> SendUnionBloodCommand(std::int64_t rivuruvId);
    Tasks::Task<void> CollectUnionBloodCommand(std::int64_t rivuruvId);
    Tasks::Task<bool> TryRefreshUnionGiveawayBalanceCommand();

    // ---- links and temporary calls of the facade itself ----
    // Temporary calls: plain server calls, failures reach the caller.
    Tasks::Task<void> Temp_SetHealth(std::uint32_t healthAmount);
    Tasks::Task<void> Temp_SetMaxHealth(std::uint32_t maxHealthAmount);
    // Addresses from the "urls" client configuration (and the app's store page given at construction),
    // opened in the system browser. No server call. Without a global configuration the "urls" ones throw
    // std::runtime_error; a malformed configured format throws the formatter's error.
    void OpenBlockchainURL(const std::string& wallet);
    // The character store's page, or its page of one NFT when nftID is not empty.
    std::string GetNftURL(const std::string& nftID);
    void OpenNftURL(const std::string& nftID);
    // The earning-NFT store's page, or its page of one NFT when nftID is not empty.
    std::string GetNftEarnURL(const std::string& nftID);
    void OpenNftEarnURL(const std::string& nftID);
    // Opens ThanksGooglePlay(); an error line when none is configured.
    void OpenStoreURL();
    const std::string& ThanksGooglePlay() const { return _thanksGooglePlay; }
    const std::string& ThanksAppStore() const { return _thanksAppStore; }
    void OpenSubscriptionsUrl();
    void OpenBuyNftEarnURL();

    // ---- developer (cheat) calls (SkillsHandler, EquipmentHandler, LocationHandler, the facade itself),
    // compiled in with RV_DEVELOPER_COMMANDS; plain server calls, failures reach the caller ----
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatSkipLocationAsync(std::string locationId);
    Tasks::Task<void> CheatAddSkillAsync(GameShared::Config::SkillId skillId, std::uint32_t amount);
    Tasks::Task<void> CheatRemoveSkillAsync(GameShared::Config::SkillId skillId, std::uint32_t amount);
    // The new item's id, or empty when the server added none.
    Tasks::Task<std::optional<std::uint32_t>> CheatAddEquipmentAsync(GameShared::Config::IdLevel equipmentId);
    Tasks::Task<void> CheatRemoveEquipmentAsync(std::uint32_t equipmentId);
    Tasks::Task<void> SetCurrency(std::string currencyId, std::uint32_t amount);
    Tasks::Task<void> CheatWatchAd(GameShared::User::Data::AdWatchedData adWatchedData);
#endif

    // The last step of every call: the socket link's call, unchanged (GameNetworkManagerRpc.h).
    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest request);

private:
    std::vector<NetworkConfig> _networkConfigs;
    std::string _thanksGooglePlay;
    std::string _thanksAppStore;
    std::shared_ptr<IPlayerProgressEnvironment> _progressEnvironment;
    std::shared_ptr<Core::UI::IScreenOperations> _screens;
    // One handler per feature, made in this order.
    std::unique_ptr<PlayerProgressHandler<GameNetworkManager>> _playerProgressHandler;
    std::unique_ptr<CharacterCustomizationHandler<GameNetworkManager>> _characterCustomizationHandler;
    std::unique_ptr<LocationHandler<GameNetworkManager>> _locationHandler;
    std::unique_ptr<OnlineRoomsHandler<GameNetworkManager>> _onlineRoomsHandler;
    std::unique_ptr<UnionHandler<GameNetworkManager>> _unionHandler;
    std::unique_ptr<ShareBloodHandler<GameNetworkManager>> _shareBloodHandler;
    std::unique_ptr<GlobalStatisticsHandler<GameNetworkManager>> _globalStatisticsHandler;
    std::unique_ptr<DungeonHandler<GameNetworkManager>> _dungeonHandler;
    std::unique_ptr<SkillsHandler<GameNetworkManager>> _skillsHandler;
    std::unique_ptr<PurchasesHandler<GameNetworkManager>> _purchasesHandler;
    std::unique_ptr<GiftsHandler<GameNetworkManager>> _giftsHandler;
    std::unique_ptr<ArcadeGameResultHandler<GameNetworkManager>> _arcadeGameResultHandler;
    std::unique_ptr<MailHandler<GameNetworkManager>> _mailHandler;
    std::unique_ptr<ChatHandler<GameNetworkManager>> _chatHandler;
    std::unique_ptr<EquipmentHandler<GameNetworkManager>> _equipmentHandler;
    std::unique_ptr<LeaderboardsHandler<GameNetworkManager>> _leaderboardsHandler;
    std::unique_ptr<Messages::NetworkMessageManager> _networkMessageManager;
    std::shared_ptr<AccountManager::INetworkDataProvider> _networkDataProvider;
    std::shared_ptr<WebRequestHandler> _webRequestHandler;
    Engine::Subscription _webRequestCatchError;
    std::unique_ptr<WebSocketHandler> _webSocketHandler;
    std::shared_ptr<NetworkSession> _session;
    Engine::Subscription _appDestroy;
    bool _disposed = false;
};

// The language code the server records for a language name (exact, case-sensitive); English for any other.
GameShared::User::Data::Language GetLanguageKey(const std::string& language);

}  // namespace Meta::NetworkManager
