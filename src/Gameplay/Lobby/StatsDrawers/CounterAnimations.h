#pragma once

#include <cstdint>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"

namespace Gameplay::Lobby::StatsDrawers {

// A number on screen that counts from one value to another over a span of the frame clock (the blood
// counter of the location HUD; the blood-flow animations start it). Main thread, one step per frame.
class CounterAnimations : public Engine::Component {
public:
    static constexpr const char* ShowingRewardParameter = "isShowingReward";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> counterText;

    // Shows from, then counts to `to` over animationDuration seconds; a new call restarts the count.
    virtual void PlayAnimation(std::int32_t from, std::int32_t to, float animationDuration);
    // From 0 to 100 in 2.5 s.
    void Test() { PlayAnimation(0, 100, 2.5f); }

    bool IsShowingAnimation() const { return _showingAnimation; }
    // The shown value at the time, towards zero: from + t (to - from) in single precision, t in 0..1.
    static std::int32_t ValueAt(std::int32_t from, std::int32_t to, float start, float end, float now);

protected:
    void Update() override;

private:
    float _calculatingRewardStartTime = 0.0f;
    float _calculatingRewardEndTime = 0.0f;
    std::int32_t _fromValue = 0;
    std::int32_t _targetValue = 0;
    bool _showingAnimation = false;
};

}  // namespace Gameplay::Lobby::StatsDrawers
