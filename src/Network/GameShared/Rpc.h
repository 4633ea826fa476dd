#pragma once
// The envelopes of a call and of its answer.

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/RpcException.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Filled by the sender; followed in the frame by the request record.
struct RpcRequest {
    GameShared::MessageHeader MessageHeader;
    Wire::Text CommandName;
    std::int32_t CallNumber{};
    bool UseCompression{};
};
WIRE_RECORD(RpcRequest, (0, MessageHeader), (1, CommandName), (2, CallNumber), (3, UseCompression));

// Followed by the response record unless Exception is set.
struct RpcResponse {
    GameShared::MessageHeader MessageHeader;
    std::int32_t CallNumber{};
    std::optional<RpcException> Exception;

    RpcResponse() = default;
    explicit RpcResponse(std::int32_t callNumber)
        : MessageHeader(MessageId::RpcResponse), CallNumber(callNumber) {}
    RpcResponse(const std::exception& exception, std::int32_t callNumber)
        : MessageHeader(MessageId::RpcResponse), CallNumber(callNumber), Exception(RpcException(exception)) {}
    RpcResponse(GameShared::MessageHeader messageHeader, std::int32_t callNumber,
                std::optional<RpcException> exception)
        : MessageHeader(messageHeader), CallNumber(callNumber), Exception(std::move(exception)) {}
};
WIRE_RECORD(RpcResponse, (0, MessageHeader), (1, CallNumber), (2, Exception));

// Commands whose answers come LZ4-compressed; names compare exactly.
inline constexpr std::array<std::string_view, 3> CompressedCommands = {
    "GetSelectedProgressCommand", "GetLocationProgressCommand", "CreateNewProgressCommand"};

constexpr bool IsCompressedCommand(std::string_view commandName) {
    for (auto name : CompressedCommands)
        if (name == commandName) return true;
    return false;
}

}  // namespace GameShared
