/*
 * Runs a battle skill's visual effects, the return of an effect to its pool, and a break
 * animation. Spawning goes from the skill visual's ids to configuration records, then to a slot on
 * a model, and ends in the shared VFXSpawnAction. Only the break animation can keep its action
 * waiting; the other two finish within the call that runs them. The validation hooks fill empty
 * references where they can before checking them.
 */
#include "Core/Gameplay/GameplaySystem/Actions/Effects/GameplayEffectActions.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/Actions/Effects/InteractionEffectActions.h"
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::GameplaySystem::Actions::Effects {

using ::Gameplay::NewBattle::View::BattleCharacterAnimationsView;
using ::Gameplay::NewBattle::View::ModelWrapper;

Tasks::Task<void> BattleSkillVFXSpawnAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    const auto& visual = (*battleCharacterAnimationsView).CurrentSkillVisual();
    if (!visual) throw Engine::MissingReferenceException("BattleSkillVFXSpawnAction: no skill was played");
    // With no source model, records that ask to spawn on the source fall back to the fighter's own
    // model.
    SpawnVfx(*visual, *modelWrapper, nullptr, false);
    co_return;
}

void BattleSkillVFXSpawnAction::SpawnVfx(const ::Gameplay::NewBattle::IBattleSkillVisual& skillVisual,
                                         ModelWrapper& modelWrapper, ModelWrapper* source, bool attackVfx) {
    const auto config =
        Core::App::RequireGlobalConfig()->GetConfigOfType<::Gameplay::Battle::BattleModuleConfig>();
    // Checked before the ids are read, so a missing configuration fails even for a skill without
    // effects.
    if (!config) throw std::logic_error("BattleSkillVFXSpawnAction: no BattleModuleConfig is configured");
    const std::vector<std::string> ids =
        attackVfx ? skillVisual.VFXSpawnDataIds() : skillVisual.VFXAnimationSpawnDataIds();
    for (const std::string& id : ids) {
        const auto data = config->GetVfxSpawnDataById(id);
        // One unknown id does not stop the effects after it.
        if (!data) {
            Engine::Debug::LogError("VFX Spawn data [" + id + "] is null");
            continue;
        }
        // The condition groups as (source && SpawnOnSource()), so a null source is never
        // dereferenced. The choice is made per record: one call can place effects on both models.
        ModelWrapper& model = source && data->SpawnOnSource() ? *source : modelWrapper;
        // A slot the model lacks shows nothing; an effect taken for it would never go back to its pool.
        Engine::Transform* point = model.GetVfxSlotByType(data->SlotType());
        if (!point) continue;
        ::Core::Gameplay::Actions::Effects::VFXSpawnAction::SpawnVfx(data->VfxId(), point,
                                                                     data->JoinToPoint(), data->Lifetime());
    }
}

void BattleSkillVFXSpawnAction::OnValidate(Engine::GameObject* validatedBy) {
    // Only empty references are filled, so those already set survive validation.
    if (validatedBy && !Utils::Validation::FieldValidator::IsBaseTemplate(validatedBy)) {
        if (!battleCharacterAnimationsView)
            battleCharacterAnimationsView =
                validatedBy->GetComponentInParent<BattleCharacterAnimationsView>();
        if (!modelWrapper) modelWrapper = validatedBy->GetComponentInParent<ModelWrapper>();
    }
    // Checked after the fill, so a reference just found on a parent counts as set.
    ValidateSceneObjectForConsole(battleCharacterAnimationsView, false, true, true);
    ValidateSceneObjectForConsole(modelWrapper, false, true, true);
}

Tasks::Task<void> VFXDespawnAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Engine::Transform& parent = *vfxToDespawnParent;
    // Only the first child is looked at: if it is not pooled, nothing is released, even when a
    // later sibling is.
    if (parent.ChildCount() > 0) {
        Engine::GameObject* child = parent.GetChild(0)->GetGameObject();
        // The pool is addressed by the id stored on the object itself, so this action needs no
        // effect id of its own.
        if (auto* pooled = child->GetComponent<Core::Pools::PooledBehaviour>())
            Core::App::RequireObjectsPool()->Release(pooled->Id(), child);
    }
    co_return;
}

void VFXDespawnAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(vfxToDespawnParent);
}

Tasks::Task<void> PlayBreakAnimationAction::Execute(Engine::GameObject*, Tasks::CancellationToken token) {
    // Both modes pass the action's token on, so a detached animation still receives it.
    auto animation = ::Core::Gameplay::Actions::Effects::PlayBreakAnimation(
        meshRenderers, breakableAnimationProvider, token);
    if (asyncContinuation) {
        // Nobody awaits the animation from here on, so its end or failure no longer reaches
        // whoever awaits this action.
        animation.Forget();
        co_return;
    }
    // Here the action ends with the animation, and a failure in it passes to the awaiting code.
    co_await std::move(animation);
}

void PlayBreakAnimationAction::OnValidate(Engine::GameObject* validatedBy) {
    if (meshRenderers.empty() && validatedBy)
        if (auto* renderer = validatedBy->GetComponentInChildren<Engine::MeshRenderer>())
            meshRenderers.emplace_back(renderer);
    // A list that fails as a whole gets no checks of its entries.
    if (!ValidateArrayForConsole(&meshRenderers)) return;
    for (const auto& renderer : meshRenderers) ValidateSceneObjectForConsole(renderer, true);
}

}  // namespace Core::Gameplay::GameplaySystem::Actions::Effects
