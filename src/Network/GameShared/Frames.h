#pragma once
// Reading and writing whole socket frames: one record led by the header, and for a call and for an
// answer without an error part the request or response record right after it. Pulls in the codec
// (msgpack): include from .cpp files only.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Network/GameShared/AuthorizeWebsocket.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Rpc.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace GameShared::Frames {

using Bytes = std::span<const std::uint8_t>;

// The kind of any frame, from its first record's element 0. Throws Wire::WireDecodeException.
MessageId ReadMessageId(Bytes frame);

struct ResponseEnvelope {
    RpcResponse Response;
    std::size_t BodyOffset = 0;  // first byte after the envelope
};

// The answer's envelope and where its body starts. Throws Wire::WireDecodeException.
ResponseEnvelope ReadResponseEnvelope(Bytes frame);

// The envelope a call to `commandName` goes out with; compression is asked for exactly the
// compressed commands.
RpcRequest MakeRequest(std::string_view commandName, std::int32_t callNumber);

std::vector<std::uint8_t> WritePing();
std::vector<std::uint8_t> WriteAuthorize(const AuthorizeWebsocket& authorize);
std::vector<std::uint8_t> WriteErrorAnswer(std::int32_t callNumber, const RpcException& error);

// A call frame: the envelope, then the request record, in one buffer.
template <class TRequest>
std::vector<std::uint8_t> WriteCall(const RpcRequest& envelope, const TRequest& request) {
    std::vector<std::uint8_t> frame;
    Wire::SerializeTo(frame, envelope);
    Wire::SerializeTo(frame, request);
    return frame;
}

template <class TRequest>
std::vector<std::uint8_t> WriteCall(std::string_view commandName, std::int32_t callNumber,
                                    const TRequest& request) {
    return WriteCall(MakeRequest(commandName, callNumber), request);
}

// A successful answer; with `compressed` the body takes the compressed form from 64 bytes on.
template <class TResponse>
std::vector<std::uint8_t> WriteAnswer(std::int32_t callNumber, const TResponse& body, bool compressed) {
    std::vector<std::uint8_t> frame;
    Wire::SerializeTo(frame, RpcResponse(callNumber));
    Wire::SerializeTo(frame, body, compressed ? Wire::CompressedOptions : Wire::DefaultOptions);
    return frame;
}

// The body of an answer whose envelope ends at `bodyOffset`; `compressed` accepts the compressed forms.
template <class TResponse>
TResponse ReadResponseBody(Bytes frame, std::size_t bodyOffset, bool compressed) {
    return Wire::DeserializeAt<TResponse>(frame, bodyOffset, nullptr,
                                          compressed ? Wire::CompressedOptions : Wire::DefaultOptions);
}

// The typed answer of a call: an error part becomes ExceptionWithCode (code and server message),
// anything unreadable Wire::WireDecodeException.
template <class TResponse>
TResponse ReadAnswer(Bytes frame, bool compressed) {
    const ResponseEnvelope envelope = ReadResponseEnvelope(frame);
    if (const auto& error = envelope.Response.Exception) {
        if (error->ErrorMessage) throw ExceptionWithCode(error->RpcErrorCode, *error->ErrorMessage);
        throw ExceptionWithCode(error->RpcErrorCode);
    }
    return ReadResponseBody<TResponse>(frame, envelope.BodyOffset, compressed);
}

}  // namespace GameShared::Frames
