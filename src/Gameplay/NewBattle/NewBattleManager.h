#pragma once

#include "Gameplay/NewBattle/INewBattleManager.h"

namespace Gameplay::NewBattle {

// Registered by the gameplay initializer (also under INewBattleManager); the battle engine fills it
// (until then no battle runs).
class NewBattleManager : public INewBattleManager {
public:
    BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const override { return nullptr; }
    void Dispose() override {}
};

}  // namespace Gameplay::NewBattle
