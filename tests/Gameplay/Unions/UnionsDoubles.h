/*
 * Plays the game's side of the union manager from public fields. Server commands share one
 * coroutine that journals the call, waits if the command is held, and looks for a refusal last;
 * fetching progress has its own hold and failure switches. Receivers and dialog callbacks handed
 * in by the code under test are only stored, and the test fires them by hand to play a push, a
 * resume or a player's answer. Journal entries are plain strings compared whole, so their wording
 * is part of what tests rely on.
 */
#pragma once

// The alliances' surroundings as a test sets them: a server whose answers succeed at once unless a
// refusal code is set, or wait while a command is held; a clock the test moves; a journal of every call.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Gameplay/Unions/IUnionsEnvironment.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Tasks/TaskCompletionSource.h"

namespace UnionsTests {

using GameShared::Union::Data::UnionEntryDto;

// An empty name is replaced, so Entry(7) is called "Vampire 7" with avatar "avatar7"; a test that
// needs a nameless entry has to clear Name afterwards.
inline UnionEntryDto Entry(std::int64_t id, std::string name = "", std::uint32_t bloodIncoming = 0,
                           Wire::DateTime received = {}, Wire::DateTime sent = {}) {
    UnionEntryDto entry;
    entry.RivuruvId = id;
    entry.Name = name.empty() ? "Vampire " + std::to_string(id) : name;
    entry.AvatarId = "avatar" + std::to_string(id);
    entry.BloodIncoming = bloodIncoming;
    entry.LastBloodReceiveTime = received;
    entry.LastBloodSentTime = sent;
    return entry;
}

// A power level with that alliance limit.
class PowerWithLimit final : public GameplayTests::PowerServiceDouble {
public:
    explicit PowerWithLimit(std::uint32_t limit) { SetLimit(limit); }
    // Builds a new record instead of changing the current one, so whoever kept the record from
    // before the change still reads the former limit.
    void SetLimit(std::uint32_t limit) {
        GameShared::Config::PowerLevelConfig config;
        config.StaticId = 1;
        config.UnionLimit = limit;
        _record = std::make_shared<GameShared::Static::Core::PowerLevelStatic>(config);
    }
    Record CurrentPowerLevelStatic() const override { return _record; }

private:
    Record _record;
};

// The coroutines and the closer from ShowLoading use this object when they resume or run, so it
// must outlive held commands and loading screens still open.
class UnionsEnvironmentDouble final : public Gameplay::Unions::IUnionsEnvironment {
public:
    // In call order, and not emptied here. Plain queries such as ServerNow, Translate and
    // GetVipCategory leave no entry.
    std::vector<std::string> calls;
    // A refusal by command name ("request", "accept", "decline", "delete", "max count", "time unlimit").
    std::map<std::string, GameShared::RpcErrorCode> refusals;
    // A command held until the test answers it.
    std::map<std::string, Tasks::TaskCompletionSource<void>> held;
    // While this is set it decides the answer alone: progressFails and progress are not looked at.
    std::optional<Tasks::TaskCompletionSource<GameShared::User::Data::PlayerProgressDto>> heldProgress;
    bool progressFails = false;
    GameShared::User::Data::PlayerProgressDto progress;
    bool giveawayAnswer = false;
    // Far from the zero of DateTime, so the default times in Entry lie long in the past instead of
    // reading as just now. It stands still until a test assigns it.
    Wire::DateTime now = Wire::DateTime{} + std::chrono::hours(500000);
    std::map<std::int64_t, GameShared::User::Data::VipCategory> vipCategories;
    bool mainLoop = true;
    bool tutorial = false;
    bool starterPackShown = false;
    std::uint32_t bloodGiveAmount = 5;
    // Empty until SetPushReceivers is called; a test invokes them to play a push from the server.
    UpdatedReceiver updated;
    BloodReceiver blood;
    std::function<void()> resumed;
    // Only the latest dialog's callback is kept, as the next dialog overwrites it.
    std::function<void()> lastYes;
    std::function<void()> lastInfoClose;
    int loadingShown = 0;
    int loadingHidden = 0;

    // The name is taken by value because the coroutine may be suspended long after the caller's
    // temporary string is gone. Entries in held and refusals are not removed here, so a refusal
    // meets each later call of that name until the test erases it.
    Tasks::Task<void> Server(std::string name, std::int64_t id) {
        calls.push_back(name + " " + std::to_string(id));
        if (auto it = held.find(name); it != held.end()) co_await it->second.Task();
        // Looked up after the wait, so a refusal set while the command is held still counts: hold
        // "accept", set its refusal, answer it, and the caller gets ExceptionWithCode.
        if (auto it = refusals.find(name); it != refusals.end())
            throw GameShared::ExceptionWithCode(it->second);
    }
    Tasks::Task<void> SendUnionRequest(std::int64_t id) override { return Server("request", id); }
    Tasks::Task<void> AcceptIncomingUnion(std::int64_t id) override { return Server("accept", id); }
    Tasks::Task<void> DeclineOrCancelUnion(std::int64_t id) override { return Server("decline", id); }
    Tasks::Task<void> DeleteUnion(std::int64_t id) override { return Server("delete", id); }
    // The amount takes the place of the id, so adding 5 is journalled as "max count 5"; the time
    // unlimit has neither and reads "time unlimit 0".
    Tasks::Task<void> AddUnionsMaxCount(std::uint32_t amount) override { return Server("max count", amount); }
    Tasks::Task<void> AddUnionsTimeUnlimit() override { return Server("time unlimit", 0); }
    // The blood commands can be held and refused too, under the keys "send blood" and "collect
    // blood".
    Tasks::Task<void> SendUnionBlood(std::int64_t id) override { return Server("send blood", id); }
    Tasks::Task<void> CollectUnionBlood(std::int64_t id) override { return Server("collect blood", id); }
    Tasks::Task<bool> TryRefreshUnionGiveawayBalance() override {
        calls.push_back("giveaway");
        co_return giveawayAnswer;
    }
    // Journalled before the outcome is chosen, so failed and held requests count as well. A held
    // answer goes before the failure switch, and that before the ready progress.
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgress() override {
        calls.push_back("progress");
        if (heldProgress) co_return co_await heldProgress->Task();
        if (progressFails) throw std::runtime_error("no connection");
        co_return progress;
    }
    // Runs inside the refresh, after its journal entry and before the task ends, so a test can
    // change state at the moment a refresh would.
    std::function<void()> onRefreshPlayerProgress;
    Tasks::Task<void> RefreshPlayerProgress() override {
        calls.push_back("refresh player progress");
        if (onRefreshPlayerProgress) onRefreshPlayerProgress();
        co_return;
    }
    // Only the number of ids is journalled, "vip 3" for three of them, and vipCategories is left
    // for the test to fill.
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> ids) override {
        calls.push_back("vip " + std::to_string(ids.size()));
        co_return;
    }
    std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t id) override {
        const auto found = vipCategories.find(id);
        if (found == vipCategories.end()) return std::nullopt;
        return found->second;
    }
    Wire::DateTime ServerNow() override { return now; }
    void SetPushReceivers(UpdatedReceiver u, BloodReceiver b) override {
        updated = std::move(u);
        blood = std::move(b);
    }
    void SetOnApplicationResumed(std::function<void()> onResumed) override { resumed = std::move(onResumed); }
    void SendUnionAccepted() override { calls.push_back("bus accepted"); }
    void SendUnionOutgoing() override { calls.push_back("bus outgoing"); }
    void SendUnionUpdated(const UnionEntryDto& entry,
                          GameShared::Union::Data::UnionUpdateStatus status) override {
        // The status is written as its enumerator's number, so reordering that enum changes the
        // expected strings.
        calls.push_back("bus updated " + std::to_string(entry.RivuruvId) + " " +
                        std::to_string(static_cast<int>(status)));
    }
    std::string Translate(const std::string& key) override {
        // This text keeps its placeholders so a test can see which numbers were put in and in what
        // order. Other keys come back wrapped, which tells translated text from a raw key.
        if (key == "account/aliances_confirm_text") return "{0}+{1} of {2}";
        return "T(" + key + ")";
    }
    void ShowDialog(Dialog dialog, std::function<void()> onYes) override {
        calls.push_back("dialog " + dialog.titleKey + " " + dialog.text);
        lastYes = std::move(onYes);
    }
    void ShowMessagePopup(const std::string& key) override { calls.push_back("message " + key); }
    // The unnamed string is left out of the entry.
    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string&,
                       const std::string& icon, std::function<void()> onClose) override {
        calls.push_back("info " + title + " " + text + " " + icon);
        lastInfoClose = std::move(onClose);
    }
    void ShowToast(const std::string& text, float) override { calls.push_back("toast " + text); }
    void HideCloseOnUnionsScreens() override { calls.push_back("hide CloseOnUnions"); }
    std::function<void()> ShowLoading() override {
        ++loadingShown;
        // Counts each call, so closing one loading screen twice shows up as more hidden than
        // shown.
        return [this] { ++loadingHidden; };
    }
    void ShowUnionsPopup(Gameplay::Unions::IUnionManager&, Gameplay::Unions::UnionState state,
                         std::int64_t id) override {
        calls.push_back("popup " + std::to_string(static_cast<int>(state)) + " " + std::to_string(id));
    }
    void ShowBloodDialog(const std::string& screenId, Gameplay::Unions::IUnionManager&,
                         std::uint32_t amount) override {
        calls.push_back(screenId + " " + std::to_string(amount));
    }
    void ShowUnionProfile(std::int64_t id) override { calls.push_back("profile " + std::to_string(id)); }
    bool IsInLocationMainLoop() override { return mainLoop; }
    bool IsPlayingAnyTutorial() override { return tutorial; }
    bool TryShowCustomTriggerStarterPack(const std::string& id) override {
        calls.push_back("starter pack " + id);
        return starterPackShown;
    }
    void ShowPurchasePopup(const std::string& product, const std::string& button,
                           const std::string& window) override {
        calls.push_back("purchase " + product + " " + button + " " + window);
    }
    void ShowVipOffer(GameShared::User::Data::VipCategory, const std::string& button,
                      const std::string& window) override {
        calls.push_back("vip offer " + button + " " + window);
    }
    Tasks::Task<bool> TryJoinSectRoom() override {
        calls.push_back("join sect room");
        co_return true;
    }
    Tasks::Task<void> GiveReward(const std::string& id, std::uint32_t count) override {
        calls.push_back("reward " + id + " " + std::to_string(count));
        co_return;
    }
    void FireUnionEvent(Services::Analytics::AnalyticEventId id, std::int64_t enemy) override {
        calls.push_back("analytics " + std::to_string(static_cast<int>(id)) + " " + std::to_string(enemy));
    }
    // The same amount whatever the argument, and no journal entry.
    std::uint32_t BloodGiveAmount(int) override { return bloodGiveAmount; }

    // Matches a whole entry: after "accept 7", asking for "accept" gives false. It says nothing of
    // order or repeats, for which a test reads calls itself.
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

}  // namespace UnionsTests
