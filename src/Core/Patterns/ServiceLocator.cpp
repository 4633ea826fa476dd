/*
 * Keeps services in a registry keyed by exact type, with an optional disposable part beside each
 * one. Registering a type again disposes the earlier service and takes over its slot. Shutdown
 * walks a copy of the registry, in registration order or in reverse, and empties the registry only
 * after the last service has been disposed.
 */
#include "Core/Patterns/ServiceLocator.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"

namespace Core::Patterns {

namespace {

// Dereferencing first makes typeid report the object's run-time class, not IDisposable.
std::string InstanceText(const std::shared_ptr<IDisposable>& instance) {
    if (!instance) return {};
    const IDisposable& object = *instance;
    return Engine::FullTypeName(typeid(object));
}

}  // namespace

void ServiceLocator::RegisterEntry(const std::type_info& type, std::shared_ptr<void> service,
                                   std::shared_ptr<IDisposable> disposable) {
    auto it =
        std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return *e.type == type; });
    if (it == _registry.end()) {
        _registry.push_back(Entry{&type, std::move(service), std::move(disposable)});
        return;
    }
    Engine::Debug::LogError(
        Engine::Format("[ServiceLocator Register] there is more than 1 service t: {0} instance: {1}",
                       Engine::FullTypeName(type), InstanceText(disposable)));
    // This copy keeps the old service alive during its own Dispose, even if that call removes its
    // entry.
    auto previous = it->disposable;
    if (previous) previous->Dispose();
    // The previous Dispose may have touched the registry; look the slot up again.
    it = std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return *e.type == type; });
    if (it == _registry.end()) {
        _registry.push_back(Entry{&type, std::move(service), std::move(disposable)});
    } else {
        // The slot keeps its place, so a replacement is disposed at the position of the first
        // registration.
        it->service = std::move(service);
        it->disposable = std::move(disposable);
    }
}

// The result points into _registry and may dangle once the registry changes, so callers copy the
// service out at once.
const ServiceLocator::Entry* ServiceLocator::EntryOf(const std::type_info& type) const {
    auto it =
        std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return *e.type == type; });
    return it == _registry.end() ? nullptr : &*it;
}

std::shared_ptr<void> ServiceLocator::TryFind(const std::type_info& type) const {
    const Entry* entry = EntryOf(type);
    return entry ? entry->service : nullptr;
}

std::shared_ptr<void> ServiceLocator::Find(const std::type_info& type) const {
    const Entry* entry = EntryOf(type);
    if (!entry) {
        throw std::out_of_range(Engine::Format("The given key '{0}' was not present in the dictionary.",
                                               Engine::FullTypeName(type)));
    }
    // Find throws for an unknown type where TryFind returns null; both share ownership of the
    // service with the caller.
    return entry->service;
}

void ServiceLocator::Dispose() {
    // The registry stays readable while the services dispose (one may still look another up).
    const auto services = _registry;
    for (const auto& entry : services) {
        if (!entry.disposable) continue;
        DisposeGuarded("[ServiceLocator Dispose] service t:", Engine::FullTypeName(*entry.type),
                       [&] { entry.disposable->Dispose(); });
    }
    _registry.clear();
}

void ServiceLocator::DisposeInReverseOrder() {
    const auto services = _registry;
    // One object can be registered under several types. With X, Y, X in the registry, the walk
    // disposes X, then Y, and skips the first slot. Addresses are enough for the comparison
    // because the copied entries keep the objects alive, so no address is reused.
    std::vector<const IDisposable*> disposed;
    for (auto it = services.rbegin(); it != services.rend(); ++it) {
        const IDisposable* object = it->disposable.get();
        if (!object || std::find(disposed.begin(), disposed.end(), object) != disposed.end()) continue;
        disposed.push_back(object);
        DisposeGuarded("[ServiceLocator Dispose] service t:", Engine::FullTypeName(*it->type),
                       [&] { it->disposable->Dispose(); });
    }
    _registry.clear();
}

// Logs whatever dispose throws and returns normally, so one failing service does not stop the
// loops above from reaching the rest or from clearing the registry.
void DisposeGuarded(const char* context, const std::string& part, const std::function<void()>& dispose) {
    try {
        dispose();
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("{0} {1} catch exception {2}\n{3}", context, part,
                                               exception.what(), Engine::StackTrace()));
    } catch (...) {
        Engine::Debug::LogError(Engine::Format("{0} {1} catch exception {2}\n{3}", context, part,
                                               "unknown exception", Engine::StackTrace()));
    }
}

}  // namespace Core::Patterns
