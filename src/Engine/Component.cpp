/*
 * Ties a component to its GameObject: name, tag and transform calls go to the owner, and enabling
 * or disabling runs the lifecycle hooks. The base Update and LateUpdate exist only to sign the
 * component off from passes it does not override.
 */
#include "Engine/Component.h"

#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/Transform.h"

namespace Engine {

// The owner comes from GameObject rather than from an argument, so derived constructors need not
// pass it on.
Component::Component() : _gameObject(GameObject::ExchangeConstructingOwner(nullptr)) {
    if (!_gameObject)
        throw std::logic_error("Engine::Component: components are made by GameObject::AddComponent");
}

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetName(std::string name) {
    _gameObject->SetName(std::move(name));
}

bool Component::CompareTag(const std::string& tag) const {
    return _gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before any hook runs, so a hook reads the new value from Enabled(), and setting the same
    // value again from within it returns at once.
    _enabled = enabled;
    // On an inactive object, or a component being destroyed, only the flag changes and no hook
    // runs.
    if (_state != State::Alive || !_gameObject->ActiveInHierarchy()) return;
    Detail::World& world = Detail::RequireWorld("Component::SetEnabled");
    Detail::BusyScope busy(world);
    if (enabled)
        Detail::Lifecycle::Activate(*this);
    else
        Detail::Lifecycle::Deactivate(*this);
}

Tasks::CancellationToken Component::DestroyCancellationToken() {
    if (!_destroySource) {
        _destroySource = std::make_unique<Tasks::CancellationTokenSource>();
        // A first request after destruction gets a token that is already cancelled, so a late wait
        // does not hang on a source nobody will cancel.
        if (_state == State::Destroyed) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

// Reached only when a class does not override Update. CameraBrain, for one, leaves the update pass
// here but keeps its own LateUpdate, as each pass has its own flag.
void Component::Update() {
    _wantsUpdate = false;
    Detail::Lifecycle::UnregisterUpdate(*this);
}

void Component::LateUpdate() {
    _wantsLateUpdate = false;
    Detail::Lifecycle::UnregisterLateUpdate(*this);
}

}  // namespace Engine
