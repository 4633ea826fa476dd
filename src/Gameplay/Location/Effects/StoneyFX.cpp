/*
 * Trigger callbacks pick one player actor to follow, and LateUpdate then writes that actor's eye
 * position into the material taken in Start. The flag _hasLook ties the two together: OnEnter sets
 * it, Clean resets it, and LateUpdate does nothing while it is false. OnEnable makes the
 * subscriptions and Unsubscribe ends them, from both OnDisable and OnDestroy.
 */
#include "Gameplay/Location/Effects/StoneyFX.h"

#include "Core/Effects/VisualEffects.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Engine/Vector4.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/LocationEvents.h"

namespace Gameplay::Location::Effects {

namespace {

std::shared_ptr<LocationEvents> RunningLocationEvents() {
    auto location = GameplayFlow::TryGameplayService<ILocationManager>();
    // Shares the manager's lifetime: the events stay valid as long as they are held.
    return location ? std::shared_ptr<LocationEvents>(location, &location->LocationEvents()) : nullptr;
}

// An animator without states has no layer to play on.
void PlayState(Engine::Animator* animator, const char* state) {
    if (animator && animator->LayerCount() > 0) animator->Play(state);
}

}  // namespace

const ::Rendering::ShaderPropertyCachedID& StoneyFX::DefaultDirProp() {
    static const ::Rendering::ShaderPropertyCachedID id("_DefaultDirection");
    return id;
}

const ::Rendering::ShaderPropertyCachedID& StoneyFX::DirProp() {
    static const ::Rendering::ShaderPropertyCachedID id("_Direction");
    return id;
}

::Core::Gameplay::ActorSystem::Actor* StoneyFX::LookActor() const {
    return _lookActor.Get();
}

// GetMaterial comes first so that the renderer has its own instance by the time SharedMaterial is
// read; otherwise the vectors written here could reach a material that other renderers share.
void StoneyFX::Start() {
    if (auto* renderer = _stoneyRenderer.Get()) {
        renderer->GetMaterial();
        _material = renderer->SharedMaterial();
    }
    SetDefaultDirection();
}

void StoneyFX::SetDefaultDirection() {
    if (_material)
        _material->SetVector(DefaultDirProp().ID(),
                             {_defaultDirection.x, _defaultDirection.y, _defaultDirection.z, 0.0f});
}

void StoneyFX::OnEnable() {
    // Events assigned from outside win over the running manager's; the choice is made anew on each
    // enabling. With neither, the trigger still works.
    _locationEvents = locationEvents ? locationEvents : RunningLocationEvents();
    if (_locationEvents)
        _locationDestroyed =
            _locationEvents->OnBeforeLocationDestroyed.Subscribe([this] { OnBeforeLocationDestroyed(); });
    if (auto* trigger = GetComponent<Engine::Collider>()) {
        _enter = trigger->OnTriggerEnter.Subscribe([this](Engine::Collider* other) { OnEnter(other); });
        _exit = trigger->OnTriggerExit.Subscribe([this](Engine::Collider* other) { OnExit(other); });
    }
}

void StoneyFX::OnEnter(Engine::Collider* other) {
    // While one actor is followed, a second one entering is ignored, so the animation does not
    // restart.
    if (_hasLook) return;
    auto* actor = ::Core::Effects::PlayerActorOf(other);
    if (!actor) return;
    _lookActor = actor;
    _hasLook = true;
    PlayState(_animator.Get(), InState);
    if (auto* particles = _particles.Get()) particles->Play();
}

void StoneyFX::OnExit(Engine::Collider* other) {
    if (!_hasLook) return;
    auto* actor = ::Core::Effects::PlayerActorOf(other);
    // Only the followed actor's exit ends the effect; another player actor leaving changes
    // nothing.
    if (!actor || actor != _lookActor.Get()) return;
    Clean();
    Deactivate();
}

void StoneyFX::LateUpdate() {
    if (!_hasLook || !_material) return;
    auto* actor = _lookActor.Get();
    auto* eyes = actor ? actor->ViewPoint() : nullptr;
    if (!eyes) return;
    const Engine::Vector3 position = eyes->Position();
    // This is the eyes' position as it stands, not a normalized direction: eyes at (1, 2, 3) give
    // (1, 2, 3, 0).
    _material->SetVector(DirProp().ID(), {position.x, position.y, position.z, 0.0f});
}

void StoneyFX::Deactivate() {
    PlayState(_animator.Get(), OutState);
    if (auto* particles = _particles.Get()) particles->Stop();
}

void StoneyFX::Clean() {
    _lookActor = nullptr;
    _hasLook = false;
}

void StoneyFX::OnBeforeLocationDestroyed() {
    Clean();
    Deactivate();
}

void StoneyFX::OnDisable() {
    Clean();
    Deactivate();
    Unsubscribe();
}

void StoneyFX::OnDestroy() {
    Unsubscribe();
    Clean();
}

void StoneyFX::Unsubscribe() {
    _locationDestroyed.Unsubscribe();
    _enter.Unsubscribe();
    _exit.Unsubscribe();
    // Dropped last, so the events are held until their subscription has ended. The public
    // locationEvents stays set for the next enabling.
    _locationEvents.reset();
}

}  // namespace Gameplay::Location::Effects
