#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// A transfer transaction signed by the wallet, as hexadecimal text.
struct TransferNftRequest {
    Wire::Text SignedTransactionHex;
};
WIRE_RECORD(TransferNftRequest, (0, SignedTransactionHex));

}  // namespace GameShared::Nft::Rpc
