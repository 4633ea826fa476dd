/*
 * One shared lookup keeps the first handler found, and three searches supply it, differing only in
 * where they look relative to the target.
 */
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"

#include "Engine/GameObject.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Core::Gameplay::EventActionSystem {

using Utils::Extensions::SceneObjectExtensions;

IEventHandler* CachingEventHandlerProvider::GetHandler(Engine::GameObject* target) {
    // Only a hit is cached: a miss or a null target leaves the next call to search again. After a
    // hit the target argument is ignored until Clear.
    if (!_cached) {
        if (IEventHandler* found = target ? Find(target) : nullptr) {
            m_handler = found;
            // The raw interface pointer cannot tell when its object is destroyed, so the component
            // reference beside it does.
            _cachedComponent = dynamic_cast<Engine::Component*>(found);
            _cached = true;
        }
    }
    if (!_cached) return nullptr;
    // Handlers are components: one that is gone is never handed out.
    return _cachedComponent ? m_handler : nullptr;
}

IEventHandler* ChildEventHandlerProvider::Find(Engine::GameObject* target) const {
    return SceneObjectExtensions::GetComponentInChildrenOnly<IEventHandler>(target, false);
}

IEventHandler* ParentEventHandlerProvider::Find(Engine::GameObject* target) const {
    return SceneObjectExtensions::GetComponentInParentOnly<IEventHandler>(target, false);
}

IEventHandler* TargetEventHandlerProvider::Find(Engine::GameObject* target) const {
    // No null check is needed, since GetHandler calls Find only with a target.
    return target->GetComponent<IEventHandler>();
}

}  // namespace Core::Gameplay::EventActionSystem
