/*
 * Stands in for the wallet client in tests: public fields script the answers and hold the record,
 * so a test sets flags before a call and reads counters and lists after it. Calls are recorded
 * before a scripted failure is checked, so failed attempts show up too. The account field ties the
 * rest together: ConnectAccount fills it and raises the event, the queries read it, and EndSession
 * empties it.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/Wallets/IWalletConnectionClient.h"
#include "Tasks/TaskCompletionSource.h"

namespace TestSupport {

// A wallet-connection client that connects, signs and fails on command, and records what it was asked.
class FakeWalletConnectionClient final : public Services::Wallets::IWalletConnectionClient {
public:
    bool IsInitialized() const override { return initialized; }
    Tasks::Task<void> Initialize(Settings given) override {
        ++initializations;
        settings = given;
        // The count and the settings are already stored here, while initialized keeps its old
        // value, so a test can clear the flag and try again.
        if (failInitialize) throw std::runtime_error("relay unreachable");
        initialized = true;
        co_return;
    }
    bool IsAccountConnected() const override { return account.has_value(); }
    std::optional<Account> ConnectedAccount() const override { return account; }
    Tasks::Task<void> ResumeSession() override {
        ++resumes;
        co_return;
    }
    void OpenModal(View view) override { views.push_back(view); }
    void CloseModal() override { ++closes; }
    Tasks::Task<WalletPage> GetWallets(int page, int pageSize, std::string search) override {
        searches.push_back(search);
        // Accepts just the first page with one entry; other requests end in a logic_error, a
        // different type from the scripted directory failure below.
        if (page != 1 || pageSize != 1) throw std::logic_error("unexpected wallet page");
        if (failDirectory) throw std::runtime_error("directory down");
        WalletPage found;
        // The name must match exactly, case included; no match gives an empty page with count 0.
        for (const auto& wallet : directory)
            if (wallet.name == search) found.wallets.push_back(wallet);
        found.count = static_cast<int>(found.wallets.size());
        co_return found;
    }
    std::optional<Wallet> TryGetRecentWallet() const override { return recent; }
    void RemoveRecentWallet() override { recent.reset(); }
    void SetLastViewedWallet(Wallet wallet) override { lastViewed = wallet; }
    void RemoveLastViewedWallet() override { lastViewed.reset(); }
    Tasks::Task<std::string> PersonalSign(std::string message) override {
        signedMessages.push_back(message);
        if (failSign) throw std::runtime_error("user rejected");
        if (holdSign) {
            // Each held call gets its own source and stays suspended until the test completes
            // pendingSign. failSign is tested first, so it wins when both flags are set.
            pendingSign = std::make_shared<Tasks::TaskCompletionSource<std::string>>();
            co_return co_await pendingSign->Task();
        }
        co_return "sig:" + message;
    }
    Tasks::Task<void> EndSession() override {
        ++sessionEnds;
        account.reset();
        co_return;
    }

    // The wallet app approved: the account connects and the client says so.
    void ConnectAccount(std::string address, std::string chainId = "1") {
        // Set before the event is raised, so a handler that asks for ConnectedAccount finds the
        // new account.
        account = Account{std::move(address), std::move(chainId)};
        AccountConnected.Invoke();
    }

    bool initialized = false;
    bool failInitialize = false;
    bool failDirectory = false;
    bool failSign = false;
    bool holdSign = false;
    std::optional<Account> account;
    std::optional<Wallet> recent;
    std::optional<Wallet> lastViewed;
    std::vector<Wallet> directory;
    Settings settings;
    std::vector<View> views;
    std::vector<std::string> searches;
    std::vector<std::string> signedMessages;
    std::shared_ptr<Tasks::TaskCompletionSource<std::string>> pendingSign;
    int initializations = 0, resumes = 0, closes = 0, sessionEnds = 0;
};

}  // namespace TestSupport
