/*
 * Each call asks the provider for the handler again and returns that handler's own task, so its
 * result or failure reaches the caller directly. The inherited by-name operations end up here too,
 * because they hash the name and call the by-id overrides. The creator subscription lasts from
 * enable to disable and only empties the provider's cache; the next forwarded call does the new
 * search.
 */
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::EventActionSystem {

// The search starts from the repeater's own object, so the default child provider looks only below
// it. An unset provider counts as no handler.
IEventHandler* EventHandleRepeater::Handler() {
    return m_handler ? m_handler->GetHandler(GetGameObject()) : nullptr;
}

Tasks::Task<bool> EventHandleRepeater::FireEventById(int eventHash) {
    if (logEvents) Engine::Debug::Log(Engine::Format("EventHandleRepeater FireEvent {0}", eventHash));
    if (IEventHandler* handler = Handler()) return handler->FireEventById(eventHash);
    // An already completed false makes the inherited FireEvent log the name as not found.
    return Tasks::FromResult(false);
}

Tasks::Task<bool> EventHandleRepeater::VFXById(int eventHash) {
    if (logEvents) Engine::Debug::Log(Engine::Format("EventHandleRepeater VFX {0}", eventHash));
    if (IEventHandler* handler = Handler()) return handler->VFXById(eventHash);
    return Tasks::FromResult(false);
}

Tasks::Task<bool> EventHandleRepeater::SFXById(int eventHash) {
    if (logEvents) Engine::Debug::Log(Engine::Format("EventHandleRepeater SFX {0}", eventHash));
    if (IEventHandler* handler = Handler()) return handler->SFXById(eventHash);
    return Tasks::FromResult(false);
}

Tasks::Task<bool> EventHandleRepeater::PlayAnimationById(int eventHash) {
    if (logEvents) Engine::Debug::Log(Engine::Format("EventHandleRepeater PlayAnimation {0}", eventHash));
    if (IEventHandler* handler = Handler()) return handler->PlayAnimationById(eventHash);
    return Tasks::FromResult(false);
}

void EventHandleRepeater::OnAnimationStateEnter(int stateHash) {
    if (logEvents)
        Engine::Debug::LogWarning(
            Engine::Format("EventHandleRepeater {0} {1}", "OnAnimationStateEnter", stateHash));
    if (IEventHandler* handler = Handler()) handler->OnAnimationStateEnter(stateHash);
}

void EventHandleRepeater::OnAnimationStateExit(int stateHash) {
    if (logEvents)
        Engine::Debug::LogWarning(
            Engine::Format("EventHandleRepeater {0} {1}", "OnAnimationStateExit", stateHash));
    if (IEventHandler* handler = Handler()) handler->OnAnimationStateExit(stateHash);
}

void EventHandleRepeater::OnEnable() {
    if (auto* creator = m_creator.Get())
        _creatorSubscription = creator->OnCreate.Subscribe([this] {
            // The provider is read when the event fires, so one assigned after enabling is the one
            // cleared.
            if (m_handler) m_handler->Clear();
        });
}

void EventHandleRepeater::OnDisable() {
    // The callback captures this, so it must not stay subscribed once the component goes away.
    _creatorSubscription.Unsubscribe();
}

}  // namespace Core::Gameplay::EventActionSystem
