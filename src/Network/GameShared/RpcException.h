#pragma once
// The error part of an answer.

#include <exception>
#include <optional>
#include <string>

#include "Network/GameShared/RpcErrorCode.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

struct RpcException {
    GameShared::RpcErrorCode RpcErrorCode{};
    std::optional<std::string> ErrorMessage;

    RpcException() = default;
    explicit RpcException(GameShared::RpcErrorCode code) : RpcErrorCode(code) {}
    RpcException(GameShared::RpcErrorCode code, std::string errorMessage)
        : RpcErrorCode(code), ErrorMessage(std::move(errorMessage)) {}
    // From any exception: the code of an ExceptionWithCode, else UnhandledException; its message.
    explicit RpcException(const std::exception& exception);

    friend bool operator==(const RpcException&, const RpcException&) = default;
};
WIRE_RECORD(RpcException, (0, RpcErrorCode), (1, ErrorMessage));

}  // namespace GameShared
