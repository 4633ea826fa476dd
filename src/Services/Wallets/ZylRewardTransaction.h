#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Utils/ObservableVars/Observable.h"

namespace Services::Wallets {

// Flag values: the reward screens test a state against masks.
enum class ZylTransactionState : std::int32_t {
    None = 0,
    ReadyToClaim = 1,
    InProgress = 2,
    Success = 4,
    Failed = 8,
    Expired = 16,
};

inline constexpr const char* AccountZylRewardRepeatable = "account/zyl_reward_repeatable";

struct ZylTransaction {
    ZylTransaction(std::string name, ZylTransactionState state)
        : Name(name), ZylTransactionState(std::move(name), state) {}

    std::string Name;
    std::optional<std::string> TransactionId;
    float ZylAmount = 0.0f;
    std::uint32_t BloodAmount = 0;
    std::uint32_t BloodPriceForClaim = 0;
    std::optional<Wire::DateTime> Timestamp;
    std::optional<Wire::DateTime> ExpireDate;
    Utils::ObservableVars::Observable<Services::Wallets::ZylTransactionState> ZylTransactionState;
    std::optional<std::int32_t> RepeatableIndex;
};

// One token reward of the list; shared so that screens can watch its state while the list is rebuilt.
struct ZylRewardTransaction {
    ZylRewardTransaction(GameShared::Nft::Data::ZylReward kind, std::string name, ZylTransactionState state)
        : Transaction(std::move(name), state), ZylReward(kind) {}

    ZylTransaction Transaction;
    GameShared::Nft::Data::ZylReward ZylReward;
};

using ZylRewardTransactionPtr = std::shared_ptr<ZylRewardTransaction>;

}  // namespace Services::Wallets
