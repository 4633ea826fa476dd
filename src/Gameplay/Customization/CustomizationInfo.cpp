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
    _clanId.SetValue(clanId);
    _entityId.SetValue(entityId);
    _sectId.SetValue(sectId);
    _level.SetValue(level);
    _vipCategory.SetValue(vipCategory);
    _name.SetValue(name);
}

std::vector<GameShared::User::Data::CustomizationData> CustomizationInfo::GetCustomizationData() const {
    if (!_customization) return {};
    return _customization->Customizations;
}

GameShared::User::Data::RivuruvSect CustomizationInfo::RivuruvSect() const {
    const int sect = _sectId.Value() > 0 ? _sectId.Value() - 1 : 0;
    return static_cast<GameShared::User::Data::RivuruvSect>(sect & 0xFF);
}

}  // namespace Gameplay::Customization
