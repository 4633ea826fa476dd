#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Id of the freshly minted NFT (32-bit here, unlike the earned-NFT push).
struct MintResponse {
    std::int32_t NftId{};
};
WIRE_RECORD(MintResponse, (0, NftId));

}  // namespace GameShared::Nft::Rpc
