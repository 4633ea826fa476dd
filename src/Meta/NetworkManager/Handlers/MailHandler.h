#pragma once
// The mailbox calls: fetch newer mail, mark read, take a reward, delete, and put a client-made mail into
// the player's own mailbox. Sent through the owner's call path (the network manager, or a test double with
// the same Send). Main thread; nothing is caught: failures reach the caller as the call path passes them.

#include <cstdint>
#include <utility>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

template <class TOwner>
class MailHandler {
public:
    using MailCategory = GameShared::Mail::Data::MailCategory;
    using TextWithParameters = GameShared::Mail::Data::TextWithParameters;
    using MailMessages = Wire::List<GameShared::Mail::Data::MailMessageDto>;

    explicit MailHandler(TOwner& owner) : _owner(owner) {}

    // The mail after lastKnownMailId (0: from the start), as answered: neither sorted nor filtered, and a
    // nil list stays nil.
    Tasks::Task<MailMessages> GetMessagesAsync(std::int64_t lastKnownMailId) {
        Network::RpcCommands::GetMailCommand::Request request;
        request.LastKnownMailId = lastKnownMailId;
        auto response =
            co_await _owner.template Send<Network::RpcCommands::GetMailCommand>(std::move(request));
        co_return std::move(response.Messages);
    }
    Tasks::Task<void> DeleteMailAsync(std::int64_t mailId) {
        Network::RpcCommands::DeleteMailCommand::Request request;
        request.MailId = mailId;
        co_await _owner.template Send<Network::RpcCommands::DeleteMailCommand>(std::move(request));
    }
    Tasks::Task<void> SetMailReadAsync(std::int64_t mailId) {
        Network::RpcCommands::SetMailReadCommand::Request request;
        request.MailId = mailId;
        co_await _owner.template Send<Network::RpcCommands::SetMailReadCommand>(std::move(request));
    }
    Tasks::Task<void> TakeMailRewardAsync(std::int64_t mailId) {
        Network::RpcCommands::TakeMailRewardCommand::Request request;
        request.MailId = mailId;
        co_await _owner.template Send<Network::RpcCommands::TakeMailRewardCommand>(std::move(request));
    }
    Tasks::Task<void> SendLocalMailAsync(MailCategory category, TextWithParameters title,
                                         TextWithParameters body) {
        Network::RpcCommands::SendLocalMailCommand::Request request;
        request.Category = category;
        request.Title = std::move(title);
        request.Body = std::move(body);
        co_await _owner.template Send<Network::RpcCommands::SendLocalMailCommand>(std::move(request));
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
