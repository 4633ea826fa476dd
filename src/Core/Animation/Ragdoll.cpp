/*
 * Moves a skeleton between its states by pushing a few settings over two lists of parts, the rigid
 * bodies and their colliders. On, Off and Freeze each set the full combination, so they can follow
 * one another in any order. The setters act only on what the lists hold, so OnValidate has to fill
 * them before a switch has any effect on the physics. Clean and ValidateJoints work from the same
 * body list.
 */
#include "Core/Animation/Ragdoll.h"

#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Engine/Animator.h"
#include "Engine/CharacterJoint.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Rigidbody.h"
#include "Engine/Transform.h"

namespace Core::Animation {

namespace {

// The parts still alive; a part destroyed since it was listed is passed over.
template <class T, class F>
void ForEachLive(const std::vector<Engine::Ref<T>>& parts, F&& apply) {
    // The lists hold references that do not keep a part alive, so each is resolved at the moment
    // of use.
    for (const auto& part : parts)
        if (T* live = part.Get()) apply(*live);
}

}  // namespace

void Ragdoll::On() {
    SetKinematicState(false);
    SetGravityState(true);
    SetEnabledState(true);
    SetTriggerState(false);
    SetAnimationEnabled(false);
    ForEachLive(_rigidbodies,
                [&](Engine::Rigidbody& body) { body.GetGameObject()->SetLayer(_ragdollLayer); });
    _on = true;
    _frozen = false;
}

void Ragdoll::Off() {
    SetKinematicState(true);
    SetGravityState(false);
    SetEnabledState(false);
    SetTriggerState(true);
    SetAnimationEnabled(true);
    _on = false;
    _frozen = false;
}

// Gives bodies and colliders the same settings as Off and differs in the animation. `_on` is left
// alone: after On and then Freeze, both IsOn and IsFrozen are true, and a later On or Off clears
// the frozen flag.
void Ragdoll::Freeze() {
    SetKinematicState(true);
    SetGravityState(false);
    SetEnabledState(false);
    SetTriggerState(true);
    // The pose is kept: the animator must not take the body back.
    SetAnimationEnabled(false);
    _frozen = true;
}

void Ragdoll::SetKinematicState(bool kinematic) {
    ForEachLive(_rigidbodies, [&](Engine::Rigidbody& body) { body.SetIsKinematic(kinematic); });
}

void Ragdoll::SetGravityState(bool gravity) {
    ForEachLive(_rigidbodies, [&](Engine::Rigidbody& body) { body.SetUseGravity(gravity); });
}

void Ragdoll::SetEnabledState(bool enabled) {
    ForEachLive(_colliders, [&](Engine::Collider& collider) { collider.SetEnabled(enabled); });
}

void Ragdoll::SetTriggerState(bool trigger) {
    ForEachLive(_colliders, [&](Engine::Collider& collider) { collider.SetIsTrigger(trigger); });
}

void Ragdoll::SetAnimationEnabled(bool enabled) {
    // Animator and pauser are checked separately, since a character may have either one without
    // the other.
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(enabled);
    if (Core::Effects::PauseAnimatorOnLOD* pauser = _animationPauser.Get()) pauser->SetEnabled(enabled);
}

void Ragdoll::OnValidate() {
    // Emptied first, so that running this again rebuilds the lists instead of adding every part
    // twice.
    _rigidbodies.clear();
    _colliders.clear();
    for (Engine::Rigidbody* body : GetGameObject()->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        Engine::Collider* collider = body->GetComponent<Engine::Collider>();
        // Skipping the body as well as the missing collider keeps both lists the same length, with
        // entry i of each on the same object.
        if (!collider) continue;
        _rigidbodies.emplace_back(body);
        _colliders.emplace_back(collider);
        if (auto* joint = body->GetComponent<Engine::CharacterJoint>()) joint->SetEnablePreprocessing(false);
    }
    _animator = GetComponent<Engine::Animator>();
    _animationPauser = GetComponent<Core::Effects::PauseAnimatorOnLOD>();
    // Must come after the lists are filled, because the setters walk them. These are the physics
    // settings of Off; the `_on` and `_frozen` flags are not changed.
    SetKinematicState(true);
    SetGravityState(false);
    SetEnabledState(false);
    SetTriggerState(true);
}

void Ragdoll::Clean() {
    for (const auto& body : _rigidbodies) {
        Engine::Rigidbody* live = body.Get();
        if (!live) continue;
        // The joint is looked up through the body, so it has to be found and destroyed while the
        // body still exists.
        if (auto* joint = live->GetComponent<Engine::CharacterJoint>())
            Engine::Object::DestroyImmediate(joint);
        Engine::Object::DestroyImmediate(live);
    }
    for (const auto& collider : _colliders)
        if (Engine::Collider* live = collider.Get()) Engine::Object::DestroyImmediate(live);
    // The references now point at destroyed parts; clearing them leaves nothing for later calls to
    // walk.
    _rigidbodies.clear();
    _colliders.clear();
}

bool Ragdoll::ValidateJoints() const {
    bool valid = true;
    for (const auto& body : _rigidbodies) {
        Engine::Rigidbody* live = body.Get();
        auto* joint = live ? live->GetComponent<Engine::CharacterJoint>() : nullptr;
        Engine::Rigidbody* connected = joint ? joint->ConnectedBody() : nullptr;
        // A destroyed body, one without a joint, or a joint connected to nothing has no rule to
        // meet and passes.
        if (!connected) continue;
        const Engine::GameObject* target = connected->GetGameObject();
        Engine::Transform* parent = joint->GetTransform()->Parent();
        // The climb ends in one of three ways: at the connected body's object, at another rigid
        // body on the way, or with `parent` null past the root.
        for (; parent; parent = parent->Parent()) {
            Engine::GameObject* object = parent->GetGameObject();
            // Tested before looking for a rigid body, because the target carries one itself and
            // would otherwise be reported as standing in between.
            if (object == target) break;
            if (auto* between = object->GetComponent<Engine::Rigidbody>()) {
                Engine::Debug::LogError(
                    Engine::Format("Ragdoll joint {0} meets the rigid body {1} before its connected body {2}",
                                   joint->Name(), between->Name(), connected->Name()));
                break;
            }
        }
        // Tells the three endings apart. If a hand is joined to an arm but a forearm with its own
        // body lies between, `parent` is the forearm: the error was logged in the loop, and only
        // the result is set here. A null `parent` has not been logged yet.
        if (parent && parent->GetGameObject() == target) continue;
        if (!parent)
            Engine::Debug::LogError(Engine::Format("Ragdoll joint {0} is not under its connected body {1}",
                                                   joint->Name(), connected->Name()));
        // The loop goes on after a failure, so one call reports every bad joint.
        valid = false;
    }
    return valid;
}

}  // namespace Core::Animation
