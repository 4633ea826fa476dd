#pragma once
// Typed helpers for scripting the loopback server: answers from records, requests and pushes as
// records. Pulls in the codec (msgpack): include from test .cpp files.

#include "Network/GameShared/Wire/WireCodec.h"
#include "server/LoopbackServer.h"

namespace TestServer {

template <class TResponse>
Answer Reply(const TResponse& record, BodyForm form = BodyForm::Plain) {
    Answer answer;
    answer.Body = Wire::Serialize(record);
    answer.Form = form;
    return answer;
}

inline Answer Fail(GameShared::RpcErrorCode code, std::optional<std::string> message = std::nullopt) {
    Answer answer;
    answer.ErrorCode = code;
    answer.ErrorMessage = std::move(message);
    return answer;
}

template <class TRequest>
TRequest RequestOf(const CallInfo& call) {
    return Wire::Deserialize<TRequest>(call.Request);
}

// A push frame is the push record alone.
template <class TPush>
Bytes PushFrame(const TPush& record) {
    return Wire::Serialize(record);
}

}  // namespace TestServer
