#pragma once

// The scene components that change the fog: a camera rendered with its own fog, a trigger volume that
// blends the fog while the player is inside, and the fog an animation timeline drives. Main thread.

#include "Core/Effects/FogSettings.h"
#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Core::Effects {

// The collider belongs to the player: it carries the tag "Player" and an actor is on it or a parent.
bool IsPlayerCollider(const Engine::Collider* collider);

// Follows the enter and exit reports of the trigger on the same object while enabled.
class PlayerTriggerVolume : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() = 0;

private:
    Engine::Subscription _enter;
    Engine::Subscription _exit;
};

class CameraFogZone : public PlayerTriggerVolume {
public:
    FogSettings _fogSettings;
    // 0 or less: at once.
    float _transitionTime = 1.0f;
    // Blend back to the fog found on entering when the player leaves.
    bool _abortOnExit = false;

    // Blends the scene fog from one look to another over time seconds (a running blend goes on).
    void Apply(const FogSettings& from, const FogSettings& to, float time);
    void Cancel();
    bool IsActivated() const { return _isActivated; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override { Cancel(); }

private:
    FogSettings _oldSettings;
    bool _isActivated = false;
};

// Renders its camera with its own fog: the scene fog is swapped in for that camera's rendering only.
class CameraFogEffect : public Engine::Component {
public:
    FogSettings _fogSettings;
    // The camera on the same object when unset.
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FogSettings _oldSettings;
    Engine::Subscription _begin;
    Engine::Subscription _end;
};

// The fog an animation timeline animates (its two fields), set after all updates of each frame.
class FogTimeline : public Engine::Component {
public:
    Engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _fogDensity = 0.001f;
    bool _abortOnExit = true;

    // Restores the fog read when enabled (with _abortOnExit).
    void Cancel();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    FogSettings _oldSettings;
};

}  // namespace Core::Effects
