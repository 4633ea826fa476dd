#pragma once

// Switches a character between animation and physics. On: the colliders below it go on and the animator
// and its level-of-detail pause go off, so the body is left to physics. Freeze: the body stops where it lies
// and no longer collides (colliders off, animator off). The headless engine has no rigid bodies: what
// moves the body belongs to a physics port.

#include "Engine/Component.h"

namespace Core::Animation {

class Ragdoll : public Engine::Component {
public:
    void On();
    void Freeze();

    bool IsOn() const { return _on; }
    bool IsFrozen() const { return _frozen; }

private:
    bool _on = false;
    bool _frozen = false;
};

}  // namespace Core::Animation
