#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Customization {
struct ClanEntityConfig;
struct SectConfig;
class EntityCustomizationInfo;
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

    // What a model shows of the look. A look that never changes has no change event (nullptr) and none of
    // the observable values; its level, sect id (0: none) and worn equipment are then fixed.
    struct ObservedValues {
        Utils::ObservableVars::Observable<int>* clanId = nullptr;
        Utils::ObservableVars::Observable<int>* entityId = nullptr;
        Utils::ObservableVars::Observable<int>* sectId = nullptr;
        Utils::ObservableVars::Observable<int>* level = nullptr;
        // The looped emote (a CharacterAnimationType value, 0 for none).
        Utils::ObservableVars::Observable<int>* emoteId = nullptr;
    };
    virtual ObservedValues Observed() { return {}; }
    // Raised after any part of the look has changed: a model shows it whole again.
    virtual Engine::Event<>* OnCustomizationChanged() { return nullptr; }
    virtual int LookLevel() const { return 0; }
    virtual int LookSectId() const { return 0; }
    virtual std::vector<GameShared::Config::IdLevel> LookEquipment() const { return {}; }
    // The entity customizations a model applies, in the look's order; none for a look without them.
    virtual std::vector<Customization::EntityCustomizationInfo*> LookCustomizations() const { return {}; }
    virtual ::Core::Media::SoundId EmoteSound() const { return ::Core::Media::SoundId::None; }
};

}  // namespace Gameplay::Player
