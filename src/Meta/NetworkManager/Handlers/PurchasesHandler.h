#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/ArrayExtensions.h"

namespace Meta::NetworkManager {

// VIP categories of many players at once, and loot boxes opened as random rewards.
template <class TOwner>
class PurchasesHandler {
public:
    using VipCategories = std::vector<std::optional<GameShared::User::Data::VipCategory>>;

    // The most player ids one request carries.
    static constexpr std::int32_t SliceLength = 45;

    explicit PurchasesHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    // One entry per answered id, in the order of the ids. The ids go in slices of SliceLength, all in
    // flight before any answer is awaited; no ids, no request. Any failed slice fails the whole call
    // (the first in slice order), as does an answer without its list: no partial result.
    Tasks::Task<VipCategories> GetVipCategories(std::vector<std::int64_t> rivuruvIds) {
        if (rivuruvIds.empty()) co_return VipCategories{};
        const auto count = static_cast<std::int32_t>(rivuruvIds.size());
        const std::int32_t full = count / SliceLength;
        std::vector<Tasks::Task<Network::RpcCommands::GetVipCategoriesCommand::Response>> pending;
        pending.reserve(static_cast<std::size_t>(full) + 1);
        for (std::int32_t k = 0; k < full; ++k)
            pending.push_back(GetVipCategories(rivuruvIds, SliceLength * k, SliceLength));
        if (count - SliceLength * full != 0)
            pending.push_back(GetVipCategories(rivuruvIds, SliceLength * full, count - SliceLength * full));
        auto all = Tasks::WhenAll(std::move(pending));
        const auto answers = co_await all;
        for (std::size_t slice = 0; slice < answers.size(); ++slice)
            if (answers[slice].VipCategories.IsNil())
                throw std::runtime_error("GetVipCategoriesCommand answer " + std::to_string(slice) +
                                         " has no VipCategories");
        co_return Utils::Extensions::ArrayExtensions::SelectMany(
            answers, [](const Network::RpcCommands::GetVipCategoriesCommand::Response& answer) {
                return &answer.VipCategories;
            });
    }

    // One slice: `length` ids of `idsArray` from `sourceIndex` on, copied into a new request and sent at
    // once. A range outside the ids throws std::out_of_range before anything is sent.
    Tasks::Task<Network::RpcCommands::GetVipCategoriesCommand::Response> GetVipCategories(
        const std::vector<std::int64_t>& idsArray, std::int32_t sourceIndex, std::int32_t length) {
        Network::RpcCommands::GetVipCategoriesCommand::Request request;
        request.RivuruvIds = Utils::Extensions::ArrayExtensions::Take(idsArray, sourceIndex, length);
        return _networkManager.template Send<Network::RpcCommands::GetVipCategoriesCommand>(
            std::move(request));
    }

    // The loot box's item id is the reward id; the whole answer comes back.
    Tasks::Task<Network::RpcCommands::OpenRandomRewardCommand::Response> OpenRandomReward(
        std::string rewardId) {
        Network::RpcCommands::OpenRandomRewardCommand::Request request;
        request.RewardId = std::move(rewardId);
        return _networkManager.template Send<Network::RpcCommands::OpenRandomRewardCommand>(
            std::move(request));
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
