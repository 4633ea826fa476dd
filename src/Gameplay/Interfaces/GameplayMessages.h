#pragma once

// The plain gameplay messages of the message bus.

#include <string>
#include <utility>

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::GameplayFlow {

// Sent after every arrival; an empty id is the lobby.
class LocationTransitionedMessage final : public Core::MessageSystem::IMessage {
public:
    LocationTransitionedMessage(std::string from, std::string to)
        : from(std::move(from)), to(std::move(to)) {}
    std::string from;
    std::string to;
};

class LeaveFromOnlineRoomMessage final : public Core::MessageSystem::IMessage {};

class CustomizationCompleteMessage final : public Core::MessageSystem::IMessage {};

class RestoreFullHealthAnimationMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::GameplayFlow
