#pragma once

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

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
};

}  // namespace Services::Wallets
