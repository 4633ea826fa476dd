#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Player::Power {

// Sent when the server has accepted a power upgrade.
class PowerUpgradedMessage final : public Core::MessageSystem::IMessage {};

// Sent when the popup that presents a new power level has closed (the shop's offers listen to it).
class PowerUpgradeWindowClosedMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::Player::Power
