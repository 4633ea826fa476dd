/*
 * Plays the client behind the reward screens: queries answer from public fields that a test sets,
 * and commands are written down for the test to read. Most commands add a word to the shared event
 * list, which shows their order, while their arguments go to separate lists or slots. A test can
 * hold a claim open and watch the loading overlay around it. Nothing is reset between calls, so a
 * test that reuses the double has to clear what it compares.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Gameplay/Wallet/UI/IZylRewardScreensEnvironment.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace GameplayTests::Wallet {

// The arguments of one claim as received. Missing ids stay empty, so a test can tell an id that
// was not sent from a zero.
struct TakenReward {
    GameShared::Nft::Data::ZylReward kind{};
    std::optional<std::int64_t> mexcId;
    std::optional<std::int64_t> gateId;
    std::optional<std::int32_t> repeatableIndex;
};

// Records what the reward screens ask of the client; the claim answers with the next pending completion
// (or at once with takeResult when none is armed).
class ZylRewardScreensDouble final : public Gameplay::Wallet::UI::IZylRewardScreensEnvironment {
public:
    std::string walletAddress = "0xfeed";
    std::uint32_t blood = 0;
    float gold = 0.0f;
    float platinum = 0.0f;
    std::vector<Services::Wallets::ZylRewardTransactionConfig> configs;
    bool takeResult = true;
    // Stays armed after a claim, so later claims wait for the same completion until a test
    // replaces or clears it.
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> pendingTake;

    std::vector<std::string> events;
    std::vector<TakenReward> taken;
    std::vector<Services::Wallets::ZylRewardTransactionPtr> clicked;
    // Kept without being called; the test invokes it to play the player's yes.
    std::function<void()> dialogYes;
    std::vector<Gameplay::Shop::ShopWindowRequest> stores;
    std::vector<std::string> messages;
    std::shared_ptr<Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupViewModel> idInput;
    int loadingShown = 0;
    int loadingHidden = 0;

    std::string WalletAddress() const override { return walletAddress; }
    bool HasBlood(std::uint32_t amount) const override { return blood >= amount; }
    float TokensForFreeGold() const override { return gold; }
    float TokensForFreePlatinum() const override { return platinum; }
    std::vector<Services::Wallets::ZylRewardTransactionConfig> RewardConfigs() const override {
        return configs;
    }
    // Builds a new sprite on each call, named after its id, so compare names and not pointers.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) const override {
        return std::make_shared<Engine::Sprite>(id, Engine::Rect{}, Engine::Vector2{});
    }
    void ClickOnReward(const Services::Wallets::ZylRewardTransactionPtr& transaction) override {
        clicked.push_back(transaction);
    }
    Tasks::Task<bool> TakeReward(GameShared::Nft::Data::ZylReward kind, std::optional<std::int64_t> mexcId,
                                 std::optional<std::int64_t> gateId,
                                 std::optional<std::int32_t> repeatableIndex) override {
        // Recorded before any wait, so the call is visible while the claim is still pending.
        taken.push_back({kind, mexcId, gateId, repeatableIndex});
        events.push_back("take");
        // The local copy keeps the completion source alive while the coroutine is suspended, even
        // if the test swaps the field.
        if (auto pending = pendingTake) co_return co_await pending->Task();
        co_return takeResult;
    }
    Tasks::Task<bool> WhileLoading(Tasks::Task<bool> claim) override {
        ++loadingShown;
        try {
            const bool result = co_await std::move(claim);
            ++loadingHidden;
            co_return result;
        } catch (...) {
            // Counts the overlay as hidden on failure too, then passes the exception on.
            ++loadingHidden;
            throw;
        }
    }
    void ShowNoCurrencyDialog(std::function<void()> onYes) override {
        events.push_back("dialog");
        dialogYes = std::move(onYes);
    }
    void ShowStore(Gameplay::Shop::ShopWindowRequest request) override {
        events.push_back("store");
        stores.push_back(std::move(request));
    }
    // Messages are kept out of the event list, so tests compare them on their own.
    void ShowMessage(const std::string& key) override { messages.push_back(key); }
    void ShowMexcIdInput(
        std::shared_ptr<Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupViewModel> model) override {
        events.push_back("id input");
        idInput = std::move(model);
    }
    void ShowMexcTutorial() override { events.push_back("tutorial"); }
    void OpenExchangeRegistration() override { events.push_back("exchange"); }
};

}  // namespace GameplayTests::Wallet
