#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Lobby::Skills::Messages {

// The popup of an opened booster has hidden; the shop's booster-opened offer condition listens.
class BoosterWindowClosedMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::Lobby::Skills::Messages
