/*
 * Builds a new look object from a server description, passing the enum values on as plain
 * integers.
 */
#include "Gameplay/Online/RoomPlayerLook.h"

#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace Gameplay::Online {

std::shared_ptr<Customization::CustomizationInfo> CreateCustomizationInfo(
    const GameShared::Room::Data::RoomPlayerFullInfo& info) {
    auto look = std::make_shared<Customization::CustomizationInfo>();
    // Only the sect is shifted: a sect value of 0 goes in as 1, while clan and gender keep their
    // numbers.
    look->SetCustomizationData(info.Name, static_cast<int>(info.Clan), static_cast<int>(info.Gender),
                               static_cast<int>(info.Sect) + 1, info.Level, info.Customization,
                               info.VipCategory, info.Equipment, true);
    return look;
}

}  // namespace Gameplay::Online
