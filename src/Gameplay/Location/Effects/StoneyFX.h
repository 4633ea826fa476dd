#pragma once

// A stone effect that follows the player's eyes while the player stands in the trigger on its object: on
// entering, the animator plays "Stoney-FX_In" and the particles start; each frame after all movement the
// material's "_Direction" takes the eyes' position; leaving, the location's end or the component's
// disabling plays "Stoney-FX_Out" and stops the particles. One actor at a time. Main thread.

#include <memory>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Rendering/ShaderPropertyCachedID.h"

namespace Gameplay::Location {
class LocationEvents;
}

namespace Gameplay::Location::Effects {

class StoneyFX : public Engine::Component {
public:
    static const ::Rendering::ShaderPropertyCachedID& DefaultDirProp();
    static const ::Rendering::ShaderPropertyCachedID& DirProp();
    static constexpr const char* InState = "Stoney-FX_In";
    static constexpr const char* OutState = "Stoney-FX_Out";

    Engine::Ref<Engine::Renderer> _stoneyRenderer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Vector3 _defaultDirection{};
    Engine::Ref<Engine::ParticleSystem> _particles;
    // The events of the location it lives in; those of the running location manager when unset.
    std::shared_ptr<LocationEvents> locationEvents;

    void SetDefaultDirection();
    void Deactivate();
    // Forgets the followed actor.
    void Clean();
    void OnBeforeLocationDestroyed();

    bool HasLook() const { return _hasLook; }
    ::Core::Gameplay::ActorSystem::Actor* LookActor() const;
    // The renderer's own material instance, taken at start.
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnEnter(Engine::Collider* other);
    void OnExit(Engine::Collider* other);
    void Unsubscribe();

    std::shared_ptr<Engine::Material> _material;
    bool _hasLook = false;
    Engine::Ref<::Core::Gameplay::ActorSystem::Actor> _lookActor;
    std::shared_ptr<LocationEvents> _locationEvents;
    Engine::Subscription _locationDestroyed;
    Engine::Subscription _enter;
    Engine::Subscription _exit;
};

}  // namespace Gameplay::Location::Effects
