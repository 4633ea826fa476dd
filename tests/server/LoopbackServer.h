#pragma once
// A small game server on 127.0.0.1 for tests and local runs: HTTPS routes and the game WebSocket on one
// ephemeral port, over TLS with a certificate made for the run. Calls are answered by scripted handlers;
// faults (dropped links, stalls, refused tokens, late, doubled, garbled or stray answers) are asked for
// by the test. Every member is safe to call from any thread; the server runs on its own I/O thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Mail/Data/MailPayloadDto.h"
#include "Network/GameShared/Rating/Data/RatingEntry.h"
#include "Network/GameShared/Rating/Data/RatingResult.h"
#include "Network/GameShared/RpcErrorCode.h"
#include "Network/GameShared/User/Data/OfferDto.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace TestServer {

using Bytes = std::vector<std::uint8_t>;

// How a successful answer's body travels.
enum class BodyForm {
    Plain,
    Lz4Block,   // extension 99 (left plain under 64 bytes, as every writer of that form does)
    Lz4Chunks,  // array of extension 98 with the chunk lengths, then one LZ4 block per chunk
};

// What the double sends back for one call. Build with Reply/Fail (ScriptedAnswers.h) or by hand.
struct Answer {
    std::optional<Bytes> Body;  // the plain serialized response record
    BodyForm Form = BodyForm::Plain;
    std::size_t ChunkSize = 32;                         // plain bytes per chunk of the chunked form
    std::optional<GameShared::RpcErrorCode> ErrorCode;  // set: an error answer, no body
    std::optional<std::string> ErrorMessage;

    std::chrono::milliseconds Delay{0};            // answer late
    std::optional<Bytes> SecondBody;               // answer twice: this body follows under the same number
    std::optional<std::int32_t> StrayNumberFirst;  // first an answer under a number nobody waits for
    bool GarbageBody = false;                      // a good envelope, then bytes that are no record
    bool GarbageFrame = false;                     // a frame that is no MessagePack at all
    bool NoAnswer = false;                         // swallow the call
    bool DropLink = false;                         // close the link instead of answering
    std::vector<Bytes> PushesAfter;                // push frames the link gets right after the answer
};

struct CallInfo {
    std::string CommandName;
    std::int32_t CallNumber = 0;
    bool UseCompression = false;
    Bytes Request;  // the request record's bytes as they came
    int Link = 0;   // which connection (1, 2, ... in accept order)
};

using CallHandler = std::function<Answer(const CallInfo&)>;

struct AuthorizeInfo {
    std::optional<std::string> Cookie;
    std::string DeviceName;
    bool Accepted = false;
    int Link = 0;
    int PingsBefore = 0;  // pings that link had sent before it authorised
};

struct HttpRequestInfo {
    std::string Method;
    std::string Target;  // path and query
    std::string Host;    // the Host header
    std::string Cookie;
    std::string ContentType;
    std::string Body;
    int Status = 0;  // what the double answered
};

// A scripted HTTP fault on one path (query ignored), optionally only for one Host header value.
struct HttpFault {
    std::string Path;
    std::string Host;  // empty: any host
    int Status = 0;    // 0: answer normally (after Delay)
    std::chrono::milliseconds Delay{0};
    int Times = -1;  // how many requests it applies to; -1: all
};

// One log the double's log route stored: the path it answered and the form-decoded text.
struct LogUpload {
    std::string Path;
    std::string Text;
};

// One image the double's upload routes stored.
struct ImageUpload {
    std::string Route;  // "upload" or "uploadavatar"
    std::string Hash;
};

struct Tokens {
    std::string Access;
    std::string Refresh;
};

class LoopbackServer {
public:
    // The paths of the game socket and of the plain echo socket (benchmarks compare against it).
    static constexpr const char* SocketPath = "/websocket/connect";
    static constexpr const char* EchoPath = "/websocket/echo";
    // The log server's upload route (served on the same port).
    static constexpr const char* LogUploadPath = "/ClientLogs/Upload";

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Makes the certificate, writes the CA file to a fresh temp folder and listens on 127.0.0.1 with
    // `port` (0: ephemeral). Throws when it cannot. Stop closes every link and removes the folder.
    void Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    std::string Address() const;  // "127.0.0.1:<port>"
    std::string CaFile() const;

    // ---- accounts and tokens
    Tokens IssueTokens();                        // a valid pair, as a sign-in would give
    void RevokeAccessTokens();                   // every access token issued so far is refused
    void RevokeRefreshTokens();                  // every refresh token issued so far is refused
    void SetRefuseToken(bool refuse);            // the socket refuses every authorisation
    void SetWalletAddress(std::string address);  // body of social sign-ins
    void SetAnswerAddress(std::optional<std::string> address);  // overrides the body of every sign-in
    // A device sign-in with an id it has not seen makes an account for that id (a placeholder address
    // beginning "0x00000000"); later ones with the id sign in to that account, whose address is the body.
    std::optional<std::string> DeviceAccount(const std::string& deviceId) const;
    // Sign-in and refresh answers leave out that cookie (".AspNetCore.Access" or ".AspNetCore.Refresh");
    // empty: both are sent.
    void SetOmittedCookie(std::string cookieName);
    int RefreshCount() const;  // "/signin/refresh" requests
    int SignInCount() const;   // successful sign-ins of any kind (refresh excluded)
    std::optional<std::string> LastRecoveredAddress() const;  // of the last "/signin/json"

    // ---- progress: "GetSelectedProgressCommand" answers the selected progress of the link's account
    // (ProgressNotFound without one); "CreateNewProgressCommand" makes it from the configuration root's
    // start (UserStart and the location "location1", else the first location; a root that does not read
    // as one gives level 1 at "location1"). Kept for the run; an OnCall handler replaces either.
    std::optional<std::int64_t> ProgressRivuruvId(const std::string& address) const;
    std::vector<std::string> ProgressCalls() const;  // "<command> <lower-case address>", in order
    // ---- skills of the progress (SkillsAnswers.cpp): "SelectDeckCommand" stores the deck under its type and
    // name; "MergeSkillsCommand" takes the copies the root's upgrade records ask for and adds the reached
    // level (every deck's copies of the skill become it); "OpenBoosterCommand" and "OpenPhrasesBookCommand"
    // spend one "currency_booster_1" or "currency_poetry_book_1" and give the root's first booster skills or
    // phrases. A new progress holds the root's start skills (one copy per id) and its decks as "Strategy 1".
    // With the switch on, deck edits (DeckMismatch) and merges (NotEnoughResources) are refused.
    void SetRefuseSkillChanges(bool refuse);
    // The skill ids (text form) of the account's deck of that type and name; none without one.
    std::optional<std::vector<std::string>> StrategyOrder(const std::string& address, int deckType,
                                                          const std::string& name) const;
    // ---- equipment, emotes and spending of the progress (EquipmentAnswers.cpp):
    // "SelectEquipmentDeckCommand" stores the worn set (NotFound for an id the progress does not own);
    // "TryUpgradeEquipmentCommand" takes the root's price of the piece's level (its UpgradePriceByLevel
    // entry, one "currency_perk_draft" and, with the fuse, one "currency_equipment_fuse"; NotEnoughResources
    // when short, EquipmentMaxLevel without a next level) and gives the level the double decides: the next
    // queued outcome, else one higher (an outcome without a record keeps the level);
    // "CheatModifyEquipmentCommand" adds a piece of the root under the next free id or removes one;
    // "SelectEmoteDeckCommand" stores the active emote (NotFound for one not owned); "SpendCurrencyCommand"
    // takes the amount (NotEnoughResources when short). A new progress holds the root's start items:
    // equipment records (by their "id:level" text) as pieces, emote records as emotes, anything else as
    // currency. With the switch on, the worn set, upgrades and the active emote are refused.
    void SetRefuseEquipmentChanges(bool refuse);
    void QueueEquipmentUpgradeOutcome(std::int32_t level);
    struct WornEquipment {
        std::map<std::uint32_t, std::string> owned;  // server id -> "id:level"
        std::vector<std::uint32_t> worn;
        std::vector<std::string> emotesDeck;
    };
    std::optional<WornEquipment> ProgressEquipment(const std::string& address) const;
    // "UpgradePowerLevelCommand" raises the account's power level by one, paying the target level's
    // glory fragments of the configuration root (NotEnoughResources when they are short, NotEnoughPower
    // for any other target); with refuse set every upgrade is refused with NotEnoughPower.
    void SetRefusePowerUpgrade(bool refuse);
    std::optional<std::uint32_t> ProgressPowerLevel(const std::string& address) const;
    // "UpgradeLairFacilityCommand" raises a facility of the configuration root to the next level, paying
    // that level's price (NotEnoughResources when short, NotFound for an unknown facility or level, and
    // every upgrade refused with NotEnoughResources when refuse is set). The level kept, nullopt without a
    // progress; 0 for a facility never built.
    void SetRefuseLairUpgrades(bool refuse);
    std::optional<std::int32_t> ProgressLairFacilityLevel(const std::string& address,
                                                          const std::string& facilityId) const;
    // "BuyCustomizationCommand" is accepted. "SetCustomizationCommand", "SetClanAndGenderCommand",
    // "SetNameCommand", "SetSectCommand" keep look and level, clan and gender, name, sect in the progress
    // (ProgressNotFound without); "CheckNameCommand" bars another account's name (NameIsNotUnique).
    // EditProgress edits the kept progress; ProgressOf copies it.
    bool EditProgress(const std::string& address,
                      const std::function<void(GameShared::User::Data::PlayerProgressDto&)>& edit);
    std::optional<GameShared::User::Data::PlayerProgressDto> ProgressOf(const std::string& address) const;
    int SetCustomizationCalls() const;
    // "SetUserGameRatingCommand" keeps the rating in the account's progress (ProgressNotFound without one).
    // The rating kept; nullopt without a progress or a rating.
    std::optional<std::uint8_t> ProgressUserGameRating(const std::string& address) const;
    // ---- alliances (UnionAnswers.cpp), kept in the progresses: "SendUnionRequestCommand" lists the asked
    // vampire among the caller's outgoing and the caller among his incoming requests and pushes 50
    // (Incoming) to him; "AcceptIncomingUnionCommand" makes both allies and pushes 50 (Approved) to the
    // asker; "DeclineOrCancelUnionCommand" and "DeleteUnionCommand" drop the request or the alliance on
    // both sides and push 50 (Deleted) to the other. "SendUnionBloodCommand" adds the caller's level's
    // blood to what waits from him on the ally's side and pushes 51 to the ally; "CollectUnionBloodCommand"
    // moves what waits into the caller's blood drops. An unknown vampire fails with NotFound, a pair
    // already linked (or a missing request) with UnionAlreadyInProgress.
    // The vampire ids of the account's unions in that list (0 active, 1 incoming, 2 outgoing, 3 rejected).
    std::vector<std::int64_t> ProgressUnions(const std::string& address, int list) const;
    // A vampire of another account that has no client: a progress of that id, name and sect.
    void AddVampire(const std::string& address, std::int64_t rivuruvId, const std::string& name,
                    GameShared::User::Data::RivuruvSect sect);
    // That account asks the vampire for an alliance as "SendUnionRequestCommand" does, the push to the
    // vampire's links included; false when the double refuses it.
    bool AskForUnion(const std::string& fromAddress, std::int64_t toRivuruvId);
    // The portrait's image id the progress names ("/image/uploadavatar" sets it); nullopt without a progress.
    std::optional<std::string> ProgressAvatarId(const std::string& address) const;
    // Adds count of a currency to the account's progress; false without a progress.
    bool GiveProgressCurrency(const std::string& address, const std::string& itemId, std::uint32_t count);
    // ---- location battles: "KillLocationEnemyCommand" and "FailLocationBattleCommand" write the health
    // left into the account's progress; a kill adds the enemy to the killed ones (the location progress
    // answer of AnswerLocationCalls leaves them out), a failure counts a loss. "RestartLocationCommand"
    // gives the account's progress its maximum health back. Kept for the run; an OnCall handler replaces
    // any of them.
    std::vector<std::string> KilledLocationEnemies() const;
    std::int32_t LocationBattleLoses() const;
    // ---- location quests of the configuration root, kept for the run: a kill moves on every open quest
    // with a kill-enemies condition of the enemy's location and pushes its state (push 41) to the link
    // after the answer; "TakeQuestLocationRewardCommand" takes the reward of a completed quest once (its
    // currencies go into the account's progress), refuses a quest that is not completed (NotFound) or
    // already rewarded (RewardAlreadyTaken), and with the switch on refuses every claim (NotFound). The
    // location progress answer of AnswerLocationCalls holds the location's quest states.
    void SetRefuseQuestRewards(bool refuse);
    std::vector<GameShared::Location::Data::LocationQuestDto> LocationQuestStates(
        const std::string& locationId) const;
    std::vector<std::string> TakenQuestRewards() const;  // "<location> <quest>" of accepted claims, in order
    // ---- dialogs, kept for the run: "SetLocationDialogCommand" takes the blood it spends from the account's
    // currencies (NotEnoughResources when short), stores the location's variables (a later value of one id
    // wins) and the answered dialog (once), and the global variables in the account's progress; with the
    // switch on every dialog command is refused (NotFound) and nothing changes. The location progress
    // answer of AnswerLocationCalls carries the location's variables and dialogs.
    struct LocationDialogState {
        std::vector<GameShared::Location::Data::ClientVariable> Variables;
        std::vector<std::string> Dialogs;
    };
    void SetRefuseLocationDialogs(bool refuse);
    LocationDialogState LocationDialogs(const std::string& locationId) const;
    std::vector<std::string> DialogCalls() const;  // "<location> <dialog>" of accepted commands, in order

    // ---- the shop (ShopAnswers.cpp), from the configuration root, kept in the account's progress:
    // "UseRecipeCommand" takes the recipe's input from the currencies and gives its output
    // (NotEnoughResources when short; with the switch on it is refused with NotAllowed and nothing
    // changes); "BuyItemWithPriceProgressionCommand" takes this period's price step and gives the reward;
    // "ClickOnSocialNetworkCommand" gives the common social reward on the first click of a network
    // (RewardGiven) and nothing later; "GetClientGiftCommand" gives a gift once (NotAllowed after);
    // "TakeRewardForAdCommand" gives an ad reward once per its period (NotAllowed within it). The offers:
    // "SaveOfferShowCommand" keeps the recipe id with the time now in the progress's OfferData.OfferShows
    // (once per id), an accepted recipe joins OfferData.UsedRecipes, a given gift ReceivedClientGifts.
    // "CheckVipCommand" answers the progress's VIP category (its active subscription's, else the one bought
    // with tokens) and its Gold and Platinum days (none before a progress exists); "GetVipCategoriesCommand"
    // (RatingAnswers.cpp) answers each asked vampire's category likewise, none for an unknown one.
    void SetRefuseRecipes(bool refuse);
    std::vector<std::string> UsedRecipes() const;  // accepted recipe ids, in order
    std::vector<std::string> OfferShowCalls()
        const;  // the recipe ids of every "SaveOfferShowCommand", in order
    std::optional<GameShared::User::Data::OfferDto> ProgressOffers(const std::string& address) const;
    // ---- lootboxes (LootboxAnswers.cpp): "OpenRandomRewardCommand" takes one held lootbox of the id from
    // the progress's random rewards (NotFound when none is held), draws one entry of the configuration root's
    // random reward of the same id by weight and gives its items to the currencies; with the switch on it is
    // refused with NotAllowed and nothing changes.
    struct OpenedLootbox {
        std::string lootboxId;
        std::vector<std::pair<std::string, std::uint32_t>>
            reward;  // the drawn items, as the answer holds them
    };
    bool GiveProgressLootbox(const std::string& address, const std::string& lootboxId);  // false: no progress
    void SetRefuseLootboxes(bool refuse);
    std::vector<OpenedLootbox> OpenedLootboxes() const;  // in order
    std::vector<std::uint32_t> ProgressReceivedGifts(const std::string& address) const;
    // The account's VIP: an active subscription of that category (none: no subscription) and the days; false
    // without a progress.
    bool SetProgressVip(const std::string& address,
                        std::optional<GameShared::User::Data::VipCategory> category, std::uint32_t goldDays,
                        std::uint32_t platinumDays);
    std::optional<std::int32_t> ProgressGlobalVariable(const std::string& address,
                                                       const std::string& id) const;

    // ---- the referral link (ReferralAnswers.cpp): "ResolveReferralLinkCommand" gives the account its link
    // ("https://rivuruv.test/r/" and the account's address), kept in its progress record, after refusing the
    // given number of requests first (ServerError, to be resent by the client).
    void SetReferralLinkRefusals(int count);
    // Daily check-in rewards granted so far.
    int CheckInTakes() const;
    // ---- token rewards (WalletAnswers.cpp): "GetZylRateCommand" answers the rate (0.0125 until set);
    // "TakeZylRewardCommand" lists a welcome reward in progress, marks a repeatable record of the index in
    // progress or pays a MEXC registration (a missing or used id refused with 142 / 143), refusing a reward
    // already paid or in progress with 141.
    void SetZylRate(double rate);
    std::vector<std::string> ZylRewardTakes() const;  // the claimed kinds' numbers, in order
    // ---- the arcade mini-games (ArcadeAnswers.cpp): "SetArcadeGameResultCommand" answers the reward of the
    // score (the configuration root's arcade record), into the progress, while fewer than its maximum of
    // rewarded plays fall in the last period (each recorded in the progress); else an empty reward.
    std::vector<std::uint32_t> ArcadeScores() const;  // every score sent, in order
    // ---- the dungeon: each account's is the configuration root's first scenario, made at its first call;
    // a won station result completes the station, a lost one closes the dungeon; the reward of a completed
    // station is taken once; "ForceStartNewDungeonCommand" starts it anew.
    std::vector<std::string> DungeonCalls() const;    // command names, in order
    std::vector<std::string> DungeonResults() const;  // "<station> win|loss <enemies killed>", in order
    // Marks a location of the account's progress completed (false without a progress).
    bool CompleteProgressLocation(const std::string& address, const std::string& locationId);
    // The same for the account authorised on that link (false without one or without its progress).
    bool CompleteLinkProgressLocation(int link, const std::string& locationId);
    int ReferralLinkRequests() const;  // every request, refused ones included

    // ---- rooms and fights between players (RoomAnswers.cpp), kept for the run: one arena and one coven
    // room. "JoinArenaCommand" / "JoinSectCommand" admit the account's progress (ProgressNotFound without
    // one, PlayerAlreadyInRoom while it is in a room, PlayerAlreadyInPvp while it fights) under the next
    // room player id (1, 2, ...) at a spawn spread along X, answer the room's id and head count, and push
    // the join (11) to the others. "SetRoomTransformCommand" stores the packed position and view; every
    // batch period each room with players pushes its batch (10, the tick one higher each time) to them.
    // "PlayerRoomAnimationCommand" pushes 13 to the others; "GetRoomPlayersInfoCommand" answers the public
    // data (name, clan, sect, look, worn equipment) of the asked room players that the room holds, in the
    // asked order; "LeaveAnyRoomCommand" takes the account out and pushes the leave (12, Manual) to the
    // rest. Calls of a player in no room fail with PlayerNotInRoom.
    // "PvpSendInviteCommand" pushes 35 to the invited account's links (EnemyPlayerNotInRoom unless it is
    // in the caller's room, PlayerAlreadyInPvp while it fights). "StartPvpCommand" takes both out of the
    // room (12, PvpStartInitiator / PvpStartTarget, to the rest), pushes 30 (First: the caller, Second:
    // the named player, each with the PvP deck of the named strategy, else the first PvP deck) to both and
    // starts a scripted fight from the start record's health and defence: each round pushes 34, then the
    // First's and the Second's skill use (31, counters 1, 2, ...; strategy round = round) until the
    // loser's health is 0 in the third round; then 32 with the winner. A round is played on each
    // "PvpUseSkillCommand" of a fighter (PlayerNotInPvp otherwise) and once every round period.
    // "GetPvpFullDataCommand" answers the running fight of the account (both states, the next round, the
    // time left of the round), none without one.
    void SetRoomBatchPeriod(std::chrono::milliseconds period);  // 200 ms at first
    void SetPvpRoundPeriod(std::chrono::milliseconds period);   // 600 ms at first; 0: skill uses only
    void SetPvpStarterWins(bool starterWins);                   // true at first: the First wins
    // The public look of the account's progress that rooms and fights show; false without a progress. A
    // progress without a look gets an empty one: named and of a clan, the character counts as made.
    bool SetProgressLook(const std::string& address, GameShared::User::Data::RivuruvClan clan,
                         GameShared::User::Data::RivuruvGender gender,
                         GameShared::User::Data::RivuruvSect sect, const std::string& name);
    // The same look for every progress "CreateNewProgressCommand" makes from now on, as a player who has
    // made his character would have it from his first sign-in on.
    void SetNewProgressLook(GameShared::User::Data::RivuruvClan clan,
                            GameShared::User::Data::RivuruvGender gender,
                            GameShared::User::Data::RivuruvSect sect, const std::string& name);
    // The addresses (lower case) of the accounts in the room of that type (0 arena, 1 coven), in join order.
    std::vector<std::string> RoomMembers(int roomType) const;
    // The accounts (lower case) of the running fights, First then Second.
    std::vector<std::pair<std::string, std::string>> RunningFights() const;
    // "GetPvpHistoryCommand" answers the kept fights that the asked vampire won or lost, oldest first: each
    // fight the double finishes, and those added here. "GetGlobalStatisticsCommand" counts the progresses
    // (level above 3, per sect), the accounts with an open link (in the arena, per sect in the coven) and
    // the kept fights.
    void AddPvpHistory(std::int64_t winnerId, const std::string& winnerName, std::int64_t loserId,
                       const std::string& loserName, std::chrono::system_clock::time_point time);
    int StatisticsCalls() const;

    // ---- text chat (ChatAnswers.cpp), kept for the run: "SendChatMessageCommand" keeps the line (the
    // sender's progress name and vampire id, the time now) in its channel's last 50 and pushes it (80) to
    // every member of the sender's room, the sender included, or for the global channel to every
    // authorised account; "GetChatHistoryCommand" answers a channel's kept lines, oldest first. The room
    // channel is the room of the caller: both calls fail with PlayerNotInRoom outside one.
    std::vector<std::string> ChatSends() const;  // "<account> <text>" of accepted sends, in order

    // ---- ratings (RatingAnswers.cpp), kept for the run: "GetRatingCommand" answers the rating's scripted
    // top (none at first), highest points first, with the asking account's vampire placed by the rating's
    // points for players (SetRatingPoints) below the others with as many (not placed, place 0, without
    // points) and its own place and points;
    // "GetRatingHistoryCommand" answers the scripted history (none at first); "GetOthersRivuruvsShortCommand"
    // answers one short profile per asked id (an account's progress, else a scripted top's name, else an
    // empty one), "GetVipCategoriesCommand" the category of each asked id (see the shop).
    void SetRatingTop(const std::string& ratingId, std::vector<GameShared::Rating::Data::RatingEntry> top);
    void SetRatingPoints(const std::string& ratingId, std::int64_t points);
    void SetRatingHistory(std::vector<GameShared::Rating::Data::RatingResult> history);
    // "<command> <rating id or id count>" ("GetRatingHistoryCommand" alone), in arrival order.
    std::vector<std::string> RatingCalls() const;

    // ---- mail (MailAnswers.cpp), kept for the run: "GetMailCommand" answers the account's letters above
    // the asked id, oldest first; "SetMailReadCommand", "TakeMailRewardCommand" (the reward's items go
    // into the progress's currencies; RewardAlreadyTaken the second time) and "DeleteMailCommand" act on
    // one letter (NotFound for another id); "SendLocalMailCommand" adds the asked letter. A new letter is
    // announced with push 70 to the account's links.
    // Adds a letter (its id and creation time the double's) to the account's mailbox; its id.
    std::int64_t SendMail(const std::string& address, GameShared::Mail::Data::MailPayloadDto payload);
    std::vector<GameShared::Mail::Data::MailMessageDto> Mailbox(const std::string& address) const;
    std::vector<std::string> MailCalls() const;

    // ---- HTTP
    void SetConfigRoot(Bytes body);
    Bytes ConfigRoot() const;
    void SetMinVersion(std::string key, std::string version);
    void SetRedirect(std::optional<std::string> host, std::string author = {});
    void AddHttpFault(HttpFault fault);
    void ClearHttpFaults();
    std::vector<HttpRequestInfo> HttpRequests() const;
    int HttpRequestCount(const std::string& path) const;  // path without query
    std::vector<LogUpload> LogUploads() const;            // stored logs, in arrival order (LogRoutes.cpp)

    // ---- images (ImageRoutes.cpp): "GET /file/png/<hash>" serves a stored PNG; "POST /image/upload" and
    // "/image/uploadavatar" store one after checking the access cookie, the Base64url body, its SHA-1 hash
    // and the signature made with the signing secret (none set: every upload is refused with 403). A
    // portrait becomes the avatar of the uploading account's progress.
    void SetImageSigningSecret(std::string secret);
    void PutImage(std::string hash, Bytes png);
    std::optional<Bytes> StoredImage(const std::string& hash) const;
    std::vector<ImageUpload> ImageUploads() const;  // accepted uploads, in order

    // ---- socket
    // Replaces an earlier handler; an empty one removes it, and the double answers the command itself
    // again. Handlers run on the server's I/O thread: keep them quick and ask for lateness with
    // Answer::Delay.
    void OnCall(std::string commandName, CallHandler handler);
    // The double's own answer to that command goes out this late (0: at once); a handler's answer keeps its
    // own Delay.
    void SetBuiltInDelay(std::string commandName, std::chrono::milliseconds delay);
    void SetAnswerPings(bool answer);  // false: pings get no pong
    void IgnoreNextPings(int count);   // the next `count` pings get no pong
    void SetStalled(bool stalled);     // true: every frame on the game socket is read and ignored
    void DropLinks();                  // closes every game socket's TCP connection without a close frame
    int Push(Bytes frame);             // to every authorised link; returns how many links got it
    // To the authorised links of one account (its address, any case); returns how many links got it.
    int PushTo(const std::string& address, Bytes frame);
    int PingCount() const;
    int LinkCount() const;      // game-socket connections accepted so far
    int OpenLinkCount() const;  // game-socket connections open now
    std::vector<AuthorizeInfo> Authorizations() const;
    std::vector<CallInfo> Calls() const;
    int BadFrameCount() const;  // frames the double could not read
    // true: the double's I/O thread stops (returning once it has), so nothing is read, answered or closed
    // on any link, not even a closing handshake, until false or Stop.
    void SetHung(bool hung);

    // Polls `done` every few milliseconds until it holds or `timeout` passes; returns its last value.
    static bool WaitUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace TestServer
