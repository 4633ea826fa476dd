/*
 * Plays the HTTP side of the network code in memory. A test scripts Reply values per address; Send
 * snapshots the request, picks the reply, waits as that reply demands and completes the request
 * with it. NetworkManagerHttpDouble stands in for the owner of the HTTP client: tests can shut off
 * the internet, redirect signing to a session and read back the host overrides. Replies that are
 * not held still need game frames to advance before they arrive.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Net/WebRequest.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Services/Wallets/WalletService.h"
#include "Support/PartialNetworkManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace HttpTest {

using Engine::Net::HttpHeaders;
using Engine::Net::WebRequest;
using Engine::Net::WebRequestState;

// What the in-memory server answers to one request.
struct Reply {
    // The factories below fill these fields by position, so state, code, error, body and headers
    // must keep this order, with the two flags after them.
    WebRequestState state = WebRequestState::Success;
    int code = 200;
    std::string error;
    std::string body;
    HttpHeaders headers;
    // A time-out: the reply comes after the request's whole time-out has passed (game frames).
    bool timeOut = false;
    // Held until Release(): the request stays in flight.
    bool hold = false;

    static Reply Ok(std::string body, HttpHeaders headers = {}) {
        return Reply{WebRequestState::Success, 200, "", std::move(body), std::move(headers)};
    }
    static Reply Status(int code, std::string body = {}) {
        return Reply{
            WebRequestState::ProtocolError, code, "HTTP/1.1 " + std::to_string(code), std::move(body), {}};
    }
    static Reply Unreachable() {
        return Reply{WebRequestState::ConnectionError, 0, "Cannot connect to destination host", "", {}};
    }
    static Reply Timeout() {
        // Has the state and code of Unreachable; what sets it apart is the error text and the
        // timeOut flag, which makes Send wait first.
        Reply reply{WebRequestState::ConnectionError, 0, "Request timeout", "", {}};
        reply.timeOut = true;
        return reply;
    }
};

// A snapshot of one sent request.
struct SentRequest {
    std::shared_ptr<WebRequest> request;
    std::string method;
    std::string url;
    std::string body;
    HttpHeaders headers;
    int timeout = 0;
};

// In-memory transport: answers by address path (the part before "?"), a queue of replies per path
// (the last one repeats), completing one frame after the send like a real transfer.
class InMemoryWebRequestSender final : public Engine::Net::IWebRequestSender {
public:
    // Replaces whatever was scripted for the address. The url must be given without a query, since
    // Send cuts the query off before looking it up. An empty list makes the address answer 404.
    void Script(const std::string& url, std::vector<Reply> replies) {
        auto& queue = _replies[url];
        queue.assign(replies.begin(), replies.end());
    }
    // Releases the held requests of an address with the given reply, which also answers later requests.
    void Release(const std::string& url, Reply reply) {
        // Scripted before the held requests complete, so a caller that sends again on completion
        // already gets the new reply.
        Script(url, {reply});
        // The list is taken out of the map before any request completes, so a request held
        // meanwhile goes into a new list and does not disturb the loop.
        auto held = std::move(_held[url]);
        _held.erase(url);
        for (auto& tcs : held) tcs.TrySetResult(reply);
    }

    Tasks::Task<void> Send(std::shared_ptr<WebRequest> request) override {
        request->MarkSent();
        sent.push_back({request, request->Method(), request->Url(), request->Body(),
                        request->RequestHeaders(), request->Timeout()});
        // Without a '?' find returns npos and substr keeps the whole address.
        const std::string key = request->Url().substr(0, request->Url().find('?'));
        // The reply is fixed at the time of the send; calling Script later does not change a
        // request already in flight.
        Reply reply = Next(key);
        // hold is looked at before timeOut, and only once: a request released with a reply that
        // has hold set still completes, while later requests are held.
        if (reply.hold) {
            Tasks::TaskCompletionSource<Reply> released;
            // The stored copy and the local one stand for the same completion: Release sets the
            // result on the copy, and that resumes the wait below.
            _held[key].push_back(released);
            reply = co_await released.Task();
        } else if (reply.timeOut) {
            co_await Tasks::Delay(std::chrono::seconds(request->Timeout()),
                                  Tasks::DelayType::UnscaledDeltaTime);
        } else {
            co_await Tasks::NextFrame();
        }
        request->Complete(reply.state, reply.code, reply.error, reply.body, reply.headers);
    }

    // Compares the whole address without its query, so the argument must not contain one.
    std::size_t CountTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& s : sent) count += s.url.substr(0, s.url.find('?')) == path ? 1 : 0;
        return count;
    }

    std::vector<SentRequest> sent;

private:
    // With a 500 and then a 200 scripted, the first request gets the 500 and every later one the
    // 200, because the last reply is never removed. An address with nothing scripted answers 404.
    Reply Next(const std::string& key) {
        auto found = _replies.find(key);
        if (found == _replies.end() || found->second.empty()) return Reply::Status(404);
        Reply reply = found->second.front();
        if (found->second.size() > 1) found->second.pop_front();
        return reply;
    }

    std::map<std::string, std::deque<Reply>> _replies;
    std::map<std::string, std::vector<Tasks::TaskCompletionSource<Reply>>> _held;
};

// The owner of the HTTPS client: internet reachability that tests switch, signing with the given
// account's key, and the host selection applied to the provider.
class NetworkManagerHttpDouble final : public NetworkTests::PartialNetworkManager {
public:
    explicit NetworkManagerHttpDouble(std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider)
        : provider(std::move(provider)) {}

    void Dispose() override {}
    Tasks::Task<void> WaitForInternetReach() override {
        // Counts calls, not frames waited, and does so even when the internet is there.
        ++internetWaits;
        co_await Tasks::WaitUntil([this] { return internet; });
    }
    void CancelAwaitedOperations() override {}
    Tasks::Task<void> SelectFastestHost(bool) override { return Tasks::CompletedTask(); }
    Tasks::Task<void> TryAuthorizeAsync() override { return Tasks::CompletedTask(); }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService service,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                  std::string message) override {
        // Recorded before signing, so a message whose signing fails is listed too.
        signedMessages.push_back(message);
        // A set signer takes precedence and receives the account even when it is null; only
        // signing with the account's own key needs one.
        if (signer) {
            auto signing = signer(service, std::move(account), std::move(message));
            co_return co_await std::move(signing);
        }
        if (!account) throw std::runtime_error("no account to sign with");
        co_return account->SignPersonalMessage(message);
    }
    // A host that is already listed keeps the list and only moves the selection: with hosts a and
    // b, overriding with b selects index 1. Any other host goes to the provider alone. The
    // comparison is exact, so a host given with a scheme does not match its bare form.
    void OverrideHost(const std::string& newHost) override {
        overrides.push_back(newHost);
        const auto& ips = provider->Ips();
        for (std::size_t i = 0; i < ips.size(); ++i) {
            if (ips[i] == newHost) {
                provider->OverrideHost(ips, static_cast<int>(i));
                return;
            }
        }
        provider->OverrideHost(newHost);
    }
    Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() override {
        // An empty serverTime plays a server that cannot tell the time.
        if (!serverTime) throw std::runtime_error("server time unavailable");
        co_return GameShared::User::Rpc::GetServerTimeResponse{*serverTime};
    }

    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider;
    bool internet = true;
    int internetWaits = 0;
    std::vector<std::string> signedMessages;
    std::vector<std::string> overrides;
    std::optional<Wire::DateTime> serverTime;
    // Where signing goes when set (the session under test).
    std::function<Tasks::Task<std::string>(Services::Wallets::WalletService,
                                           std::shared_ptr<const Network::Ethereum::EthereumAccount>,
                                           std::string)>
        signer;
};

}  // namespace HttpTest
