#include "Core/Animation/Ragdoll.h"

#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"

namespace Core::Animation {

namespace {

void SetAll(Engine::GameObject* root, bool animators, bool colliders) {
    for (auto* animator : root->GetComponentsInChildren<Engine::Animator>(true))
        animator->SetEnabled(animators);
    for (auto* pause : root->GetComponentsInChildren<Core::Effects::PauseAnimatorOnLOD>(true))
        pause->SetEnabled(animators);
    for (auto* collider : root->GetComponentsInChildren<Engine::Collider>(true))
        collider->SetEnabled(colliders);
}

}  // namespace

void Ragdoll::On() {
    SetAll(GetGameObject(), false, true);
    _on = true;
    _frozen = false;
}

void Ragdoll::Freeze() {
    SetAll(GetGameObject(), false, false);
    _frozen = true;
}

}  // namespace Core::Animation
