#pragma once

// Effect actions that know about gameplay: a battle skill's effects on a fighter's model, returning a
// spawned effect to its pool, and a breakable object's break animation.

#include <memory>
#include <vector>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"

namespace Core::Gameplay::GameplaySystem::Actions::Effects {

// Spawns the animation effects of the skill the fighter's animations view played last on its own model.
// Completes at once. An unset field or no current skill visual fails with Engine::MissingReferenceException.
class BattleSkillVFXSpawnAction final : public ::Core::Gameplay::Actions::ActionBase {
public:
    Engine::Ref<::Gameplay::NewBattle::View::BattleCharacterAnimationsView> battleCharacterAnimationsView;
    Engine::Ref<::Gameplay::NewBattle::View::ModelWrapper> modelWrapper;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

    // The effects of one skill visual for one target model: its attack list when attackVfx, else its
    // animation list. Each id's record of the battle module configuration (std::logic_error when there is
    // none) gives a pooled effect, placed at the record's slot of the target model, or of source when the
    // record spawns on the source and one is given; every effect goes back to the pool after the record's
    // lifetime. An id without a record is logged ("VFX Spawn data [<id>] is null") and passed over, as is a
    // record whose slot the model lacks (nothing is taken from the pool for it).
    static void SpawnVfx(const ::Gameplay::NewBattle::IBattleSkillVisual& skillVisual,
                         ::Gameplay::NewBattle::View::ModelWrapper& modelWrapper,
                         ::Gameplay::NewBattle::View::ModelWrapper* source, bool attackVfx);

protected:
    // Fills each missing reference from the object or its parents (not on a base template); both are
    // required and may lie outside the object.
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Gives the first child of the parent back to the object pool under its pooled id; nothing when the parent
// has no child or the child is not pooled. Completes at once.
class VFXDespawnAction final : public ::Core::Gameplay::Actions::ActionBase {
public:
    Engine::Ref<Engine::Transform> vfxToDespawnParent;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// The break animation of a breakable object: every renderer animated at once by the provider, each with a
// new property block of its own; the action waits for the end unless asyncContinuation.
class PlayBreakAnimationAction final : public ::Core::Gameplay::Actions::ActionBase {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    std::shared_ptr<::Core::Gameplay::Actions::Effects::Providers::IBreakableAnimationProvider>
        breakableAnimationProvider;
    bool asyncContinuation = false;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    // Fills an empty renderer list with the first mesh renderer on the object or below it; the list must
    // not be empty and each renderer must lie inside the object (a base template may leave them empty).
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::GameplaySystem::Actions::Effects
