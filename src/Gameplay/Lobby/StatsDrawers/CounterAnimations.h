#pragma once

#include <cstdint>

#include "Engine/Component.h"

namespace Gameplay::Lobby::StatsDrawers {

// A number on screen that counts from one value to another (lobby widgets). The blood counter of the
// location HUD is one; the blood-flow animations start it.
class CounterAnimations : public Engine::Component {
public:
    // Shows from, then counts to `to` over animationDuration seconds of the frame clock.
    virtual void PlayAnimation(std::int32_t from, std::int32_t to, float animationDuration) = 0;
};

}  // namespace Gameplay::Lobby::StatsDrawers
