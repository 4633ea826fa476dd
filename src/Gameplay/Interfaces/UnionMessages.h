#pragma once

// The alliances' messages on the app's message bus; the shop's offer conditions listen to them.

#include "Core/MessageSystem/IMessage.h"
#include "Network/GameShared/Union/Data/UnionEntryDto.h"
#include "Network/GameShared/Union/Data/UnionUpdateStatus.h"

namespace Gameplay::Unions::Messages {

// The player accepted an alliance.
class UnionAcceptedMessage final : public Core::MessageSystem::IMessage {};

// The player's alliance request was sent.
class UnionOutgoingMessage final : public Core::MessageSystem::IMessage {};

// The server pushed a change of an alliance.
class UnionUpdatedMessage final : public Core::MessageSystem::IMessage {
public:
    UnionUpdatedMessage(GameShared::Union::Data::UnionEntryDto union_,
                        GameShared::Union::Data::UnionUpdateStatus status)
        : Union(std::move(union_)), Status(status) {}
    GameShared::Union::Data::UnionEntryDto Union;
    GameShared::Union::Data::UnionUpdateStatus Status;
};

}  // namespace Gameplay::Unions::Messages
