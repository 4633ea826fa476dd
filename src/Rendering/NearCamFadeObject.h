#pragma once

// The dissolve effect on a character: its progress runs from 0 (shown) to 1 (faded out) over the
// transition time, in unscaled time, so a paused game still fades. Headless: the progress only. Main
// thread.

#include <cstdint>

#include "Engine/Component.h"
#include "Tasks/Task.h"

namespace Rendering {

class NearCamFadeObject : public Engine::Component {
public:
    // Seconds of a fade; 0 or less fades at once.
    float _transitionTime = 0.3f;

    float Progress() const { return _progress; }
    // Fades out (progress 0 to 1); completes when faded out. A later fade takes over: this one then
    // completes at its next frame. It also completes when the component is destroyed.
    Tasks::Task<void> Dissolve() { return Animate(0.0f, 1.0f); }
    // Fades in (progress 1 to 0), as Dissolve.
    Tasks::Task<void> Undissolve() { return Animate(1.0f, 0.0f); }

private:
    Tasks::Task<void> Animate(float from, float to);

    float _progress = 0.0f;
    std::uint64_t _fades = 0;
};

}  // namespace Rendering
