#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Mints the character NFT; carries nothing.
struct MintRequest {};
WIRE_RECORD(MintRequest);

}  // namespace GameShared::Nft::Rpc
