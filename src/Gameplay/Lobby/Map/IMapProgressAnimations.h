#pragma once

#include <cstdint>

#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {

// The act progress animations of the world map popup, as the map service plays them. Implemented by the
// popup's animations view (`MapPopupAnimationsView`). Main thread.
class IMapProgressAnimations {
public:
    virtual ~IMapProgressAnimations() = default;
    // Shows the act as not yet opened; with force at once.
    virtual void ShowComingSoon(bool force) = 0;
    // Plays stage 1 to 6 (slots done) or 7 (the act transition); completes when the stage has been shown
    // (at once with force). resetComingSoon clears the coming-soon look first.
    virtual Tasks::Task<void> ShowStage(std::int32_t stage, bool force, bool resetComingSoon) = 0;
};

}  // namespace Gameplay::Lobby::Map
