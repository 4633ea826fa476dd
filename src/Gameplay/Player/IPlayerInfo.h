#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"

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
    // Counts sects from 1; 0 is no sect, which RivuruvSect cannot tell from the first one.
    virtual int SectId() const = 0;
};

// The local player's own look as the player model drives it: set up from the progress record, its level
// kept equal to the player's. Implemented by the character customization subsystem (CustomizationInfo).
class IPlayerCustomization : public IPlayerCustomizationInfo, public ICustomizationInfo {
public:
    // sectId is the record's sect plus one, 0 for none.
    virtual void SetCustomizationData(
        const std::string& name, int clanId, int entityId, int sectId, int level,
        const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
        std::optional<GameShared::User::Data::VipCategory> vipCategory,
        const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) = 0;
    virtual void SetCustomizationLevel(int level) = 0;
    virtual void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) = 0;
    // The character visual id of the selected entity.
    virtual std::string VisualId() const = 0;
};

// The local player's model while gameplay runs, registered in the gameplay service locator. Implemented
// by the player model subsystem (PlayerInfo).
class IPlayerInfo : public Core::IDisposable {
public:
    virtual int Level() const = 0;
    virtual IPlayerCustomizationInfo& CustomizationInfo() = 0;
};

}  // namespace Gameplay::Player
