#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Meta::AccountManager {

// Sent on the app message bus when a login flow completes (silently or not).
struct LoginCompletedMessage final : Core::MessageSystem::IMessage {};

}  // namespace Meta::AccountManager
