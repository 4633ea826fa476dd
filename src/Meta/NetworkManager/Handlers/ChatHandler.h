#pragma once
// Server calls of the global and room text chat, sent through the owner's call path (the network manager,
// or a test double with the same Send/Execute). Main thread; no state. The text is sent as given.

#include <string>
#include <utility>
#include <vector>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

template <class TOwner>
class ChatHandler {
public:
    using ChatSource = GameShared::Chat::Data::ChatSource;
    using ChatMessageData = GameShared::Chat::Data::ChatMessageData;

    explicit ChatHandler(TOwner& owner) : _owner(owner) {}

    Tasks::Task<std::vector<ChatMessageData>> GetChatHistory(ChatSource target) {
        Network::RpcCommands::GetChatHistoryCommand::Request request;
        request.Target = target;
        auto response =
            co_await _owner.template Send<Network::RpcCommands::GetChatHistoryCommand>(std::move(request));
        co_return std::vector<ChatMessageData>(std::move(response.History));
    }

    Tasks::Task<void> SendChatMessage(std::string message, ChatSource target) {
        Network::RpcCommands::SendChatMessageCommand::Request request;
        request.Message = std::move(message);  // an empty text goes out as "", not nil
        request.Target = target;
        co_await _owner.template Send<Network::RpcCommands::SendChatMessageCommand>(std::move(request));
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
