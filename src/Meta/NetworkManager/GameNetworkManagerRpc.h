#pragma once
// The call bodies of GameNetworkManager: include where server calls are sent. Pulls in the wire codec.

#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/WebSocketHandlerRpc.h"

namespace Meta::NetworkManager {

template <class TRequest, class TResponse>
Tasks::Task<TResponse> GameNetworkManager::SendRpc(std::string commandName, TRequest request) {
    // A coroutine: a failure while the link's call starts reaches the awaiting caller, never the sender.
    co_return co_await _webSocketHandler->SendRpc<TRequest, TResponse>(std::move(commandName),
                                                                       std::move(request));
}

}  // namespace Meta::NetworkManager
