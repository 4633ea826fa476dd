#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Location::UI {

// Asks the HUD's player panel ("PlayerInfoPanel") to play its full-health restore animation.
class RestoreFullHealthAnimationMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::Location::UI
