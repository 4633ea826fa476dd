#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Core/IDisposable.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Services/Wallets/ZylRewardTransaction.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

// The token rewards the player can claim to the linked wallet, held by the wallet manager. Implemented by
// the wallet subsystem. Main thread.
class ITransactionsService : public Core::IDisposable {
public:
    // The entries of the offered kinds, expired ones marked first.
    virtual std::vector<ZylRewardTransactionPtr> AvailableRewards() = 0;
    // Rebuilds the entries from the configuration and the cached progress; at every entry into gameplay.
    virtual void Initialize() = 0;
    // Fetches the progress again and derives the entries' states from it.
    virtual Tasks::Task<void> RefreshTransactions() = 0;
    virtual bool IsRewardAvailable(GameShared::Nft::Data::ZylReward kind) const = 0;
    // The server claim; false when it was refused (the player has been told why).
    virtual Tasks::Task<bool> TakeReward(GameShared::Nft::Data::ZylReward kind,
                                         std::optional<std::int64_t> mexcId,
                                         std::optional<std::int64_t> gateId,
                                         std::optional<std::int32_t> repeatableIndex) = 0;
    // The token's exchange rate, asked at most every 30 s; 0 after a failure.
    virtual Tasks::Task<double> GetRate() = 0;
    virtual void ClickOnReward(const ZylRewardTransactionPtr& transaction) = 0;
    virtual float GetZylReward(GameShared::Nft::Data::ZylReward kind) const = 0;
    virtual ZylRewardTransactionPtr GetTransactionByRewardType(
        GameShared::Nft::Data::ZylReward kind, std::optional<std::int32_t> repeatableIndex) const = 0;
};

}  // namespace Services::Wallets
