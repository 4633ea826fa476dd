/*
 * Execute turns the authored fields into one call of the static SpawnVfx, which takes an instance
 * from the pool, places it, marks it with its id and may schedule its return. The
 * infinite-lifetime flag becomes an empty optional on the way, so SpawnVfx can also be called
 * directly, without an action.
 */
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"

#include "Core/App.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"

namespace Core::Gameplay::Actions::Effects {

Tasks::Task<void> VFXSpawnAction::Execute(Engine::GameObject* /*data*/, Tasks::CancellationToken /*token*/) {
    if (!m_vfxId.empty() && m_point)
        SpawnVfx(m_vfxId, m_point.Get(), m_joinToPoint,
                 m_infiniteLifetime ? std::nullopt : std::optional<float>(m_lifetime));
    co_return;
}

Core::Pools::PooledBehaviour* VFXSpawnAction::SpawnVfx(const std::string& vfxId, Engine::Transform* point,
                                                       bool joinToPoint, std::optional<float> lifetime) {
    Engine::GameObject* instance = Core::App::RequireObjectsPool()->Get(vfxId);
    Engine::Transform* transform = instance->GetTransform();
    if (joinToPoint) {
        // Parent first: the zero position and identity rotation set next are relative to the new
        // parent, which puts the effect exactly on the point.
        transform->SetParent(point);
        transform->SetLocalPosition(Engine::Vector3::Zero());
        transform->SetLocalRotation(Engine::Quaternion::Identity());
    } else {
        transform->SetPosition(point->Position());
        transform->SetRotation(point->Rotation());
    }
    // Looked up before adding, so an instance that already carries the component does not get a
    // second one.
    auto* pooled = instance->GetComponent<Core::Pools::PooledBehaviour>();
    if (!pooled) pooled = instance->AddComponent<Core::Pools::PooledBehaviour>();
    pooled->Init(vfxId);
    // Tests for presence, not value: a lifetime of 0 still schedules a release, nullopt schedules
    // none.
    if (lifetime) pooled->ReleaseDelayed(vfxId, *lifetime);
    return pooled;
}

void VFXSpawnAction::OnValidate(Engine::GameObject* /*validatedBy*/) {
    ValidateStringForConsole(m_vfxId);
    if (!m_infiniteLifetime) ValidateFloatForConsole(m_lifetime);
    ValidateSceneObjectForConsole(m_point);
}

}  // namespace Core::Gameplay::Actions::Effects
