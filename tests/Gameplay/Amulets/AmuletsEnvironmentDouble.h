/*
 * Feeds the amulets code its inputs and keeps a log of what that code asked for. A test sets the
 * public fields, runs the controller, then reads the recorded vectors and counters. Getters return
 * the fields as they stand at the call, so a test can move the clock or lock the amulets midway.
 * The unlock callback is only stored, and the test calls it by hand.
 */
#pragma once

// The amulets' outside world for tests: a server clock, the amulet configuration, the unlock, the
// spending (answered at once or by queued answers), toasts, purchase popups, VIP notices and the
// tutorial variables, each recorded.

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Amulets/IPlayerAmuletsEnvironment.h"
#include "Network/ClientEnums/ImpactType.h"
#include "Tasks/TaskCompletionSource.h"

namespace AmuletsTests {

class AmuletsEnvironmentDouble final : public Gameplay::Amulets::IPlayerAmuletsEnvironment {
public:
    // Stands still until a test moves it, so end times can be compared exactly.
    Wire::DateTime now{std::chrono::seconds(1'800'000'000)};
    GameShared::Static::Core::ProtectionAmuletsConfig config;
    GameShared::Static::Core::HealthRestoreNotifyConfig healthRestore{3, 50, "product_health"};
    bool unlocked = true;
    std::function<void()> unlockChanged;
    std::optional<GameShared::Static::Core::UnlockConditionsConfig> watched;
    int stoppedWatching = 0;
    std::vector<std::string> spent;
    // The answer to each spending in order; none queued: accepted at once.
    std::deque<Tasks::TaskCompletionSource<void>> spendAnswers;
    std::vector<std::string> purchases;
    std::vector<std::string> vipNotices;
    std::map<std::string, bool> variables;
    int variableWrites = 0;

    Wire::DateTime ServerNow() override { return now; }
    GameShared::Static::Core::ProtectionAmuletsConfig AmuletsConfig() override { return config; }
    GameShared::Static::Core::HealthRestoreNotifyConfig HealthRestoreNotify() override {
        return healthRestore;
    }
    void WatchUnlock(const GameShared::Static::Core::UnlockConditionsConfig& unlock,
                     std::function<void()> onChanged) override {
        watched = unlock;
        unlockChanged = std::move(onChanged);
    }
    bool IsUnlocked() override { return unlocked; }
    void StopWatchingUnlock() override {
        ++stoppedWatching;
        // Calling unlockChanged after this throws std::bad_function_call, as the function is
        // empty.
        unlockChanged = nullptr;
    }
    Tasks::Task<void> SpendCurrencyAsync(const std::string& currencyId, std::uint32_t amount) override {
        spent.push_back(currencyId + " x" + std::to_string(amount));
        if (spendAnswers.empty()) return Tasks::CompletedTask();
        // Copied before pop_front destroys the queued source. A test holds another copy and
        // completes the same task through it later.
        auto answer = spendAnswers.front();
        spendAnswers.pop_front();
        return answer.Task();
    }
    void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                           const std::string& windowId) override {
        purchases.push_back(productId + " " + buttonId + " " + windowId);
    }
    void ShowVipNotice(const std::string& productId) override { vipNotices.push_back(productId); }
    // An unknown key reads as false, and operator[] also inserts it. Such a read does not count in
    // variableWrites.
    bool GetTutorialVariable(const std::string& key) override { return variables[key]; }
    void SetTutorialVariable(const std::string& key, bool value) override {
        ++variableWrites;
        variables[key] = value;
    }
};

inline GameShared::Static::Core::ProtectionAmuletConfig Amulet(
    std::string id, std::vector<Core::Gameplay::ImpactType> impacts, std::vector<std::int32_t> tics,
    std::string product) {
    // Built before the return statement moves product away. "product_sun" gives
    // "vip_seen_product_sun".
    auto key = "vip_seen_" + product;
    return {std::move(id), std::move(impacts), 600, std::move(tics), std::move(product), std::move(key)};
}

}  // namespace AmuletsTests
