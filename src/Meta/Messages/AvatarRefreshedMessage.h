#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Meta::Messages {

// The player's avatar picture changed; avatar drawers reload it.
class AvatarRefreshedMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Meta::Messages
