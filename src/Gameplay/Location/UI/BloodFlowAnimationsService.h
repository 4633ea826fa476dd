#pragma once

#include <vector>

#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"

namespace Gameplay::BloodVisuals {

// Plays the animations on the views of the HUD panel "PlayerInfoPanel", looked up without making it (none
// on screen: nothing plays), and the lifesteal one on the screen of the running battle. Made with no
// arguments by the screen manager. Main thread.
class BloodFlowAnimationsService final : public IBloodFlowAnimationsService {
public:
    bool ShowFlowRewardFromTargetAnimation(const std::vector<Items::InventoryItemPair>& rewards,
                                           float animationDuration, const BloodTargetData& bloodTargetData,
                                           const CounterAnimationData& counterAnimationData) override;
    bool ShowFlowLifestealAnimation(float animationDuration, const BloodTargetData& bloodTargetData) override;
    bool ShowHealAnimation(const CounterAnimationData& counterAnimationData) override;
    bool ShowRivuruvSenseAnimation(const CounterAnimationData& counterAnimationData) override;
};

}  // namespace Gameplay::BloodVisuals
