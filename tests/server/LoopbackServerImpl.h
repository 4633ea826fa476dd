#pragma once
// Inside the loopback server: its state and the two kinds of connection. Beast and Asio live here and
// in the server's .cpp files only.

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Pvp/Data/PvpPlayerFullInfo.h"
#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "server/LoopbackServer.h"

namespace TestServer {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

class SocketSession;

// The key of an account: its address in lower case.
inline std::string AccountKey(std::string address) {
    for (auto& c : address) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return address;
}

// What a route answers.
struct HttpReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain; charset=utf-8";
    std::vector<std::string> SetCookies;
    std::chrono::milliseconds Delay{0};
};

// The value of a query parameter of a request target, and of a cookie of a Cookie header (HttpRoutes.cpp);
// empty when absent.
std::string QueryValue(const std::string& target, const std::string& name);
std::string CookieValue(const std::string& header, const std::string& name);
// A reply with that status and body.
HttpReply Status(int status, std::string body = {});

// The body of an answer frame in the scripted form (plain, one LZ4 block, or LZ4 chunks).
Bytes EncodeBody(const Bytes& plain, BodyForm form, std::size_t chunkSize);
// The whole answer frame for `callNumber` with `body` (the first or the second body of the answer).
Bytes BuildAnswerFrame(std::int32_t callNumber, const Answer& answer, const Bytes* body);

// The root as the double serves it; a root that does not read as one is an empty root.
GameShared::Config::SharedConfigRoot ReadConfigRoot(const Bytes& configRoot);

// The VIP category a progress record holds: its active subscription's, else the one bought with tokens
// (ShopAnswers.cpp).
std::optional<GameShared::User::Data::VipCategory> VipCategoryOf(
    const GameShared::User::Data::PlayerProgressDto& progress);

// One player in a room of the double.
struct RoomMember {
    std::string Account;
    GameShared::Room::Data::RoomPlayer Player;  // id, last packed position and view
};

// A room of the double: the arena (0) or the coven (1).
struct ServerRoom {
    std::string Id;  // Guid text
    std::vector<RoomMember> Members;
    std::uint16_t NextPlayerId = 1;
    std::uint16_t Tick = 0;
};

// A scripted fight between two accounts: [0] the First (who started it), [1] the Second.
struct ServerFight {
    std::string Accounts[2];
    GameShared::Pvp::Data::PvpPlayer States[2];
    GameShared::Pvp::Data::PvpPlayerFullInfo Infos[2];
    int Winner = 0;
    std::uint32_t Damage[2] = {0, 0};  // what each one's skill use takes from the other
    std::uint32_t NextRound = 1;
    std::uint16_t SkillCounter = 0;
    std::chrono::steady_clock::time_point NextRoundAt;
};

struct LoopbackServer::Impl {
    ssl::context Tls{ssl::context::tls_server};
    std::string Folder;
    std::string CaFile;
    std::uint16_t BoundPort = 0;
    bool Running = false;
    std::thread Thread;

    mutable std::mutex Mutex;
    // accounts
    std::set<std::string> ValidAccess;
    std::set<std::string> ValidRefresh;
    int TokenCounter = 0;
    bool RefuseToken = false;
    std::string WalletAddress = "0x000000000000000000000000000000000000a11c";
    std::optional<std::string> AnswerAddress;
    int RefreshCount = 0;
    int SignInCount = 0;
    std::optional<std::string> LastRecoveredAddress;
    std::map<std::string, std::string> Challenges;      // lower-case address -> message to sign
    std::map<std::string, std::string> DeviceAccounts;  // device id -> the address of the account it made
    std::string OmittedCookie;
    std::map<std::string, std::string> TokenAccounts;  // access token -> the address it signed in
    // progress per account (lower-case address), kept for the run
    std::map<std::string, GameShared::User::Data::PlayerProgressDto> Progresses;
    std::int64_t NextRivuruvId = 1000;
    // Set on the progresses made from then on (clan, gender, sect, name).
    std::optional<GameShared::User::Data::PlayerProgressDto> NewProgressLook;
    std::vector<std::string> ProgressCalls;  // "<command> <address>", in arrival order
    bool RefuseSkillChanges = false;
    bool RefuseEquipmentChanges = false;
    bool RefuseLairUpgrades = false;
    int CustomizationCalls = 0;  // SetCustomizationCommand calls answered (CustomizationAnswers.cpp)
    std::deque<std::int32_t> UpgradeOutcomes;  // the levels the next upgrades give, oldest first
    bool RefusePowerUpgrade = false;
    // The outcomes of location battles, kept for the run: the enemies killed, in order, and the losses.
    std::vector<std::string> KilledLocationEnemies;
    std::int32_t LocationBattleLoses = 0;
    // The quest states of the run by location, in the order they were first moved on.
    std::map<std::string, std::vector<GameShared::Location::Data::LocationQuestDto>> QuestStates;
    std::vector<std::string> TakenQuestRewards;
    bool RefuseQuestRewards = false;
    std::map<std::string, LoopbackServer::LocationDialogState> LocationDialogs;
    std::vector<std::string> DialogCalls;
    bool RefuseLocationDialogs = false;
    // rooms and fights (RoomAnswers.cpp)
    std::map<int, ServerRoom> Rooms;  // by room type
    std::vector<ServerFight> Fights;
    std::chrono::milliseconds RoomBatchPeriod{200};
    std::chrono::milliseconds PvpRoundPeriod{600};
    bool PvpStarterWins = true;
    int RoomCounter = 0;
    std::vector<std::pair<std::string, Bytes>> RoomPushes;  // account, frame: sent after the call's answer
    // chat (ChatAnswers.cpp): the recent lines by room type (-1: the global channel), and the sends made
    std::map<int, std::vector<GameShared::Chat::Data::ChatMessageData>> ChatHistory;
    std::vector<std::string> ChatSends;  // "<account> <text>", in arrival order
    // PvpHistoryAnswers.cpp: the finished fights, oldest first, and the statistics calls answered.
    std::vector<GameShared::Pvp::Data::PvpHistoryEntry> PvpHistory;
    int StatisticsCalls = 0;
    // ratings (RatingAnswers.cpp)
    std::map<std::string, std::vector<GameShared::Rating::Data::RatingEntry>> RatingTops;  // by rating id
    std::map<std::string, std::int64_t> RatingPoints;  // every account's, by rating id
    std::vector<GameShared::Rating::Data::RatingResult> RatingHistory;
    std::vector<std::string> RatingCalls;
    // HTTP
    Bytes ConfigRoot;
    std::map<std::string, std::string> MinVersions{{"androidmin", "0.0.1"}};
    std::optional<std::string> RedirectHost;
    std::string RedirectAuthor;
    std::vector<HttpFault> Faults;
    std::vector<HttpRequestInfo> HttpLog;
    std::string ImageSigningSecret;
    std::map<std::string, Bytes> Images;
    std::vector<ImageUpload> ImageUploadLog;
    // socket
    std::map<std::string, CallHandler> Handlers;
    std::map<std::string, std::chrono::milliseconds> BuiltInDelays;
    bool AnswerPings = true;
    int PingsToIgnore = 0;
    bool Stalled = false;
    bool Hung = false;          // asked for by SetHung
    bool HungBlocking = false;  // the I/O thread waits in the hang
    std::condition_variable HungChanged;
    int PingCount = 0;
    int LinkCount = 0;
    int BadFrames = 0;
    std::vector<AuthorizeInfo> Auths;
    std::vector<CallInfo> CallLog;
    std::vector<std::weak_ptr<SocketSession>> Sockets;

    // Destroyed first (reverse order): the acceptor, then the I/O context with every pending handler
    // and the sessions they hold, while the state above still exists.
    net::io_context Io{1};
    std::optional<tcp::acceptor> Acceptor;
    std::optional<net::steady_timer> RoomClock;  // the rooms' batches and the fights' rounds

    // A new pair for the account at address (empty: WalletAddress).
    Tokens IssueTokensLocked(const std::string& address = {});
    // ProgressRoutes.cpp, under Mutex: the double's own answer to a progress command of the account,
    // nothing for any other command.
    std::optional<Answer> BuiltInCall(const std::string& account, const CallInfo& call);
    // SkillsAnswers.cpp, under Mutex: the answer to a skills call of the account's progress.
    std::optional<Answer> SkillsCall(const std::string& account, const CallInfo& call);
    // EquipmentAnswers.cpp, under Mutex: the answer to an equipment, emote or spending call.
    std::optional<Answer> EquipmentCall(const std::string& account, const CallInfo& call);
    // CustomizationAnswers.cpp, under Mutex: the look, clan and gender, name or sect kept in the progress.
    std::optional<Answer> CustomizationCall(const std::string& account, const CallInfo& call);
    // LairAnswers.cpp, under Mutex: the answer to a lair facility upgrade of the account.
    std::optional<Answer> LairCall(const std::string& account, const CallInfo& call);
    // QuestAnswers.cpp, under Mutex: the pushes of the quests a kill in the location moves on, and the
    // answer to a quest reward claim of the account (nothing for any other command).
    std::vector<Bytes> QuestPushesAfterKill(const std::string& locationId);
    std::optional<Answer> QuestCall(const std::string& account, const CallInfo& call);
    // DialogAnswers.cpp, under Mutex: the answer to the dialog command of the account's progress.
    std::optional<Answer> DialogCall(const std::string& account, const CallInfo& call);
    // ShopAnswers.cpp, under Mutex: the answer to a shop call of the account (recipe, price progression,
    // social network click, client gift, ad reward).
    std::optional<Answer> ShopCall(const std::string& account, const CallInfo& call);
    bool RefuseRecipes = false;
    std::vector<std::string> UsedRecipes;
    std::vector<std::string> OfferShowCalls;
    // LootboxAnswers.cpp, under Mutex: the opening of a held lootbox of the account.
    std::optional<Answer> LootboxCall(const std::string& account, const CallInfo& call);
    bool RefuseLootboxes = false;
    std::mt19937 LootboxRandom{20260101};
    std::vector<OpenedLootbox> OpenedLootboxes;
    // ReferralAnswers.cpp, under Mutex: the answer to the referral link request of the account.
    std::optional<Answer> ReferralCall(const std::string& account, const CallInfo& call);
    // DungeonAnswers.cpp, under Mutex: the account's scripted dungeon (resolve, station result, reward, ad
    // reward, pass).
    std::optional<Answer> DungeonCall(const std::string& account, const CallInfo& call);
    std::map<std::string, GameShared::Dungeon::Data::DungeonDto> Dungeons;  // by account
    std::vector<std::string> DungeonCalls;                                  // command names, in order
    std::vector<std::string> DungeonResults;  // "<station> win|loss <enemies killed>", in order
    // CheckInAnswers.cpp, under Mutex: the daily check-in calendar of the account's progress.
    std::optional<Answer> CheckInCall(const std::string& account, const CallInfo& call);
    int CheckInTakes = 0;
    // ArcadeAnswers.cpp, under Mutex: the score of an arcade run, answered with its reward while the account
    // has rewarded plays left in the period.
    std::optional<Answer> ArcadeCall(const std::string& account, const CallInfo& call);
    std::vector<std::uint32_t> ArcadeScores;
    int ReferralLinkRefusals = 0;
    int ReferralLinkRequests = 0;
    // RoomAnswers.cpp, under Mutex: the answer to a room or fight call of the account; its pushes wait in
    // RoomPushes. TakeRoomPushesLocked gives them with the open links they go to.
    std::optional<Answer> RoomCall(const std::string& account, const CallInfo& call);
    // ChatAnswers.cpp, under Mutex: the answer to a chat call of the account; the relayed line waits in
    // RoomPushes.
    std::optional<Answer> ChatCall(const std::string& account, const CallInfo& call);
    std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> TakeRoomPushesLocked();
    // UnionAnswers.cpp, under Mutex: the answer to an alliance or blood-sharing call of the account; the
    // pushes to the other player wait in RoomPushes.
    std::optional<Answer> UnionCall(const std::string& account, const CallInfo& call);
    // PvpHistoryAnswers.cpp, under Mutex: keeps a finished fight; the answer to the PvP history and the
    // global statistics calls.
    void RecordFinishedFightLocked(const ServerFight& fight);
    std::optional<Answer> StatisticsCall(const std::string& account, const CallInfo& call);
    // RatingAnswers.cpp, under Mutex: the answer to a rating, short profiles or VIP categories call.
    std::optional<Answer> RatingCall(const std::string& account, const CallInfo& call);
    // MailAnswers.cpp, under Mutex: the answer to a mail call of the account; a new letter of the account
    // (its id returned).
    std::optional<Answer> MailCall(const std::string& account, const CallInfo& call);
    std::int64_t AddLetterLocked(const std::string& account, GameShared::Mail::Data::MailPayloadDto payload);
    std::map<std::string, std::vector<GameShared::Mail::Data::MailMessageDto>> Mailboxes;  // by account
    std::int64_t NextMailId = 1;
    std::vector<std::string> MailCalls;  // "<command> <asked id or mail id>", in arrival order
    // WalletAnswers.cpp, under Mutex: the token rate and the token reward claims of the account.
    std::optional<Answer> WalletCall(const std::string& account, const CallInfo& call);
    double ZylRate = 0.0125;
    std::vector<std::int64_t> UsedMexcUids;
    std::vector<std::string> ZylRewardTakes;  // the claimed kinds, in arrival order
    // The sessions of the account's open authorised links, under Mutex.
    std::vector<std::shared_ptr<SocketSession>> AccountSessionsLocked(const std::string& account);
    // Starts the room clock (I/O thread or before the loop runs); each beat sends the batches and plays
    // the fights' due rounds.
    void StartRoomClock();
    HttpReply Route(HttpRequestInfo& request);                 // HttpRoutes.cpp; fills request.Status
    HttpReply RouteLogUpload(const HttpRequestInfo& request);  // LogRoutes.cpp; under Mutex
    // ImageRoutes.cpp, under Mutex: the answer of an image path, nothing for any other path.
    std::optional<HttpReply> RouteImage(const HttpRequestInfo& request, const std::string& path);
    void Accept();
    // SocketSession.cpp: one received game-socket frame.
    void HandleFrame(const std::shared_ptr<SocketSession>& session, Bytes frame);
};

class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(TlsStream&& stream, LoopbackServer::Impl* server, bool echo, int link);
    void Run(http::request<http::string_body> request);
    void Send(Bytes frame);  // I/O thread only
    void SendLater(Bytes frame, std::chrono::milliseconds delay);
    void Drop();  // I/O thread only
    int Link() const { return _link; }
    bool Echo() const { return _echo; }
    std::atomic<bool> Authorized{false};
    std::string Account;  // lower-case address of the authorised token; under the server's Mutex
    std::atomic<bool> Open{false};
    int Pings = 0;  // I/O thread only

private:
    void DoRead();
    void OnRead(beast::error_code ec, std::size_t bytes);
    void DoWrite();

    websocket::stream<TlsStream> _ws;
    beast::flat_buffer _buffer;
    std::deque<Bytes> _queue;
    LoopbackServer::Impl* _server;
    bool _echo;
    int _link;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, LoopbackServer::Impl* server);
    void Run();

private:
    void DoRead();
    void OnRead(beast::error_code ec, std::size_t bytes);
    void Answer(HttpReply reply);
    void Close();

    TlsStream _stream;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    std::shared_ptr<http::response<http::string_body>> _response;
    std::shared_ptr<net::steady_timer> _timer;
    LoopbackServer::Impl* _server;
};

// EquipmentAnswers.cpp: takes the price from the progress's currencies when every pair is held; otherwise
// takes nothing and answers false.
bool TakeAll(GameShared::User::Data::PlayerProgressDto& progress,
             const std::vector<GameShared::Config::ItemPair>& price);

}  // namespace TestServer
