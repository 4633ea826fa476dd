#pragma once

// Switches a character's skeleton between animation and physics. The rigid bodies of the skeleton and the
// colliders on their objects (collected in the editor, index for index) are animated (kinematic, colliders
// off as triggers), falling under gravity (On) or frozen where they lie (Freeze). On also moves the bodies'
// objects to the ragdoll layer, once and for all, and stops the animator and its level-of-detail pause.

#include <vector>

#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Rigidbody.h"

namespace Core::Animation {

class Ragdoll : public Engine::Component {
public:
    // The scene layer of ragdoll parts.
    static constexpr int DefaultLayer = 22;

    void On();
    void Off();
    void Freeze();

    // One setting on every listed body, respectively collider.
    void SetKinematicState(bool kinematic);
    void SetGravityState(bool gravity);
    void SetEnabledState(bool enabled);
    void SetTriggerState(bool trigger);

    // Editor: collects every rigid body under the character that has a collider on its object (with that
    // collider), switches their joints' preprocessing off, takes the animator and pause of the character's
    // own object and leaves the parts animated. The animator is not touched.
    void OnValidate();
    // Editor: destroys the listed bodies with their joints and the listed colliders, and empties the lists.
    void Clean();
    // Editor: every joint connected to another body must hang under that body's object with no other rigid
    // body between; each failure is logged as an error. True when all hold.
    bool ValidateJoints() const;

    bool IsOn() const { return _on; }
    bool IsFrozen() const { return _frozen; }

    int _ragdollLayer = DefaultLayer;
    std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    // Each optional.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Core::Effects::PauseAnimatorOnLOD> _animationPauser;

private:
    void SetAnimationEnabled(bool enabled);

    bool _on = false;
    bool _frozen = false;
};

}  // namespace Core::Animation
