#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Player/IPlayerInfo.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Customization {

// A character's look as values: made empty, then set whole from the parts of a profile or a server
// description (SetCustomizationData). It reads no clan configuration, so it has no selected entity or
// sect configuration. Main thread.
class CustomizationInfo final : public Player::IPlayerCustomization {
public:
    CustomizationInfo() = default;

    // sectId is the record's sect plus one, 0 for none.
    void SetCustomizationData(
        const std::string& name, int clanId, int entityId, int sectId, int level,
        const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
        std::optional<GameShared::User::Data::VipCategory> vipCategory,
        const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) override;
    void SetCustomizationLevel(int level) override { _level.SetValue(level); }
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) override {
        _equipment = equipment;
    }

    int ClanId() const override { return _clanId.Value(); }
    int EntityId() const override { return _entityId.Value(); }
    // 0: no sect, else the sect plus one.
    int SectId() const { return _sectId.Value(); }
    int Level() const { return _level.Value(); }
    bool Initialized() const { return _initialized; }
    const std::optional<GameShared::User::Data::RivuruvCustomization>& Customization() const {
        return _customization;
    }
    const std::vector<GameShared::Config::IdLevel>& Equipment() const { return _equipment; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override;
    // The sect of a look with one (sect id minus one); the first sect for a look without.
    GameShared::User::Data::RivuruvSect RivuruvSect() const override;
    std::string VisualId() const override { return {}; }

    Utils::ObservableVars::Observable<std::string>& Name() override { return _name; }
    const Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return _vipCategory; }

private:
    Utils::ObservableVars::Observable<std::string> _name{"Name", ""};
    Utils::ObservableVars::Observable<int> _clanId{"ClanId", 0};
    Utils::ObservableVars::Observable<int> _entityId{"EntityId", 0};
    Utils::ObservableVars::Observable<int> _sectId{"SectId", 0};
    Utils::ObservableVars::Observable<int> _level{"Level", 0};
    Utils::ObservableVars::Observable<OptionalVipCategory> _vipCategory{"VipCategory", std::nullopt};
    std::optional<GameShared::User::Data::RivuruvCustomization> _customization;
    std::vector<GameShared::Config::IdLevel> _equipment;
    bool _initialized = false;
};

}  // namespace Gameplay::Customization
