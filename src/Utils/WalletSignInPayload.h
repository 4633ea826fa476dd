#pragma once

#include <string>
#include <utility>

namespace Utils {

// The body of the wallet sign-in request (posted to "/signin/json").
class WalletSignInPayload {
public:
    WalletSignInPayload(std::string signedMessage, std::string address)
        : _signedMessage(std::move(signedMessage)), _address(std::move(address)) {}

    // The wallet's signature of the sign-in message that the server sent.
    const std::string& SignedMessage() const { return _signedMessage; }
    // The saved wallet address.
    const std::string& Address() const { return _address; }

    // {"SignedMessage":...,"Address":...}: exactly these keys, in this order.
    std::string ToJson() const;

private:
    std::string _signedMessage;
    std::string _address;
};

}  // namespace Utils
