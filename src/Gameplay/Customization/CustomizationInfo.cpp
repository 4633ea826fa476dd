#include "Gameplay/Customization/CustomizationInfo.h"

namespace Gameplay::Customization {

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
}

std::string CustomizationInfo::VisualId() const {
    return {};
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
