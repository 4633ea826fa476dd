#pragma once

#include <vector>

#include "Core/IDisposable.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace Gameplay::Player {

// What the server calls read of the local player's look. Implemented by the character customization
// subsystem (CustomizationInfo).
class IPlayerCustomizationInfo {
public:
    virtual ~IPlayerCustomizationInfo() = default;
    // Current values of the chosen clan and of the chosen clan entity.
    virtual int ClanId() const = 0;
    virtual int EntityId() const = 0;
    // One record per entity customization of the look, in order.
    virtual std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const = 0;
    // The sect of the look: the low byte of the sect id minus one.
    virtual GameShared::User::Data::RivuruvSect RivuruvSect() const = 0;
};

// The local player's model while gameplay runs, registered in the gameplay service locator. Implemented
// by the player model subsystem (PlayerInfo).
class IPlayerInfo : public Core::IDisposable {
public:
    virtual int Level() const = 0;
    virtual IPlayerCustomizationInfo& CustomizationInfo() = 0;
};

}  // namespace Gameplay::Player
