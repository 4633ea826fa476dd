#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Customization {

// Sent when the customization popup starts to show, respectively when its showing has finished; the
// customization controller keeps IsOnShowColorCustomization in between, and the shop's
// player-in-customization offer condition listens to the first.
class ColorCustomizationOnShowMessage final : public Core::MessageSystem::IMessage {};
class ColorCustomizationAfterShowMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::Customization
