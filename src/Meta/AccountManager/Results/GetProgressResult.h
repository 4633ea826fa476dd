#pragma once
// What a progress load hands the account layer.

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/Nullable.h"

namespace Meta::AccountManager {

// Whether this load made the account's first progress, the selected progress and the token rewards the
// server reports as already paid out to the wallet, as received.
struct GetProgressResult {
    bool IsNewProgress = false;
    GameShared::User::Data::PlayerProgressDto Progress;
    Wire::List<GameShared::Nft::Data::ZylReward> ZylRewardsReceivedOnWallet;
};

}  // namespace Meta::AccountManager
