#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Lobby::Skills::Messages {

// A skill booster was opened; the shop's offer conditions listen.
class BoosterOpenedMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::Lobby::Skills::Messages
