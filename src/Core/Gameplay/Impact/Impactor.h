#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Impact/IImpactManager.h"
#include "Core/Gameplay/Impact/IImpactor.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine
namespace Core::Gameplay::ObservationSystem {
class IFieldOfView;
}

namespace Core::Gameplay::Impact {

// When a hazard acts: once on entry, once on leaving, or in ticks while the body stays inside.
enum class ImpactTense : std::int32_t {
    Add = 0,
    Remove = 1,
    Update = 2,
};

// A hazard volume of a location scene: bodies whose colliders carry an ImpactableCollider take its damage
// (the DamageConfig of _impactId) while a pooled particle effect plays on them. Driven by the impact
// manager's frame refresh after Initialize, and by the trigger volumes on its own object.
class Impactor : public Engine::Component, public IImpactor {
public:
    // One body inside the volume.
    class ImpactTarget {
    public:
        ImpactTarget(IImpactable* impactable, Engine::GameObject* vfx) : Impactable(impactable), Vfx(vfx) {}
        IImpactable* Impactable;
        float ImpactTimer = 0.0f;  // seconds accumulated while visible
        std::int32_t EnterCount = 1;
        std::int32_t ExitCount = 0;
        bool WasActiveLastFrame = true;
        Engine::Ref<Engine::GameObject> Vfx;
    };

    // ---- authored ----
    std::string _impactId;
    ImpactTense _tense = ImpactTense::Update;
    std::string _vfxId = "VFX_AgravaSun";
    std::string _vfxTargetTag = "Body";
    bool _useFieldOfView = false;
    std::shared_ptr<ObservationSystem::IFieldOfView> _fieldOfView;

    void Initialize(IImpactManager& controller,
                    Properties::PlayerPropertiesController& propertiesController) override;
    void Add(IImpactable* impactable) override;
    void Remove(IImpactable* impactable) override;
    // The ticks of the Update tense; nothing while disabled or inactive.
    void Refresh(float deltaTime) override;
    // Once: leaves the manager and forgets the player properties.
    void Dispose() override;

    // The trigger volume's callbacks: a collider whose object carries an ImpactableCollider adds or
    // removes its Impactable.
    void OnTriggerEnter(Engine::Collider* other);
    void OnTriggerExit(Engine::Collider* other);

    // The editor check: with the field of view in use, it checks itself against this object (a missing
    // one is logged).
    void Validate() const;

    const std::vector<std::shared_ptr<ImpactTarget>>& Targets() const { return _targets; }
    const IImpactManager::DamageConfig& DamageConfigValue() const { return _damageConfig; }

protected:
    void Awake() override;
    // Every body is let go, whatever its entry count.
    void OnDisable() override;
    void OnDestroy() override;

private:
    ImpactTarget* FindTarget(IImpactable* impactable) const;
    bool IsVisible(const ImpactTarget& target) const;
    void SetVisibility(ImpactTarget& target, bool visible);
    void SendImpact(const std::shared_ptr<ImpactTarget>& target, std::int32_t multiplier);
    Engine::GameObject* TakeVfx(IImpactable* impactable);
    void ReleaseVfx(ImpactTarget& target, IImpactable* impactable);
    static void PlayVfx(Engine::GameObject* vfx, bool play);

    std::vector<std::shared_ptr<ImpactTarget>> _targets;
    Properties::PlayerPropertiesController* _propertiesController = nullptr;
    IImpactManager* _controller = nullptr;
    IImpactManager::DamageConfig _damageConfig{};
    bool _disposed = false;
    bool _initialTick = false;
    std::vector<Engine::Subscription> _triggerSubscriptions;
};

}  // namespace Core::Gameplay::Impact
