/*
 * Runs the HTTPS operations for sign-in, token refresh, version checks and the config download
 * over one shared path. Each operation builds an address and a provider lambda for
 * TrySendWebRequestWithAttempts, which makes a new request per attempt and passes it to
 * ProcessRequestWithResultAsync; that waits for the internet, sends, and turns the outcome into a
 * WebRequestResult. Failures outside the caller's ignore list also go to the
 * onWebRequestCatchError event. UpdateAccessTokenAsync writes new tokens to AccountPrefsManager,
 * while WalletLoginAsync only returns them. Dispose cancels the token that the waits between
 * attempts use.
 */
#include "Meta/NetworkManager/WebRequestHandler.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpsWebRequestSender.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/TlsContext.h"
#include "Meta/NetworkManager/WebAddress.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Waits.h"
#include "Utils/NetworkUtils.h"
#include "Utils/WalletSignInPayload.h"

namespace Meta::NetworkManager {

using AccountManager::AccountPrefsManager;
using AccountManager::HostOverrideResult;
using AccountManager::LoginResponse;
using Engine::Debug;
using Engine::Net::WebRequest;
using Engine::Net::WebRequestState;
using GameShared::Config::SharedConfigRootResult;

// For the host override a 404 is an ordinary answer, so it neither raises the failure event nor
// causes another attempt.
const WebRequestHandler::CodeList WebRequestHandler::IgnoreCodesHostOverride{404};

namespace {

// Without a list no code counts as ignored.
bool Contains(const std::optional<WebRequestHandler::CodeList>& codes, int status) {
    return codes &&
           std::find(codes->begin(), codes->end(), static_cast<std::int64_t>(status)) != codes->end();
}

// The two tokens of a sign-in or refresh answer; nullopt when the answer lacks one.
std::optional<std::pair<std::string, std::string>> TokensOf(const WebRequestResult& result) {
    // A result may carry no request at all, so the pointer is tested before the header is read.
    const auto header = result.request ? result.request->GetResponseHeader("Set-Cookie") : std::nullopt;
    if (!header) return std::nullopt;
    try {
        return Utils::NetworkUtils::ExtractTokens(*header);
    } catch (const Utils::SignInTokensError&) {
        // Unusable tokens become nullopt, so callers handle a missing header and a bad one the
        // same way.
        return std::nullopt;
    }
}

// Finds a member by name without regard to case, so "host" answers a search for "Host". Members
// that are not strings are passed over, and an empty string comes back when nothing fits.
std::string MemberText(const nlohmann::json& object, std::string_view name) {
    for (const auto& [key, value] : object.items()) {
        const bool same =
            key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            });
        if (same && value.is_string()) return value.get<std::string>();
    }
    return {};
}

}  // namespace

WebRequestHandler::WebRequestHandler(
    NetworkManager& networkManager, std::shared_ptr<AccountManager::INetworkDataProvider> networkDataProvider,
    std::shared_ptr<Engine::Net::IWebRequestSender> sender,
    std::shared_ptr<Services::Analytics::IAnalyticManager> analytics)
    : networkManager(networkManager),
      networkDataProvider(std::move(networkDataProvider)),
      _sender(sender ? std::move(sender)
                     : std::make_shared<Engine::Net::HttpsWebRequestSender>(MakeClientContext())),
      _analytics(std::move(analytics)),
      _cancellationTokenSource(std::make_unique<Tasks::CancellationTokenSource>()) {
    // The parameter of the same name was moved from in the initialiser list, so the member has to
    // be reached through this.
    if (!this->networkDataProvider)
        throw std::invalid_argument("WebRequestHandler needs a network data provider");
    // Kept separately because Dispose destroys the source, while attempts still running need a
    // token to pass to their waits.
    _lifetimeToken = _cancellationTokenSource->Token();
    Debug::Log("WebRequestHandler Ip: " + this->networkDataProvider->HostUrl());
}

WebRequestHandler::~WebRequestHandler() = default;

void WebRequestHandler::Dispose() {
    // A second call finds no source and does nothing.
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

void WebRequestHandler::RaiseCatchError(const WebRequestResult& result) {
    const WebRequestResult copy = result;
    onWebRequestCatchError.Invoke(copy);
}

Tasks::Task<WebRequestResult> WebRequestHandler::ProcessRequestWithResultAsync(
    std::shared_ptr<WebRequest> request, std::optional<CodeList> codesToIgnore, bool parseText, int timeout) {
    // Keeps the handler alive while the coroutine is suspended; the handler must therefore be
    // owned by a shared_ptr.
    auto self = shared_from_this();
    Debug::Log("WebRequestHandler Request url " + RedactedUrl(request->Url()));
    request->SetTimeout(timeout);
    // Waiting here, before the send, means that time spent offline does not use up an attempt.
    co_await networkManager.WaitForInternetReach();
    try {
        auto sending = _sender->Send(request);
        co_await std::move(sending);
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        // Other send errors are only logged; the outcome is then read from the state of the
        // request below.
        Debug::Log(std::string("SendWebRequest exception ") + e.what());
    }
    const int status = request->ResponseCode();
    // With parseText false the result text stays empty, but the body can still be read from the
    // request itself, as GetSharedConfigRoot does.
    std::string text = parseText ? request->DownloadedData() : std::string();
    // Tested before the request state and without consulting codesToIgnore: a 401 raises the event
    // even if the caller listed it, which lets the session start its re-authorisation.
    if (status == 401) {
        WebRequestResult result{request, 401, false, std::string("NotAuthorized"), std::move(text)};
        RaiseCatchError(result);
        co_return result;
    }
    switch (request->Result()) {
        case WebRequestState::ConnectionError:
        case WebRequestState::ProtocolError:
        case WebRequestState::DataProcessingError: {
            WebRequestResult result{request, status, false, request->Error(), std::move(text)};
            // An ignored code only silences the event; the caller still receives the unsuccessful
            // result.
            if (!Contains(codesToIgnore, status)) RaiseCatchError(result);
            co_return result;
        }
        case WebRequestState::Success:
            co_return WebRequestResult{request, status, true, std::string(), std::move(text)};
        case WebRequestState::InProgress:
            break;
    }
    // Reached when the request is still in progress after the send; no event is raised for it.
    co_return WebRequestResult{};
}

Tasks::Task<WebRequestResult> WebRequestHandler::TrySendWebRequestWithAttempts(
    RequestProvider requestProvider, int maxAttempts, std::optional<CodeList> codesToIgnore, bool parseText,
    int timeout) {
    auto self = shared_from_this();
    WebRequestResult result;
    // With maxAttempts of zero or less nothing is sent and the default result is returned.
    for (int counter = 0; counter < maxAttempts;) {
        // Asked for on every attempt, since a request object holds the response and error of its
        // own send.
        auto request = requestProvider();
        if (!request)
            throw std::invalid_argument("TrySendWebRequestWithAttempts: the provider gave no request");
        const std::string address = RedactedUrl(request->Url());
        Debug::Log("TrySendWebRequestWithAttempts " + address);
        // Tasks are made before co_await: GCC 12 destroys temporaries of a co_await expression twice.
        auto attempt = ProcessRequestWithResultAsync(std::move(request), codesToIgnore, parseText, timeout);
        result = co_await std::move(attempt);
        ++counter;
        if (result.success) break;
        // These answers are final, because repeating the same request would not change them: with
        // a limit of 3, a 401 on the first attempt ends the loop at counter 1.
        if (result.responseCode == 401 || Contains(codesToIgnore, result.responseCode)) co_return result;
        Debug::Log("TrySendWebRequestWithAttempts " + address + " error " + result.error.value_or("") +
                   " counter " + std::to_string(counter) + "/" + std::to_string(maxAttempts));
        // Bound to the lifetime token so that Dispose can end a pending wait.
        co_await Tasks::Delay(WebRequestDelay, Tasks::DelayType::UnscaledDeltaTime, _lifetimeToken);
    }
    co_return result;
}

Tasks::Task<std::shared_ptr<const SharedConfigRootResult>> WebRequestHandler::GetSharedConfigRoot(
    std::string hostUrl, int attempts, int timeout, bool useCachedConfig) {
    auto self = shared_from_this();
    // Only a successful download is reused; a stored failure leads to a new download.
    if (useCachedConfig && _lastSharedConfig && _lastSharedConfig->IsSuccessful())
        co_return _lastSharedConfig;
    const std::string base = hostUrl.empty() ? networkDataProvider->HostUrl() : hostUrl;
    const std::string address = base + "/Config/GetCompressedConfigRoot";
    // Taken before the first attempt, so the measured time also covers failed attempts and the
    // waits between them.
    const auto started = Engine::Clock::UtcNow();
    // No text is requested, since the body is binary and is copied as bytes from the request
    // below.
    auto pending = TrySendWebRequestWithAttempts([address] { return WebRequest::Get(address); }, attempts,
                                                 std::nullopt, false, timeout);
    auto result = co_await std::move(pending);
    std::shared_ptr<const SharedConfigRootResult> download;
    if (result.success) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::UtcNow() - started).count();
        const std::string& body = result.request->DownloadedData();
        download = std::make_shared<SharedConfigRootResult>(
            true, std::vector<std::uint8_t>(body.begin(), body.end()), elapsed);
    } else {
        download = std::make_shared<SharedConfigRootResult>(false, std::nullopt,
                                                            SharedConfigRootResult::FailedDownloadTime);
    }
    // Failures are stored too and replace an earlier good result.
    _lastSharedConfig = download;
    co_return download;
}

void WebRequestHandler::ClearSharedConfigCash() {
    // Releases only the handler's reference; callers that still hold the result keep it valid.
    _lastSharedConfig.reset();
}

Tasks::Task<HostOverrideResult> WebRequestHandler::GetHostOverrideAsync() {
    auto self = shared_from_this();
    const std::string address = networkDataProvider->HostUrl() + "/Version/GetServerRedirect?buildNumber=" +
                                std::to_string(Engine::Application::BuildNumber());
    auto pending =
        TrySendWebRequestWithAttempts([address] { return WebRequest::Get(address); }, MaxWebRequestAttempts,
                                      IgnoreCodesHostOverride, true, WebRequestTimeout);
    auto result = co_await std::move(pending);
    if (result.success) {
        const std::string& body = result.text.value_or("");
        const bool blank =
            std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c); });
        // A successful but blank answer means that there is no override, as does a JSON null
        // below.
        if (blank) co_return HostOverrideResult(true, std::nullopt);
        const auto json = nlohmann::json::parse(body);  // a malformed body ends the operation
        if (json.is_null()) co_return HostOverrideResult(true, std::nullopt);
        if (!json.is_object())
            throw std::runtime_error("WebRequestHandler GetHostOverrideAsync: the answer is no object");
        co_return HostOverrideResult(true, GameShared::Global::Data::HostOverride{
                                               MemberText(json, "Host"), MemberText(json, "Author")});
    }
    // A 404 is reported as a successful check without an override; any other failure code marks
    // the check itself as failed.
    co_return HostOverrideResult(result.responseCode == 404, std::nullopt);
}

Tasks::Task<WebRequestResult> WebRequestHandler::GetMinVersionAsync(std::string key) {
    auto self = shared_from_this();
    // Escaping keeps the key within one path segment: "a/b" is sent as "a%2Fb".
    const std::string address = networkDataProvider->HostUrl() + "/version/" + EscapeDataString(key);
    auto pending =
        TrySendWebRequestWithAttempts([address] { return WebRequest::Get(address); }, MaxWebRequestAttempts,
                                      std::nullopt, true, WebRequestTimeout);
    co_return co_await std::move(pending);
}

Tasks::Task<bool> WebRequestHandler::UpdateAccessTokenAsync() {
    auto self = shared_from_this();
    // Read once and captured by value, so each attempt sends the same token; without a saved one
    // the cookie value is empty.
    const std::string refreshToken = AccountPrefsManager::RefreshToken().value_or("");
    Debug::Log("WebRequestHandler UpdateAccessToken");
    const std::string address = networkDataProvider->HostUrl() + "/signin/refresh";
    auto pending = TrySendWebRequestWithAttempts(
        [address, refreshToken] {
            auto request = std::make_shared<WebRequest>("POST", address);
            request->SetRequestHeader("Content-Type", "application/json");
            request->SetRequestHeader("Cookie", ".AspNetCore.Refresh=" + refreshToken);
            return request;
        },
        MaxWebRequestAttempts, std::nullopt, true, WebRequestTimeout);
    auto result = co_await std::move(pending);
    // An answer without both tokens cannot refresh anything: it counts as a failure.
    const auto tokens = result.success ? TokensOf(result) : std::nullopt;
    if (!tokens) {
        Debug::Log("WebRequestHandler UpdateAccessToken unsuccessful");
        co_return false;
    }
    // Saved only once both tokens are known, so a failed refresh leaves the stored pair untouched.
    AccountPrefsManager::SetAccessToken(tokens->first);
    AccountPrefsManager::SetRefreshToken(tokens->second);
    Debug::Log("WebRequestHandler UpdateAccessToken successful");
    co_return true;
}

// Signs in with three dependent steps: fetch the message for the saved address, have it signed,
// then post signature and address. A failed request or missing tokens give
// LoginResponse::Failure(), whereas an exception from signing passes to the caller.
Tasks::Task<LoginResponse> WebRequestHandler::WalletLoginAsync(
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account) {
    auto self = shared_from_this();
    Debug::Log("WebRequestHandler Requesting cookie");
    // Read once before the first wait, so the challenge and the sign-in payload name the same
    // address even if the saved one changes meanwhile.
    const std::string walletAddress = AccountPrefsManager::WalletAddress().value_or("");
    const std::string challengeAddress =
        networkDataProvider->HostUrl() + "/signin/getsignmessage?address=" + EscapeDataString(walletAddress);
    auto pendingChallenge =
        TrySendWebRequestWithAttempts([challengeAddress] { return WebRequest::Get(challengeAddress); },
                                      MaxWebRequestAttempts, std::nullopt, true, WebRequestTimeout);
    auto challenge = co_await std::move(pendingChallenge);
    if (!challenge.success) co_return LoginResponse::Failure();

    // The saved wallet service decides who signs, and the text signed is the body of the challenge
    // answer as received.
    auto signing =
        networkManager.Sign(AccountPrefsManager::WalletService(), account, challenge.text.value_or(""));
    const std::string signature = co_await std::move(signing);
    const std::string json = Utils::WalletSignInPayload(signature, walletAddress).ToJson();
    const std::string signInAddress = networkDataProvider->HostUrl() + "/signin/json";
    Debug::Log("WebRequestHandler Requesting cookie url: " + RedactedUrl(signInAddress));
    auto pendingSignIn = TrySendWebRequestWithAttempts(
        [signInAddress, json] { return WebRequest::Post(signInAddress, json, "application/json"); },
        MaxWebRequestAttempts, std::nullopt, true, WebRequestTimeout);
    auto signIn = co_await std::move(pendingSignIn);
    const auto tokens = signIn.success ? TokensOf(signIn) : std::nullopt;
    if (!tokens) co_return LoginResponse::Failure();
    // The tokens are handed back unsaved, which leaves the caller free to check the wallet before
    // storing them.
    co_return LoginResponse(true, tokens->first, tokens->second, signIn.text.value_or(""), "wallet");
}

}  // namespace Meta::NetworkManager
