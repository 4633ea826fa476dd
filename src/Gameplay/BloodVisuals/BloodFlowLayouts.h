#pragma once

// The shipped layout of a blood-flow effect, shared by the location HUD and the battle HUD. Main thread.

#include <string>

namespace Engine {
class Transform;
}

namespace Gameplay::BloodVisuals {

class BloodFlowAnimationView;

struct BloodFlowLayouts {
    // Hidden until it plays, two effect objects taken in turn, and the rectangle that stretches towards the
    // blood's source with the drop that follows it.
    static BloodFlowAnimationView* BloodFlow(Engine::Transform* parent, const std::string& name);
};

}  // namespace Gameplay::BloodVisuals
