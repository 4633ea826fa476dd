#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Saving/Data/AmuletSaveData.h"
#include "Network/ClientEnums/ImpactType.h"
#include "Network/ClientEnums/SoundId.h"

namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
}

namespace Gameplay::Lobby::StatsDrawers {

// The sounds and animator parameters of one impact type.
struct ImpactAnimations {
    Core::Gameplay::ImpactType ImpactType = Core::Gameplay::ImpactType::Common;
    Core::Media::SoundId DamageSound = Core::Media::SoundId::Resist_Indicate_Rotate;
    bool AnimateDamage = true;
    // A trigger.
    std::string DamageTrigger;
    int DamageTriggerHash = 0;
    Core::Media::SoundId ProtectionSound = Core::Media::SoundId::Resist_Indicate_Rotate;
    bool AnimateProtection = true;
    // A bool parameter.
    std::string ProtectionTrigger;
    int ProtectionTriggerHash = 0;

    // Recomputes the two hashes from the names (after loading or editing the record).
    void RefreshHashes();
};

// The indicator of harmful impacts and of the amulets that protect against them: while enabled it
// follows the player's properties (impact taken, impact protected, impactor removed) and every amulet's
// state. Both controllers come from the gameplay services. Main thread.
class AmuletProtectionDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    std::vector<ImpactAnimations> impactAnimations;

    // The sound, and with AnimateDamage the damage trigger, of the type's record (nothing without one).
    virtual void PlayDamage(Core::Gameplay::ImpactType impactType);
    // The sound, and with AnimateProtection the protection bool set, of the type's record.
    virtual void PlayProtection(Core::Gameplay::ImpactType impactType);
    virtual void StopProtectionAnimation(Core::Gameplay::ImpactType impactType);
    // Resets every record's damage trigger and protection bool.
    virtual void StopAnimation();

    // The first record of the type, or nullptr.
    const ImpactAnimations* FindAnimations(Core::Gameplay::ImpactType impactType) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnAmuletStateChanged(Saving::Data::AmuletState state);

    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> _propertiesController;
    std::shared_ptr<Amulets::PlayerAmuletsController> _amuletsController;
    Engine::Subscription _takeImpact;
    Engine::Subscription _impactProtected;
    Engine::Subscription _removeImpactor;
    std::vector<Engine::Subscription> _amuletStates;
};

}  // namespace Gameplay::Lobby::StatsDrawers
