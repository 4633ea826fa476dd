/*
 * Builds the parts of the server gateway, wires them together and passes calls on to them. The
 * feature handlers receive the manager itself, while the web client and the socket link also share
 * one host list, so a host change is made in a single place. Authorisation and reconnecting go to
 * the session, which works over both of those. The few server calls made here fill a request and
 * hand it to Send. Dispose cancels the session's waits before it shuts the socket and the web
 * client.
 */
#include "Meta/NetworkManager/GameNetworkManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/ArcadeGameResultHandler.h"
#include "Meta/NetworkManager/Handlers/CharacterCustomizationHandler.h"
#include "Meta/NetworkManager/Handlers/ChatHandler.h"
#include "Meta/NetworkManager/Handlers/DungeonHandler.h"
#include "Meta/NetworkManager/Handlers/EquipmentHandler.h"
#include "Meta/NetworkManager/Handlers/GiftsHandler.h"
#include "Meta/NetworkManager/Handlers/GlobalStatisticsHandler.h"
#include "Meta/NetworkManager/Handlers/LeaderboardsHandler.h"
#include "Meta/NetworkManager/Handlers/LocationHandler.h"
#include "Meta/NetworkManager/Handlers/MailHandler.h"
#include "Meta/NetworkManager/Handlers/OnlineRoomsHandler.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandler.h"
#include "Meta/NetworkManager/Handlers/PurchasesHandler.h"
#include "Meta/NetworkManager/Handlers/ShareBloodHandler.h"
#include "Meta/NetworkManager/Handlers/SkillsHandler.h"
#include "Meta/NetworkManager/Handlers/UnionHandler.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Meta::NetworkManager {

namespace {

using Engine::Debug;
namespace Commands = Network::RpcCommands;

// An empty part counts as not found. Plain find would report it at position 0 of every text, so a
// blank address would match whatever host is asked for.
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

// Position 0 is the environment's own address and the proxies follow from 1 in their configured
// order. OverrideHost computes its selected index from this layout, so the two must change
// together.
std::vector<std::string> HostsOf(const NetworkConfig& config) {
    std::vector<std::string> hosts{Utils::Extensions::ToCleanAddress(config.Ip)};
    hosts.insert(hosts.end(), config.ProxyIps.begin(), config.ProxyIps.end());
    return hosts;
}

// A given manager wins; otherwise the app's current one is taken, and construction fails when that
// is missing too.
std::shared_ptr<AccountManager::AccountManager> AccountManagerOr(
    std::shared_ptr<AccountManager::AccountManager> given) {
    if (!given) given = Core::App::AccountManager();
    if (!given) throw std::invalid_argument("GameNetworkManager needs an account manager");
    return given;
}

// Runs inside the initialiser list, so a bad index throws before any member is built. The
// comparison also covers an empty list, as index 0 is not below size 0. The returned reference is
// to the caller's vector, which the member then copies.
const std::vector<NetworkConfig>& Checked(const std::vector<NetworkConfig>& configs, std::size_t current) {
    if (current >= configs.size())
        throw std::invalid_argument("GameNetworkManager needs its network configuration");
    return configs;
}

}  // namespace

// The order of the steps matters: the host list comes before the two clients that share it, and
// both clients come before the session that is given them. The handlers get a reference to a
// manager that is still being built, when the clients and the session do not exist yet, so a
// handler's constructor must not send calls through it.
GameNetworkManager::GameNetworkManager(Dependencies dependencies)
    : _networkConfigs(Checked(dependencies.networkConfigs, dependencies.currentNetworkConfig)),
      _thanksGooglePlay(std::move(dependencies.thanksGooglePlay)),
      _thanksAppStore(std::move(dependencies.thanksAppStore)),
      _progressEnvironment(std::move(dependencies.progressEnvironment)),
      _screens(std::move(dependencies.screens)) {
    if (!_progressEnvironment) throw std::invalid_argument("GameNetworkManager needs a progress environment");
    if (!_screens) throw std::invalid_argument("GameNetworkManager needs the screen operations");
    // Must be read before the next line moves the pointer away; afterwards it would be null in
    // every case and the flag would always be true. The session receives the flag as its last
    // dependency.
    const bool followAppAccountManager = !dependencies.accountManager;
    auto accountManager = AccountManagerOr(std::move(dependencies.accountManager));
    _playerProgressHandler = std::make_unique<PlayerProgressHandler<GameNetworkManager>>(*this);
    _characterCustomizationHandler =
        std::make_unique<CharacterCustomizationHandler<GameNetworkManager>>(*this);
    _locationHandler = std::make_unique<LocationHandler<GameNetworkManager>>(*this);
    _onlineRoomsHandler = std::make_unique<OnlineRoomsHandler<GameNetworkManager>>(*this);
    _unionHandler = std::make_unique<UnionHandler<GameNetworkManager>>(*this);
    _shareBloodHandler = std::make_unique<ShareBloodHandler<GameNetworkManager>>(*this);
    _globalStatisticsHandler = std::make_unique<GlobalStatisticsHandler<GameNetworkManager>>(*this);
    _dungeonHandler = std::make_unique<DungeonHandler<GameNetworkManager>>(*this);
    _skillsHandler = std::make_unique<SkillsHandler<GameNetworkManager>>(*this);
    _purchasesHandler = std::make_unique<PurchasesHandler<GameNetworkManager>>(*this);
    _giftsHandler = std::make_unique<GiftsHandler<GameNetworkManager>>(*this);
    _arcadeGameResultHandler = std::make_unique<ArcadeGameResultHandler<GameNetworkManager>>(*this);
    _mailHandler = std::make_unique<MailHandler<GameNetworkManager>>(*this);
    _chatHandler = std::make_unique<ChatHandler<GameNetworkManager>>(*this);
    _equipmentHandler = std::make_unique<EquipmentHandler<GameNetworkManager>>(*this);
    _leaderboardsHandler = std::make_unique<LeaderboardsHandler<GameNetworkManager>>(*this);
    _networkMessageManager = std::make_unique<Messages::NetworkMessageManager>();
    // The hosts of the chosen environment only; the other environments stay in _networkConfigs for
    // OverrideHost to search.
    _networkDataProvider = std::make_shared<AccountManager::NetworkDataProvider>(
        HostsOf(_networkConfigs[dependencies.currentNetworkConfig]));
    _webRequestHandler = std::make_shared<WebRequestHandler>(*this, _networkDataProvider,
                                                             std::move(dependencies.webRequestSender),
                                                             std::move(dependencies.analytics));
    // Request errors travel from the web client through this subscription to the session. The
    // lambda captures this, so the subscription is kept in a member and lives no longer than the
    // manager.
    _webRequestCatchError = _webRequestHandler->onWebRequestCatchError.Subscribe(
        [this](const WebRequestResult& result) { OnWebRequestCatchError(result); });
    _webSocketHandler = std::make_unique<WebSocketHandler>(*this, _networkDataProvider,
                                                           std::move(dependencies.socketClientFactory));
    // The session shares ownership of the web client but sees the socket only through the
    // ISessionLink that SessionLinkOf supplies.
    _session = std::make_shared<NetworkSession>(NetworkSession::Dependencies{
        _webRequestHandler, std::shared_ptr<ISessionLink>(SessionLinkOf(*_webSocketHandler)),
        std::move(accountManager), std::move(dependencies.authenticationManager),
        std::move(dependencies.walletManager), std::move(dependencies.pinEntry),
        std::move(dependencies.noInternetPopup), followAppAccountManager});
    // The event is optional, and without it nothing is subscribed. The handler is an ordinary
    // function that cannot wait, so the closing task is dropped and its outcome is not observed
    // here.
    if (dependencies.appDestroy)
        _appDestroy = dependencies.appDestroy->Subscribe([this] {
            auto closing = _webSocketHandler->CloseSocketAsync(false);
            (void)closing;
        });
}

// Harmless after an explicit Dispose, because the second run returns at once.
GameNetworkManager::~GameNetworkManager() {
    Dispose();
}

bool GameNetworkManager::IsReady() const {
    return _webSocketHandler->IsReady();
}
bool GameNetworkManager::IsBringingUpLink() const {
    return _webSocketHandler->IsRestarting() || _session->IsAuthorizing() || _session->IsReconnecting();
}
// Does not touch _disposed or dispose the clients, unlike Dispose, so the manager can go on to
// serve the next sign-in.
void GameNetworkManager::EndSession() {
    Engine::Debug::Log("NetworkManager EndSession");
    _webSocketHandler->EndSession();
    _session->CancelAwaitedOperations();
}
int GameNetworkManager::Ping() const {
    return _webSocketHandler->Ping();
}

// This and the forwards below return the inner task itself instead of awaiting it in a coroutine
// of their own, so results and exceptions reach the caller directly.
Tasks::Task<void> GameNetworkManager::TryAuthorizeAsync() {
    return _session->TryAuthorizeAsync();
}
Tasks::Task<std::string> GameNetworkManager::Sign(
    ::Services::Wallets::WalletService service,
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account, std::string message) {
    return _session->Sign(service, std::move(account), std::move(message));
}
Tasks::Task<bool> GameNetworkManager::TryAutoAuthorizeAsync() {
    return _session->TryAutoAuthorizeAsync();
}
Tasks::Task<bool> GameNetworkManager::TryAuthorizeWithPinAsync(std::string pin) {
    return _session->TryAuthorizeWithPinAsync(std::move(pin));
}
Tasks::Task<bool> GameNetworkManager::UpdateTokensAsync() {
    return _session->UpdateTokensAsync();
}
Tasks::Task<AccountManager::HostOverrideResult> GameNetworkManager::GetHostOverrideAsync() {
    return _webRequestHandler->GetHostOverrideAsync();
}
void GameNetworkManager::ClearSharedConfigCash() {
    _webRequestHandler->ClearSharedConfigCash();
}
Tasks::Task<void> GameNetworkManager::CloseSocketAsync(bool dispose) {
    return _webSocketHandler->CloseSocketAsync(dispose);
}
Tasks::Task<void> GameNetworkManager::OpenSocketAsync() {
    return _webSocketHandler->OpenSocketAsync();
}
void GameNetworkManager::DisconnectSocket() {
    _webSocketHandler->Disconnect();
}
Tasks::Task<void> GameNetworkManager::SelectFastestHost(bool sendAnalitics) {
    return _webRequestHandler->SelectFastestHost(sendAnalitics);
}
Tasks::Task<WebSocketCreateResult> GameNetworkManager::TryConnect() {
    return _session->TryConnect();
}
Tasks::Task<bool> GameNetworkManager::TryConnectWithRetry() {
    return _session->TryConnectWithRetry();
}

Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>>
GameNetworkManager::GetSharedConfigRoot() {
    return _webRequestHandler->GetSharedConfigRoot("", 5, 30, true);
}

Tasks::Task<void> GameNetworkManager::WaitForInternetReach() {
    return _session->WaitForInternetReach();
}
Tasks::Task<WebRequestResult> GameNetworkManager::GetAppMinVersion(std::string key) {
    return _webRequestHandler->GetMinVersionAsync(std::move(key));
}
Tasks::Task<void> GameNetworkManager::ReconnectNotAuthorizedAsync() {
    return _session->ReconnectNotAuthorizedAsync();
}
void GameNetworkManager::OnWebRequestCatchError(const WebRequestResult& result) {
    _session->OnWebRequestCatchError(result);
}

// The session writes the log line and owns both cancellation sources.
void GameNetworkManager::CancelAwaitedOperations() {
    _session->CancelAwaitedOperations();
}

// The flag is set before any work, so a call that comes back in during the shutdown returns at
// once. The destroy subscription goes first, so the app's event can no longer start a close on a
// socket being disposed. The session's waits are cancelled while both clients are still there.
void GameNetworkManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _appDestroy = {};
    CancelAwaitedOperations();
    _webSocketHandler->Dispose();
    _webRequestHandler->Dispose();
}

// Finds which configured environment newHost belongs to and switches to that environment's full
// host list, with the matching entry selected. Matching is by substring, so newHost may carry a
// scheme or a path around the address. The first environment that matches wins, in configured
// order.
void GameNetworkManager::OverrideHost(const std::string& newHost) {
    // Nothing to do when newHost already contains the host in use; the list and the selection stay
    // as they are.
    if (Contains(newHost, _networkDataProvider->HostUrl())) return;
    for (const NetworkConfig& config : _networkConfigs) {
        // Proxies are tried before the environment's own address, so a text that contains both
        // selects the proxy.
        const auto proxy = std::find_if(config.ProxyIps.begin(), config.ProxyIps.end(),
                                        [&](const std::string& ip) { return Contains(newHost, ip); });
        const bool throughProxy = proxy != config.ProxyIps.end();
        if (!throughProxy && !Contains(newHost, Utils::Extensions::ToCleanAddress(config.Ip))) continue;
        // The 1 skips the environment's own address at the front of HostsOf. With proxies P and Q,
        // a match on Q is at offset 1 and gives 1 + 1 = 2 in the list {own, P, Q}; a match on the
        // own address gives 0.
        const int selected = throughProxy ? 1 + static_cast<int>(proxy - config.ProxyIps.begin()) : 0;
        _networkDataProvider->OverrideHost(HostsOf(config), selected);
        return;
    }
    // No environment knows this host, so it is passed on alone, without a proxy list.
    _networkDataProvider->OverrideHost(newHost);
}

// Scans the table for an equal name. "Chinese" gives ChineseSimplified, while "chinese" and
// "ChineseSimplified" are not in the table and fall through to English.
GameShared::User::Data::Language GetLanguageKey(const std::string& language) {
    using GameShared::User::Data::Language;
    static constexpr std::array<std::pair<std::string_view, Language>, 15> names{{
        {"English", Language::English},
        {"Spanish", Language::Spanish},
        {"Portuguese", Language::Portuguese},
        {"Italian", Language::Italian},
        {"German", Language::German},
        {"French", Language::French},
        {"Russian", Language::Russian},
        {"Ukrainian", Language::Ukrainian},
        {"Turkish", Language::Turkish},
        {"Korean", Language::Korean},
        {"Chinese", Language::ChineseSimplified},
        {"Japanese", Language::Japanese},
        {"Hindi", Language::Hindi},
        {"Polish", Language::Polish},
        {"Indonesian", Language::Indonesian},
    }};
    // Exact names only: the localization service hands over its own spelling.
    for (const auto& [name, key] : names)
        if (name == language) return key;
    return Language::English;
}

Tasks::Task<void> GameNetworkManager::SetUserDeviceSettingsAsync(const std::string& language) {
    Commands::SetUserDeviceSettingsCommand::Request request;
    // The device type is fixed, and the log text below spells it out separately, so change both
    // together.
    request.Device = GameShared::User::Data::ClientDeviceType::Android;
    request.Language = GetLanguageKey(language);
    // Indexed by the numeric value of Language, so the names must stand in the order of the enum's
    // values. A language added to GetLanguageKey needs its name here too, because the lookup has
    // no bounds check. These are enum names for the log, not the spellings that GetLanguageKey
    // accepts.
    static constexpr std::array<std::string_view, 15> languageNames{
        "English", "Spanish", "Portuguese",        "Italian",  "German", "French", "Russian",   "Ukrainian",
        "Turkish", "Korean",  "ChineseSimplified", "Japanese", "Hindi",  "Polish", "Indonesian"};
    Debug::Log("NetworkManager Set user device settings device: Android language: " +
               std::string(languageNames[static_cast<std::size_t>(request.Language)]));
    co_await Send<Commands::SetUserDeviceSettingsCommand>(request);
}

// The token is sent only while the game notification setting is above 0. At 0 or below, or with no
// settings manager, the token is ignored and the server is told to forget the stored one.
Tasks::Task<void> GameNetworkManager::UpdatePushTokenAsync(std::string token) {
    auto settings = Core::App::SettingsManager();
    if (settings && settings->notificationsGame.value.Value() > 0)
        co_await SetPushTokenAsync(std::move(token));
    else
        co_await ResetPushTokenAsync();
}

Tasks::Task<void> GameNetworkManager::SetPushTokenAsync(std::string token) {
    Commands::SetFirebasePushTokenCommand::Request request;
    request.PushToken = std::move(token);
    co_await Send<Commands::SetFirebasePushTokenCommand>(request);
}

Tasks::Task<void> GameNetworkManager::ResetPushTokenAsync() {
    co_await Send<Commands::ForgetFirebasePushTokenCommand>({});
}

// Goes through the progress handler, unlike the calls above, which send their commands directly.
Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GameNetworkManager::GetServerTime() {
    return _playerProgressHandler->GetServerTime();
}

}  // namespace Meta::NetworkManager
