#pragma once

// Spawns a pooled visual effect at a point: joined to the point (it follows it) or placed where the point
// is. With a lifetime the effect goes back to its pool after that many seconds of game time; an infinite
// one stays until something releases it. Completes at once.

#include <optional>
#include <string>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::Actions::Effects {

class VFXSpawnAction final : public ActionBase {
public:
    // Authored.
    std::string m_vfxId;
    Engine::Ref<Engine::Transform> m_point;
    bool m_joinToPoint = false;
    bool m_infiniteLifetime = false;
    float m_lifetime = 0.0f;

    // Nothing for an empty id or no point.
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

    // An instance from App::ObjectsPool() (std::logic_error without one) placed at the point, with its
    // PooledBehaviour (added when missing) set to the id.
    static Core::Pools::PooledBehaviour* SpawnVfx(const std::string& vfxId, Engine::Transform* point,
                                                  bool joinToPoint, std::optional<float> lifetime);

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::Actions::Effects
