#pragma once
// Fetching, creating and selecting the player's progress. The answers of GetSelectedProgressCommand and
// CreateNewProgressCommand travel compressed.

#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Key 2 carries nothing the client uses: written as nil, skipped whatever it holds.
struct GetSelectedProgressResponse {
    Data::PlayerProgressDto Progress;
    DateTime ServerTime{};
    // Token rewards that reached the wallet since the last query.
    Wire::List<Nft::Data::ZylReward> ZylRewardsReceivedOnWallet;
};
WIRE_RECORD(GetSelectedProgressResponse, (0, Progress), (1, ServerTime), (3, ZylRewardsReceivedOnWallet));

struct CreateNewProgressResponse {
    // The new progress, now selected.
    Data::PlayerProgressDto SelectedProgress;
};
WIRE_RECORD(CreateNewProgressResponse, (0, SelectedProgress));

struct GetUserProgressesByWalletRequest {
    Wire::Text WalletAddress;
};
WIRE_RECORD(GetUserProgressesByWalletRequest, (0, WalletAddress));

struct GetUserProgressesByWalletResponse {
    Wire::List<Data::PlayerProgressDto> UserProgresses;
    // Empty when the wallet owns progresses but none is selected.
    std::optional<Data::PlayerProgressDto> SelectedProgress;
};
WIRE_RECORD(GetUserProgressesByWalletResponse, (0, UserProgresses), (1, SelectedProgress));

struct SelectProgressRequest {
    Wire::Text ProgressId;
};
WIRE_RECORD(SelectProgressRequest, (0, ProgressId));

}  // namespace GameShared::User::Rpc
