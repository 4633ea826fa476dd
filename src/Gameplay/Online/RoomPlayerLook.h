#pragma once

#include <memory>

#include "Gameplay/Customization/CustomizationInfo.h"

namespace GameShared::Room::Data {
struct RoomPlayerFullInfo;
}

namespace Gameplay::Online {

// A remote player's look from his server description: entity id = the gender value, sect id = the sect
// value + 1, initialised. The same rule for room players, PvP opponents and profiles.
std::shared_ptr<Customization::CustomizationInfo> CreateCustomizationInfo(
    const GameShared::Room::Data::RoomPlayerFullInfo& info);

}  // namespace Gameplay::Online
