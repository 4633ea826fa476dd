#pragma once

// Small behaviours of effect objects in location scenes: a row of effects started one after another, a
// blood pool that spreads, an object turned to the camera, a trigger that reports the player, a stone
// effect that follows the player's eyes, and a smoothed follower. Main thread.

#include <memory>
#include <vector>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Rendering/ShaderPropertyCachedID.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::ActorSystem {
class Actor;
}

namespace Core::Effects {

// The actor of a collider tagged "Player" with an actor among its parents; nullptr for any other collider.
Gameplay::ActorSystem::Actor* PlayerActorOf(Engine::Collider* collider);

class RollingSkullsFX : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Animator>> _vfxs;
    int _vfxDelay = 0;
    bool _playOnAwake = false;

    bool IsActive() const { return _isActive; }
    void Activate();
    void Deactivate();
    Tasks::Task<void> PlayAsync(Tasks::CancellationToken token);
    void StopPlayAsync();

protected:
    void Awake() override {
        if (_playOnAwake) Activate();
    }

private:
    bool _isActive = false;
    std::unique_ptr<Tasks::CancellationTokenSource> tokenSource;
};

// Switches a row of effects on or off.
class ActivateFXAction : public Gameplay::InteractionSystem::InteractionActionBase {
public:
    Engine::Ref<RollingSkullsFX> _fx;
    bool _activate = true;

    Tasks::Task<void> Execute(Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
    static bool ValidateFx(const RollingSkullsFX* fx, std::string& errorMessage);

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

class BloodSpread : public Engine::Component {
public:
    static const Rendering::ShaderPropertyCachedID& SpreadProperty();
    std::shared_ptr<Engine::Material> _bloodMat;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LookAtCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::Ref<Engine::Transform> targetTransform;
    bool smooth = false;
    float smoothSpeed = 10.0f;
    bool rotateOnlyY = false;
    bool faceAway = false;
    Engine::Vector3 targetOffset{};

protected:
    void Awake() override;
    void LateUpdate() override;
};

// Raises its events when a collider tagged "Player" with an actor among its parents enters or leaves the
// trigger on its object.
class PlayerTrigger : public Engine::Component {
public:
    Engine::Event<> _onPlayerEnter;
    Engine::Event<> _onPlayerExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _enter;
    Engine::Subscription _exit;
};

class TargetTransformSmoothFollow : public Engine::Component {
public:
    float _smoothTime = 1.0f;
    bool _freezeRotation = false;
    float _rotationSpeed = 1.0f;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _targetOffset{};

    void SetPositionAndRotation();
    void RecalculateOffset();
    void SetHead();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _transform;
    Engine::Vector3 _lastPosition{};
    Engine::Vector3 _speedPosition{};
    Engine::Quaternion _lastRotation = Engine::Quaternion::Identity();
};

}  // namespace Core::Effects
