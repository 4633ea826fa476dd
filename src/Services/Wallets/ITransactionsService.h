#pragma once

#include <memory>
#include <optional>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

enum class ZylTransactionState {
    None = 0,
    ReadyToClaim = 1,
    InProgress = 2,
    Success = 4,
    Failed = 8,
    Expired = 16
};

// One token reward entry: its kind and the state of its claim transaction.
struct ZylRewardTransaction {
    GameShared::Nft::Data::ZylReward ZylReward{};
    ZylTransactionState State = ZylTransactionState::None;
};

// The token reward transactions of the play-to-earn side, held by the wallet manager. Implemented by the
// wallet subsystem.
class ITransactionsService {
public:
    virtual ~ITransactionsService() = default;
    // Called once by the gameplay initializer.
    virtual void Initialize() = 0;
    // The token's exchange rate; fails with the rate source's error.
    virtual Tasks::Task<double> GetRate() = 0;
    // Whether a token reward kind is offered to the player, and its token amount.
    virtual bool IsRewardAvailable(GameShared::Nft::Data::ZylReward kind) const = 0;
    virtual float GetZylReward(GameShared::Nft::Data::ZylReward kind) const = 0;
    // The entry of a reward kind (and repeat index for the repeatable kind); nullptr when there is none.
    virtual std::shared_ptr<ZylRewardTransaction> GetTransactionByRewardType(
        GameShared::Nft::Data::ZylReward kind, std::optional<int> repeatableIndex) = 0;
    // Nothing while the entry's transaction is InProgress or Success; otherwise starts the claim flow of its
    // kind and hides "InAppPromoExchangePopupView".
    virtual void ClickOnReward(const std::shared_ptr<ZylRewardTransaction>& entry) = 0;
};

}  // namespace Services::Wallets
