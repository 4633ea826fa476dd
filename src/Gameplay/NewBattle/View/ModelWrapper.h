#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Gameplay::NewBattle::View {

// The effect slots of a battle character model.
enum class BattleVFXSlotType : int { Shield = 0, HealthSteal = 1, Soul = 2, Origin = 3 };

// The component on every battle character model that marks where floating numbers, the stats drawer and
// effects attach (editor data). The battle presentation reads the rest of it.
class ModelWrapper : public Engine::Component {
public:
    struct VfxSlotPair {
        BattleVFXSlotType SlotType = BattleVFXSlotType::Shield;
        Engine::Ref<Engine::Transform> SlotPoint;
    };

    Engine::Ref<Engine::Transform> damageTextPoint;
    Engine::Ref<Engine::Transform> statsFollowTarget;
    std::vector<VfxSlotPair> vfxSlotPairs;

    Engine::Transform* DamageTextPoint() const { return damageTextPoint.Get(); }
    Engine::Transform* StatsFollowTarget() const { return statsFollowTarget.Get(); }
    // The point of the first pair of that type; nullptr when the model has none (or it was destroyed).
    Engine::Transform* GetVfxSlotByType(BattleVFXSlotType type) const {
        for (const auto& pair : vfxSlotPairs)
            if (pair.SlotType == type) return pair.SlotPoint.Get();
        return nullptr;
    }
};

}  // namespace Gameplay::NewBattle::View
