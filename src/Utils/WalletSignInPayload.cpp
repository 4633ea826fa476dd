/*
 * Builds the sign-in body as compact JSON; ordered_json keeps keys in insertion order.
 */
#include "Utils/WalletSignInPayload.h"

#include <nlohmann/json.hpp>

namespace Utils {

std::string WalletSignInPayload::ToJson() const {
    nlohmann::ordered_json body;
    body["SignedMessage"] = _signedMessage;
    body["Address"] = _address;
    return body.dump();
}

}  // namespace Utils
