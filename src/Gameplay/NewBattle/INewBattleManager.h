#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::BloodVisuals {
class BloodFlowAnimationView;
}

namespace Gameplay::NewBattle {

// The battle manager of the gameplay services (battle engine), as far as the blood-flow animations reach
// it: the lifesteal animation on the screen of the running battle.
class INewBattleManager : public ::Core::IDisposable {
public:
    // The lifesteal blood-flow animation of the current battle instance's battle view; nullptr when no
    // battle runs, it has no view, or the view has no such animation.
    virtual BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const = 0;
};

}  // namespace Gameplay::NewBattle
