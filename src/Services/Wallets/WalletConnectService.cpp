/*
 * Connects to an external wallet through a shared protocol client and reports account changes to
 * its listeners. Initialize starts the client, subscribes to its account events and resumes an
 * earlier session; Connect and Disconnect only log an error until the client is initialised. The
 * client's events all lead to SetConnectedAccount, which refreshes the stored account before
 * raising OnAccountChanged. Client failures in the asynchronous calls are logged, not passed on,
 * so callers judge the result by IsConnected or by an empty signature.
 */
#include "Services/Wallets/WalletConnectService.h"

#include <chrono>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"

namespace Services::Wallets {

namespace {

using Engine::Debug;

// The error must not be null, as rethrowing a null exception_ptr is undefined; the callers test it
// first.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// The outcome of a signature request that may outlive the wait for it.
struct SignOutcome {
    bool done = false;
    std::string signature;
    std::exception_ptr error;
};

// Both arguments are taken by value, so this frame keeps them alive after Sign has given up. Every
// failure of the awaited request is stored in the outcome, so dropping this task loses no error.
// done is set last: once it is true, signature or error is final.
Tasks::Task<void> RecordSignature(Tasks::Task<std::string> signing, std::shared_ptr<SignOutcome> outcome) {
    try {
        outcome->signature = co_await std::move(signing);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

class SignTimeout final : public std::runtime_error {
public:
    // The 60 is fixed text, while the wait itself uses SignTimeoutSeconds, so the two must be
    // changed together.
    SignTimeout() : std::runtime_error("the wallet did not sign within 60 seconds") {}
};

}  // namespace

WalletConnectService::WalletConnectService(std::shared_ptr<IWalletConnectionClient> client,
                                           IWalletConnectionClient::Settings settings)
    : _client(std::move(client)), _settings(std::move(settings)) {
    if (!_client) throw std::invalid_argument("WalletConnectService needs a wallet-connection client");
}

bool WalletConnectService::IsConnected() const {
    return _client->IsInitialized() && _client->IsAccountConnected();
}

void WalletConnectService::SetSearchKey(std::string searchKey) {
    Debug::Log("[WalletConnectService] SetSearchKey " + searchKey);
    _searchKey = std::move(searchKey);
}

Tasks::Task<void> WalletConnectService::Initialize() {
    if (_client->IsInitialized()) co_return;
    Debug::Log("[WalletConnectService] Initialize");
    std::exception_ptr failure;
    try {
        // The settings are copied, not moved, so a call after a failed start can try again with
        // the same values.
        co_await _client->Initialize(_settings);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogError("[WalletConnectService] Initialize failed: " + MessageOf(failure));
        co_return;
    }
    // Subscribed before ResumeSession, so that account events raised while the session resumes are
    // not missed. The handlers capture this and must be removed by Dispose before the service goes
    // away.
    _connected = _client->AccountConnected.Subscribe([this] {
        Debug::Log("[WalletConnectService] OnAccountConnected");
        SetConnectedAccount();
    });
    _disconnected = _client->AccountDisconnected.Subscribe([this] {
        Debug::Log("[WalletConnectService] OnAccountDisconnected");
        SetConnectedAccount();
    });
    _changed = _client->AccountChanged.Subscribe([this] {
        Debug::Log("[WalletConnectService] OnAccountChanged");
        SetConnectedAccount();
    });
    try {
        co_await _client->ResumeSession();
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed resume leaves the service initialised and subscribed, so the player can still
    // connect anew.
    if (failure) Debug::LogError("[WalletConnectService] ResumeSession failed: " + MessageOf(failure));
}

void WalletConnectService::Connect() {
    if (!_client->IsInitialized()) {
        Debug::LogError("[WalletConnectService] Connect: the wallet-connection client is not initialized");
        return;
    }
    if (_client->IsAccountConnected()) return;
    Debug::Log("[WalletConnectService] Connect");
    // Opens and closes the connect view once per service object, before the first real popup;
    // Disconnect does not reset the flag.
    if (!_connectInitialized) {
        Debug::Log("[WalletConnectService] OpenModal Connect");
        _client->OpenModal(IWalletConnectionClient::View::Connect);
        Debug::Log("[WalletConnectService] CloseModal");
        _client->CloseModal();
        _connectInitialized = true;
    }
    OpenConnectPopup().Forget();
}

Tasks::Task<void> WalletConnectService::OpenConnectPopup() {
    // The local copy keeps the client alive across the await below. After that await only locals
    // are used, no members.
    auto client = _client;
    Debug::Log("[WalletConnectService] OpenConnectPopup _searchKey (" + _searchKey + ")");
    if (_searchKey.empty()) {
        // The recent wallet's name is kept as the search key, so later calls search for it until
        // SetSearchKey or Disconnect changes the key.
        if (auto recent = client->TryGetRecentWallet()) {
            _searchKey = recent->name;
            Debug::Log("[WalletConnectService] _searchKey = RecentWallet (" + _searchKey + ")");
        } else {
            client->OpenModal(IWalletConnectionClient::View::WalletSearch);
            co_return;
        }
    }
    IWalletConnectionClient::WalletPage page;
    std::exception_ptr failure;
    try {
        // Asks for page 1 with one entry: if three wallets match the key, only the first is
        // returned and opened.
        page = co_await client->GetWallets(1, 1, _searchKey);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogError("[WalletConnectService] GetWallets failed: " + MessageOf(failure));
        co_return;
    }
    // Without a match no view opens. The list is checked as well as the count because front() on
    // an empty vector is undefined.
    if (page.count < 1 || page.wallets.empty()) co_return;
    const auto wallet = page.wallets.front();
    Debug::Log("[WalletConnectService] SetLastViewedWallet " + wallet.name);
    client->SetLastViewedWallet(wallet);
    client->OpenModal(IWalletConnectionClient::View::Wallet);
}

Tasks::Task<std::string> WalletConnectService::Sign(std::string message) {
    auto client = _client;
    Debug::Log("[WalletConnectService] Sign");
    if (auto recent = client->TryGetRecentWallet()) {
        Debug::Log("[WalletConnectService] SetLastViewedWallet " + recent->name);
        client->SetLastViewedWallet(*recent);
    }
    auto outcome = std::make_shared<SignOutcome>();
    // Catches a PersonalSign that throws before it returns a task; later failures are caught
    // inside RecordSignature. Both end up in the same outcome.
    try {
        RecordSignature(client->PersonalSign(std::move(message)), outcome).Forget();
    } catch (...) {
        outcome->error = std::current_exception();
        outcome->done = true;
    }
    if (!outcome->done) {
        // Named tasks: temporaries inside a co_await operand are destroyed twice by GCC 12.
        Tasks::CancellationTokenSource waits;
        std::function<bool()> answered = [outcome] { return outcome->done; };
        Tasks::Task<void> answer = Tasks::WaitUntil(std::move(answered), waits.Token());
        Tasks::Task<void> limit = Tasks::Delay(std::chrono::duration<double>(SignTimeoutSeconds),
                                               Tasks::DelayType::DeltaTime, waits.Token());
        auto racing = Tasks::WhenAny(std::move(answer), std::move(limit));
        const std::size_t first = co_await std::move(racing);
        // Ends the wait that lost the race, so that neither the polling nor the timer runs on.
        waits.Cancel();
        // Index 1 is the time limit. If the limit wins but the answer arrived by now, the answer
        // still counts. After a real time-out a late signature goes into the shared outcome and is
        // discarded.
        if (first == 1 && !outcome->done) {
            Debug::LogError(std::string("[WalletConnectService] Sign catch timeout exception ") +
                            SignTimeout().what());
            co_return std::string();
        }
    }
    if (outcome->error) {
        Debug::LogError("[WalletConnectService] Sign catch exception " + MessageOf(outcome->error));
        co_return std::string();
    }
    Debug::Log("[WalletConnectService] Sign done");
    co_return outcome->signature;
}

Tasks::Task<void> WalletConnectService::Disconnect() {
    auto client = _client;
    if (!client->IsInitialized()) {
        Debug::LogError("[WalletConnectService] Disconnect: the wallet-connection client is not initialized");
        co_return;
    }
    Debug::Log("[WalletConnectService] Disconnect");
    if (client->IsAccountConnected()) {
        std::exception_ptr failure;
        try {
            co_await client->EndSession();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) Debug::LogError("[WalletConnectService] Disconnect failed: " + MessageOf(failure));
    }
    // Cleared even when EndSession failed. With the key empty, the next Connect falls back to the
    // recent wallet or the search view.
    _account.reset();
    _searchKey.clear();
}

// Reads the client's current state whichever event came in, and stores it before the event is
// raised, so listeners that ask for the address get the new one.
void WalletConnectService::SetConnectedAccount() {
    if (_client->IsAccountConnected())
        _account = _client->ConnectedAccount();
    else
        _account.reset();
    Debug::Log("[WalletConnectService] ChainId: " + ChainId() + " Address: " + Address());
    OnAccountChanged.Invoke();
}

// Stops the event handlers and forgets the account, but does not end the wallet session; that is
// Disconnect's work.
void WalletConnectService::Dispose() {
    _connected.Unsubscribe();
    _disconnected.Unsubscribe();
    _changed.Unsubscribe();
    _account.reset();
}

}  // namespace Services::Wallets
