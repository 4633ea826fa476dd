// The double's answer to the opening of a lootbox, from its configuration root and kept in the account's
// progress as a server would: the lootbox (one entry of the inventory's random rewards) goes, one reward of
// the random reward table of the same id is drawn by weight, and its items join the currencies.

#include <algorithm>
#include <exception>
#include <iterator>
#include <numeric>
#include <random>

#include "Network/GameShared/User/Rpc/OpenRandomRewardRequest.h"
#include "Network/GameShared/User/Rpc/OpenRandomRewardResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

// Every refusal is decided before the lootbox is erased, so a refused opening leaves the progress
// and the log as they were.
std::optional<Answer> LoopbackServer::Impl::LootboxCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "OpenRandomRewardCommand") return std::nullopt;
    using GameShared::RpcErrorCode;
    // Looked up with find, since operator[] would create an empty progress for an unknown account.
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
    auto& inventory = found->second.Inventory;
    try {
        const auto request = RequestOf<GameShared::User::Rpc::OpenRandomRewardRequest>(call);
        if (RefuseLootboxes) return Fail(RpcErrorCode::NotAllowed, "lootbox opening refused");
        auto& held = inventory.RandomRewards;
        const auto lootbox = std::find(held.begin(), held.end(), request.RewardId);
        if (lootbox == held.end())
            return Fail(RpcErrorCode::NotFound, "no lootbox " + request.RewardId.Str());
        // Read anew on each call. `table` and `drawn` point into this local root, so it has to
        // outlive the reply built from them.
        const auto root = ReadConfigRoot(ConfigRoot);
        const auto table =
            std::find_if(root.RandomRewards.begin(), root.RandomRewards.end(),
                         [&](const auto& config) { return config.StaticId == request.RewardId; });
        // The empty check also protects the draw below: std::prev of the end needs at least one
        // entry.
        if (table == root.RandomRewards.end() || table->Entries.empty())
            return Fail(RpcErrorCode::NotFound, "no random reward " + request.RewardId.Str());
        const auto total =
            std::accumulate(table->Entries.begin(), table->Entries.end(), std::int64_t{0},
                            [](std::int64_t sum, const auto& entry) { return sum + entry.Weight; });
        // Rolls 0 to total - 1; the max keeps the upper bound from falling below 0 when the
        // weights add up to nothing. LootboxRandom starts from a fixed seed, so the same openings
        // in the same order draw the same rewards on each run.
        std::uniform_int_distribution<std::int64_t> pick(0, std::max<std::int64_t>(total - 1, 0));
        auto roll = pick(LootboxRandom);
        auto drawn = table->Entries.begin();
        // Walks the weights, taking off each one passed. With weights 5, 3, 2 a roll of 6 passes
        // the first (6 - 5 = 1) and stops at the second (1 < 3). The loop ends on the last entry
        // at the latest, so `drawn` can be dereferenced.
        for (; drawn != std::prev(table->Entries.end()); ++drawn) {
            if (roll < drawn->Weight) break;
            roll -= drawn->Weight;
        }
        // Removes one entry only; another lootbox of the same id stays held.
        held.erase(lootbox);
        auto& currencies = inventory.Currency;
        // The search is repeated for each item because push_back may move the currencies, and so
        // that an id listed twice in the reward ends up in one entry.
        for (const auto& pair : drawn->Reward.Items) {
            const auto same = std::find_if(currencies.begin(), currencies.end(),
                                           [&](const auto& entry) { return entry.Id == pair.Id; });
            if (same != currencies.end())
                same->Count += pair.Count;
            else
                currencies.push_back(pair);
        }
        OpenedLootbox opened{request.RewardId.Str(), {}};
        for (const auto& pair : drawn->Reward.Items) opened.reward.emplace_back(pair.Id.Str(), pair.Count);
        OpenedLootboxes.push_back(std::move(opened));
        GameShared::User::Rpc::OpenRandomRewardResponse response;
        response.Reward = drawn->Reward;
        return Reply(response);
    } catch (const std::exception& error) {
        return Fail(RpcErrorCode::UnhandledException, error.what());
    }
}

// The id isn't checked against the configuration; one without a reward table is held, but its
// opening answers NotFound.
bool LoopbackServer::GiveProgressLootbox(const std::string& address, const std::string& lootboxId) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return false;
    found->second.Inventory.RandomRewards.push_back(lootboxId);
    return true;
}

// Holds until set again.
void LoopbackServer::SetRefuseLootboxes(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseLootboxes = refuse;
}

// Returns a copy taken under the lock, so the caller can read it while further openings are
// logged.
std::vector<LoopbackServer::OpenedLootbox> LoopbackServer::OpenedLootboxes() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->OpenedLootboxes;
}

}  // namespace TestServer
