#pragma once

namespace Services::Wallets {

// The wallet that signs for an account: None is the account's own key on the device.
enum class WalletService {
    None = 0,
    Metamask = 1,
    WalletConnect = 2,
    TrustWallet = 3,
    Bybit = 4,
    OKX = 5,
    GateIO = 6,
    Binance = 7
};

}  // namespace Services::Wallets
