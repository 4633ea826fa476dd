#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// A login flow state whose screen is not built yet; the flow enters and leaves it, and whoever stands in
// for the player requests its keys. It is the choice of import methods: requests "OnGuestAccount",
// "OnImportLoginMethod", "OnImportSideWallet" or "OnReturned".
class ImportMethodsState : public Core::Flow::UIState {
public:
    // Set by the account import flow: only the external wallets are offered.
    bool ImportWalletsOnly() const { return _importWalletsOnly; }
    void SetImportWalletsOnly(bool value) { _importWalletsOnly = value; }

private:
    bool _importWalletsOnly = false;
};

}  // namespace Meta::AccountManager::UIFlow::States
