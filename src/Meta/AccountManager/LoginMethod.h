#pragma once

namespace Meta::AccountManager {

// How an account signs in; None is the wallet sign-in with the account's own key or an external wallet.
enum class LoginMethod {
    None = 0,
    SocialApple = 1,
    SocialGoogle = 2,
    SocialFacebook = 3,
    DeviceID = 4,
    WalletConnect = 5,
    WalletID = 6
};

}  // namespace Meta::AccountManager
