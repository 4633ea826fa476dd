#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Services::Wallets {

// The link to an external crypto wallet; fifth of the six app services. Implemented by the wallet
// subsystem (WalletManager).
class IWalletManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {};

}  // namespace Services::Wallets
