#pragma once

// The bodies of WebSocketHandler's call: include where SendRpc is instantiated (the server API's command
// execution, tests). Pulls in the wire codec (msgpack): never from a widely included header.

#include <exception>
#include <span>
#include <vector>

#include "Engine/Clock.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/GameShared/Frames.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Waits.h"
#include "Tasks/Wake.h"

namespace Meta::NetworkManager {

inline void WebSocketHandler::ThrowIfDisposed(const std::shared_ptr<WebSocketHandler*>& alive) {
    if (!*alive) throw Tasks::OperationCanceledException("WebSocketHandler disposed during a call");
}

template <class TRequest, class TResponse>
Tasks::Task<TResponse> WebSocketHandler::SendRpc(std::string command, TRequest request) {
    // A call still waiting when its handler goes away ends as cancelled instead of reading freed state.
    const std::shared_ptr<WebSocketHandler*> alive = _alive;
    while (true) {
        const auto attemptFrame = Tasks::Scheduler::Main().Now().frameCount;
        co_await _networkManager.WaitForInternetReach();
        ThrowIfDisposed(alive);
        while (!IsReady()) {
            co_await Tasks::NextFrame();
            ThrowIfDisposed(alive);
        }
        const std::int32_t currentCallNumber = TakeCallNumber();
        co_await SendSingleRpc(command, request, currentCallNumber);
        ThrowIfDisposed(alive);
        if (_rpcResponses.Contains(currentCallNumber))
            co_return ProcessResponse<TResponse>(currentCallNumber);
        AbandonCallNumber(currentCallNumber);
        // An attempt that failed without waiting (a send that threw) lets a frame pass before the next.
        if (Tasks::Scheduler::Main().Now().frameCount == attemptFrame) co_await Tasks::NextFrame();
    }
}

template <class TRequest>
Tasks::Task<void> WebSocketHandler::SendSingleRpc(const std::string& command, const TRequest& request,
                                                  std::int32_t currentCallNumber) {
    const std::shared_ptr<WebSocketHandler*> alive = _alive;
    try {
        const GameShared::RpcRequest envelope = GameShared::Frames::MakeRequest(command, currentCallNumber);
        if (envelope.UseCompression) _compressedRequests.push_back(currentCallNumber);
        Send(GameShared::Frames::WriteCall(envelope, request));
        const auto deadline = Engine::Clock::MonotonicNow() + CallTimeout;
        // Looked at once a frame, and at once when the receive thread stores an answer (it wakes the loop).
        while (!_rpcResponses.Contains(currentCallNumber)) {
            if (deadline < Engine::Clock::MonotonicNow()) co_return;
            co_await Tasks::NextFrameOrWake();
            ThrowIfDisposed(alive);
        }
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        LogSendFailure(error);
    }
}

template <class TResponse>
TResponse WebSocketHandler::ProcessResponse(std::int32_t currentCallNumber) {
    const RpcResponseStore::Frame frame = _rpcResponses.TryGet(currentCallNumber);
    // Taken whatever the answer holds: an error, a body that cannot be decoded or a good one.
    const bool compressed = TakeCompressionMark(currentCallNumber);
    _rpcResponses.Remove(currentCallNumber);
    const std::span<const std::uint8_t> bytes =
        frame ? std::span<const std::uint8_t>(*frame) : std::span<const std::uint8_t>();
    return GameShared::Frames::ReadAnswer<TResponse>(bytes, compressed);
}

}  // namespace Meta::NetworkManager
