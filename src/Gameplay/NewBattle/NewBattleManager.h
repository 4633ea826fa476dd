#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/NewBattle/INewBattleManager.h"

namespace Gameplay::NewBattle {

// Registered by the gameplay initializer (also under INewBattleManager); the battle engine fills it
// (until then no battle runs).
class NewBattleManager : public INewBattleManager, public ::Core::Placeholder {
public:
    NewBattleManager()
        : Placeholder(typeid(NewBattleManager), "the battle manager is not built: no battle runs") {}
    BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const override { return nullptr; }
    void Dispose() override {}
};

}  // namespace Gameplay::NewBattle
