#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// State of the NFT claim; PositionInQueue is empty when not queued.
struct GetTransferStatusResponse {
    ::GameShared::Nft::Data::TransferStatus Status{};
    std::optional<std::int32_t> PositionInQueue;
};
WIRE_RECORD(GetTransferStatusResponse, (0, Status), (1, PositionInQueue));

}  // namespace GameShared::Nft::Rpc
