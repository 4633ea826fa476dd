#pragma once

#include <cstdint>

namespace GameShared::Nft::Data {

// How far the character's NFT claim has got.
enum class TransferStatus : std::uint8_t {
    NotMinted = 0,
    NotTransferred = 1,
    InProgress = 2,
    Transferred = 3,
};

}  // namespace GameShared::Nft::Data
