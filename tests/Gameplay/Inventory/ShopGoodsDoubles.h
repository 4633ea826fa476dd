/*
 * Stands in for the app around the shop models, so that their purchase logic runs with no server,
 * dialogs or real clock. A test fills the static records through the Add methods, sets the clock
 * and hands the double to a model. The model then calls back through the overridden interface, and
 * what it asked for is left as lines of text. Comparing those lines as one list checks both which
 * steps ran and in what order. Reading the clock or a static record leaves no line, so a model may
 * do either as often as it likes.
 */
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Inventory/IShopGoodsEnvironment.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Tasks/TaskCompletionSource.h"

namespace GameplayTests {

// A UTC date and time on the wire's clock.
inline Wire::DateTime Utc(int year, unsigned month, unsigned day, int hours = 0) {
    // The year has to be a chrono type first, so that the slashes build a calendar date instead of
    // dividing integers. Hours are added to midnight of that date, so Utc(2025, 9, 25, 12) is noon
    // and 24 hours would be the next midnight.
    return std::chrono::time_point_cast<Wire::TimeSpan>(
        std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours{hours});
}

// Keeps the order of the list and merges nothing: an id given twice stays two pairs.
inline std::vector<GameShared::Config::ItemPair> Pairs(
    std::initializer_list<std::pair<const char*, std::uint32_t>> pairs) {
    std::vector<GameShared::Config::ItemPair> items;
    for (const auto& [id, count] : pairs) items.emplace_back(id, count);
    return items;
}

// The app around the shop goods: a settable server clock, static records by id, server calls that
// answer at once or stay pending until the test answers them, and a log of every outside step in order.
class ShopGoodsEnvironmentDouble final : public Gameplay::Inventory::IShopGoodsEnvironment {
public:
    using InventoryItemPair = Gameplay::Items::InventoryItemPair;

    Wire::DateTime CurrentServerTime() override { return now; }

    std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic>
    ItemWithPriceProgressionStatic(const std::string& itemId) override {
        // A search rather than operator[], which would insert a null record for an unknown id. The
        // exception carries the id, and a test looks for it in the message.
        auto found = priceProgressions.find(itemId);
        if (found == priceProgressions.end()) throw std::out_of_range("no record " + itemId);
        return found->second;
    }
    std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic> AdWatchedRewardStatic(
        const std::string& itemId) override {
        auto found = adRewards.find(itemId);
        if (found == adRewards.end()) throw std::out_of_range("no record " + itemId);
        return found->second;
    }

    Tasks::Task<void> BuyItemWithPriceProgression(std::string itemId) override {
        // The line is written before the answer is handed out, so a test can see that the server
        // was asked while the call is still pending.
        steps.push_back("server buy " + itemId);
        return ServerAnswer();
    }
    Tasks::Task<void> TakeAdWatchedReward(std::string itemId,
                                          std::optional<GameShared::User::Data::AdWatchedData> ad) override {
        // The ad's id is added only when an ad was passed: "server ad ad_blood unit_7" with one,
        // "server ad ad_blood" without.
        steps.push_back("server ad " + itemId + (ad ? " " + ad->AdId.Str() : ""));
        return ServerAnswer();
    }

    // Only logs the grant and completes at once; no inventory is changed. Currency counts in the
    // tests therefore show the price taken and never the reward. Flags that are false leave no
    // word, so a plain notified grant reads "grant coffin_rare x 1 notify".
    Tasks::Task<void> GiveReward(std::vector<InventoryItemPair> items, bool notify, bool applyHealing,
                                 bool applyEquipment) override {
        std::string line = "grant";
        for (const auto& item : items) line += " " + item.ToString();
        line += notify ? " notify" : "";
        line += applyHealing ? " heal" : "";
        line += applyEquipment ? " equip" : "";
        steps.push_back(line);
        return Tasks::CompletedTask();
    }

    void ShowNoCurrencyDialog(std::function<void()> onYes) override {
        steps.push_back("no currency dialog");
        // Kept instead of called: the test plays the player's answer by calling it later.
        dialogYes = std::move(onYes);
    }
    void ShowBloodShop(const std::string& buttonId, const std::string& windowId) override {
        steps.push_back("shop " + buttonId + " " + windowId);
    }
    void HideProductPurchasePopup(const std::string& productId) override {
        steps.push_back("hide purchase popup " + productId);
    }
    void ShowPurchaseCompletedPopup(const std::string& productId) override {
        steps.push_back("purchase completed " + productId);
    }

    void AddPriceProgression(const std::string& id,
                             std::vector<std::vector<GameShared::Config::ItemPair>> prices,
                             std::vector<GameShared::Config::ItemPair> reward, Wire::TimeSpan period) {
        GameShared::Config::ItemWithPriceProgressionConfig config;
        config.StaticId = id;
        // This local hides the log of the same name, so building a record adds nothing to the
        // logged steps.
        std::vector<GameShared::Config::PriceConfig> steps;
        for (auto& price : prices) steps.emplace_back(std::move(price));
        config.PriceProgression = std::move(steps);
        config.Reward = GameShared::Config::RewardConfig(std::move(reward));
        config.ProgressionPeriod = period;
        // Assignment replaces a record already held under the id, which lets a test register the
        // same offer again with another period.
        priceProgressions[id] =
            std::make_shared<GameShared::Static::Core::ItemWithPriceProgressionStatic>(config);
    }
    void AddAdReward(const std::string& id, std::vector<GameShared::Config::ItemPair> reward,
                     Wire::TimeSpan period) {
        GameShared::Config::AdWatchedRewardConfig config;
        config.StaticId = id;
        config.Reward = GameShared::Config::RewardConfig(std::move(reward));
        config.Period = period;
        adRewards[id] = std::make_shared<GameShared::Static::Core::AdWatchedRewardStatic>(config);
    }

    // A fixed instant, so results do not depend on the machine's clock. It moves only when a test
    // assigns it.
    Wire::DateTime now = Utc(2026, 12, 27, 10);
    // When set, the server's answers wait until the test completes this source.
    std::optional<Tasks::TaskCompletionSource<void>> pendingServer;
    std::vector<std::string> steps;
    // Empty until the no currency dialog has been shown.
    std::function<void()> dialogYes;
    std::map<std::string, std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic>>
        priceProgressions;
    std::map<std::string, std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic>> adRewards;

private:
    // Without a source the call has succeeded by the time it returns. With one, the caller gets
    // that source's task, so a test needing another pending call must put a fresh source in place
    // first.
    Tasks::Task<void> ServerAnswer() {
        if (!pendingServer) return Tasks::CompletedTask();
        return pendingServer->Task();
    }
};

}  // namespace GameplayTests
