#pragma once

namespace Meta::AccountManager::UIFlow {

// The transition keys that the account states request; each value is its own name. "OnCompleted" and
// "OnReturned" are Core::Flow::BaseFlow's OnCompletedStateKey and ReturnToPreviousStateKey.
struct AccountFlowTransitionNames {
    static constexpr const char* OnHasAccount = "OnHasAccount";
    static constexpr const char* OnMigrationRequired = "OnMigrationRequired";
    static constexpr const char* OnMigrationGuestRequired = "OnMigrationGuestRequired";
    static constexpr const char* OnLoginRequired = "OnLoginRequired";
    static constexpr const char* OnShownWords = "OnShownWords";
    static constexpr const char* OnShownPrivateKey = "OnShownPrivateKey";
    static constexpr const char* OnGuestAccount = "OnGuestAccount";
    static constexpr const char* OnImportMethodsSelected = "OnImportMethodsSelected";
    static constexpr const char* OnPlayByWalletId = "OnPlayByWalletId";
    static constexpr const char* OnImportSideWallet = "OnImportSideWallet";
    static constexpr const char* OnImportLoginMethod = "OnImportLoginMethod";
    static constexpr const char* OnAccountCompleted = "OnAccountCompleted";
    // Offered by the private-key node: a recovery phrase instead of a key.
    static constexpr const char* OnImportWordsSelected = "OnImportWordsSelected";
};

}  // namespace Meta::AccountManager::UIFlow
