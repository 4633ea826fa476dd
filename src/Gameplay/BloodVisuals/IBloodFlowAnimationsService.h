#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::BloodVisuals {

// Where the blood comes from: a point of the 3D world and the camera that sees it.
struct BloodTargetData {
    Engine::Vector3 Position{};
    Engine::Ref<Engine::Camera> ViewportCamera;
};

// The blood counter's count from From to To, AnimationDuration seconds long, after DelayBeforeAnimation
// seconds of game time.
struct CounterAnimationData {
    CounterAnimationData() = default;
    CounterAnimationData(float delayBeforeAnimation, std::int32_t from, std::int32_t to,
                         float animationDuration)
        : DelayBeforeAnimation(delayBeforeAnimation),
          From(from),
          To(to),
          AnimationDuration(animationDuration) {}

    float DelayBeforeAnimation = 0.0f;
    std::int32_t From = 0;
    std::int32_t To = 0;
    float AnimationDuration = 0.0f;
};

// The blood-flow reward, lifesteal, heal and vampire-sense animations of the HUD panel "PlayerInfoPanel"
// and of the battle screen. Implemented by BloodFlowAnimationsService; the screen manager makes the one
// instance. Each operation says whether an animation was started. Main thread.
class IBloodFlowAnimationsService {
public:
    virtual ~IBloodFlowAnimationsService() = default;

    // Blood flying from the target to the counter; rewards and animationDuration do not change what is shown
    // (the flight lasts the counter's AnimationDuration).
    virtual bool ShowFlowRewardFromTargetAnimation(const std::vector<Items::InventoryItemPair>& rewards,
                                                   float animationDuration,
                                                   const BloodTargetData& bloodTargetData,
                                                   const CounterAnimationData& counterAnimationData) = 0;
    // On the running battle's screen, without a counter.
    virtual bool ShowFlowLifestealAnimation(float animationDuration,
                                            const BloodTargetData& bloodTargetData) = 0;
    // Without a target, for the counter's AnimationDuration.
    virtual bool ShowHealAnimation(const CounterAnimationData& counterAnimationData) = 0;
    virtual bool ShowRivuruvSenseAnimation(const CounterAnimationData& counterAnimationData) = 0;
};

}  // namespace Gameplay::BloodVisuals
