// The look of a participant, an opponent or a profile from the server's description of a player: the same
// rule wherever another player is shown.

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace Gameplay::Customization {

std::shared_ptr<CustomizationInfo> CustomizationInfo::FromRoomPlayer(
    const GameShared::Room::Data::RoomPlayerFullInfo& info) {
    auto look = std::make_shared<CustomizationInfo>();
    look->SetCustomizationData(info.Name, static_cast<int>(info.Clan), static_cast<int>(info.Gender),
                               static_cast<int>(info.Sect) + 1, info.Level, info.Customization,
                               info.VipCategory, info.Equipment, true);
    return look;
}

}  // namespace Gameplay::Customization
