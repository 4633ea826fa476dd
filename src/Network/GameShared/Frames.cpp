/*
 * Implements the parts of frame handling that don't depend on a request or response type; the
 * templates in the header build on them.
 */
#include "Network/GameShared/Frames.h"

namespace GameShared::Frames {

MessageId ReadMessageId(Bytes frame) {
    // Decodes through the header reader, so the kind is known before a full record type is chosen.
    return Wire::Deserialize<MessageHeaderReader>(frame).Header.Message;
}

ResponseEnvelope ReadResponseEnvelope(Bytes frame) {
    ResponseEnvelope envelope;
    // The decoder stores the end of the envelope in BodyOffset, where ReadResponseBody later
    // starts.
    envelope.Response = Wire::Deserialize<RpcResponse>(frame, &envelope.BodyOffset);
    return envelope;
}

RpcRequest MakeRequest(std::string_view commandName, std::int32_t callNumber) {
    RpcRequest request;
    request.MessageHeader = MessageHeader(MessageId::RpcRequest);
    request.CommandName = std::string(commandName);
    request.CallNumber = callNumber;
    request.UseCompression = IsCompressedCommand(commandName);
    return request;
}

std::vector<std::uint8_t> WritePing() {
    return Wire::Serialize(PingMessage::Create());
}

std::vector<std::uint8_t> WriteAuthorize(const AuthorizeWebsocket& authorize) {
    return Wire::Serialize(authorize);
}

std::vector<std::uint8_t> WriteErrorAnswer(std::int32_t callNumber, const RpcException& error) {
    // Nothing is appended after the envelope, since ReadAnswer throws on an error part before it
    // looks for a body.
    return Wire::Serialize(RpcResponse(MessageHeader(MessageId::RpcResponse), callNumber, error));
}

}  // namespace GameShared::Frames
