#pragma once

#include <optional>
#include <string>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Customization {
struct ClanEntityConfig;
struct SectConfig;
}  // namespace Gameplay::Customization

namespace Gameplay::Player {

// The look of a character (the player's own, other players', battle fighters', previews). Implemented by
// the character customization subsystem (CustomizationInfo and the preview wrappers).
class ICustomizationInfo {
public:
    using OptionalVipCategory = std::optional<GameShared::User::Data::VipCategory>;

    virtual ~ICustomizationInfo() = default;

    // The character's own name; may be empty.
    virtual Utils::ObservableVars::Observable<std::string>& Name() = 0;
    // The selected appearance entity of the character's clan, or nullptr when there is none.
    virtual const Customization::ClanEntityConfig* SelectedEntity() const = 0;
    // The character's VIP level; no value: not a VIP.
    virtual Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() = 0;
    // The configuration of the character's sect, or nullptr when none has its sect id (the lookup logs
    // that). Looks that carry no sect have none.
    virtual const Customization::SectConfig* SelectedSect() const { return nullptr; }
};

}  // namespace Gameplay::Player
