#pragma once
// What a failed server call raises in the client; features choose their reaction by Code.

#include <stdexcept>
#include <string>

#include "Network/GameShared/RpcErrorCode.h"

namespace GameShared {

class ExceptionWithCode : public std::runtime_error {
public:
    // The message is the general default text.
    explicit ExceptionWithCode(GameShared::RpcErrorCode code);
    ExceptionWithCode(GameShared::RpcErrorCode code, const std::string& message);

    // "{0}: {1}": the code's name (or number) and the general text of the exception (type and message).
    std::string ToString() const;

    GameShared::RpcErrorCode Code;
};

}  // namespace GameShared
