#pragma once

namespace Services::Wallets {

// The token reward transactions of the play-to-earn side, held by the wallet manager. Implemented by the
// wallet subsystem.
class ITransactionsService {
public:
    virtual ~ITransactionsService() = default;
    // Called once by the gameplay initializer.
    virtual void Initialize() = 0;
};

}  // namespace Services::Wallets
