#pragma once

// The providers of event handlers: below the target's children, on its parents, on the target itself, or
// an authored reference.

#include "Core/Gameplay/EventActionSystem/IEventHandlerProvider.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::EventActionSystem {

// The cache the searching providers share.
class CachingEventHandlerProvider : public IEventHandlerProvider {
public:
    IEventHandler* GetHandler(Engine::GameObject* target) final;
    void Clear() final {
        m_handler = nullptr;
        _cachedComponent.Reset();
        _cached = false;
    }
    void Dispose() final { Clear(); }

protected:
    // The component found for the target, or nullptr.
    virtual IEventHandler* Find(Engine::GameObject* target) const = 0;

private:
    IEventHandler* m_handler = nullptr;
    Engine::Ref<Engine::Component> _cachedComponent;
    bool _cached = false;
};

// The first handler in the subtrees of the target's children, never one on the target itself.
class ChildEventHandlerProvider final : public CachingEventHandlerProvider {
protected:
    IEventHandler* Find(Engine::GameObject* target) const override;
};

// The handler on the target's parent or further up, never one on the target itself.
class ParentEventHandlerProvider final : public CachingEventHandlerProvider {
protected:
    IEventHandler* Find(Engine::GameObject* target) const override;
};

// The target's own handler.
class TargetEventHandlerProvider final : public CachingEventHandlerProvider {
protected:
    IEventHandler* Find(Engine::GameObject* target) const override;
};

// The authored handler, whatever the target.
class MonoEventHandlerReference final : public IEventHandlerProvider {
public:
    MonoEventHandlerReference() = default;
    explicit MonoEventHandlerReference(MonoEventHandler* handler) : m_handler(handler) {}

    Engine::Ref<MonoEventHandler> m_handler;

    IEventHandler* GetHandler(Engine::GameObject* /*target*/) override { return m_handler.Get(); }
    void Clear() override { m_handler.Reset(); }
    void Dispose() override { Clear(); }
};

}  // namespace Core::Gameplay::EventActionSystem
