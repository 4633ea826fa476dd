#include "Gameplay/Customization/CustomizationInfo.h"

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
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

void CustomizationInfo::SetCustomizationData(
    const std::string& name, int clanId, int entityId, int sectId, int level,
    const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
    std::optional<GameShared::User::Data::VipCategory> vipCategory,
    const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) {
    _customization = customization;
    _equipment = equipment;
    _initialized = initialized;
    ClanIdObservable.SetValue(clanId);
    EntityIdObservable.SetValue(entityId);
    SectIdObservable.SetValue(sectId);
    LevelObservable.SetValue(level);
    _vipCategory.SetValue(vipCategory);
    _name.SetValue(name);
    _changed.Invoke();
}

const ClanEntityConfig* CustomizationInfo::SelectedEntity() const {
    return BloodlineCatalogue::ClanEntity(ClanId(), EntityId());
}

std::string CustomizationInfo::VisualId() const {
    const auto* entity = SelectedEntity();
    return entity ? entity->characterVisual : std::string();
}

std::vector<GameShared::User::Data::CustomizationData> CustomizationInfo::GetCustomizationData() const {
    if (!_customization) return {};
    return _customization->Customizations;
}

GameShared::User::Data::RivuruvSect CustomizationInfo::RivuruvSect() const {
    const int sect = SectId() > 0 ? SectId() - 1 : 0;
    return static_cast<GameShared::User::Data::RivuruvSect>(sect & 0xFF);
}

}  // namespace Gameplay::Customization
