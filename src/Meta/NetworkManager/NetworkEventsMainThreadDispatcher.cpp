/*
 * Runs once per frame: first the actions handed over by the receive thread, then the silence
 * check, then delivery of the queued pushes. Initialize and Stop switch the last two on and off
 * through _canRun, while the inbox keeps its contents across both.
 */
#include "Meta/NetworkManager/NetworkEventsMainThreadDispatcher.h"

#include "Core/MainThreadActionExecutor.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"

namespace Meta::NetworkManager {

void NetworkEventsMainThreadDispatcher::Initialize(std::chrono::nanoseconds time,
                                                   std::function<void()> onPingTimeout,
                                                   Messages::NetworkMessageManager* networkMessageManager) {
    Engine::Debug::Log("NetworkEventsMainThreadDispatcher Initialize");
    _onPingTimeout = std::move(onPingTimeout);
    _inbox->SetLastAlive(time);
    _networkMessageManager = networkMessageManager;
    _canRun = true;
}

void NetworkEventsMainThreadDispatcher::Stop() {
    Engine::Debug::Log("NetworkEventsMainThreadDispatcher Stop");
    _canRun = false;
}

void NetworkEventsMainThreadDispatcher::Clear() {
    Engine::Debug::Log("NetworkEventsMainThreadDispatcher Clear");
    _inbox->Clear();
}

void NetworkEventsMainThreadDispatcher::Update() {
    // The local copy keeps the executor alive even if an action replaces _actions.
    if (auto actions = _actions) actions->Refresh(0.0f);
    if (!_canRun) return;
    // With a last-alive time of 100 s, 115 s still passes and anything later counts as silence.
    if (_inbox->LastAlive() + MaxTimeBetweenPings < Engine::Clock::MonotonicNow()) {
        Engine::Debug::Log("NetworkEventsMainThreadDispatcher Something wrong, long time with no ping");
        if (_onPingTimeout) _onPingTimeout();
    }
    // Pushes added meanwhile are taken in the same frame; a handler that stops the link ends the round.
    PushFrame message;
    // _canRun is tested before taking, so after a stop the remaining pushes stay queued.
    while (_canRun && _inbox->TryTake(message)) {
        if (_networkMessageManager == nullptr) continue;
        if (auto* handler = _networkMessageManager->TryGetHandler(message.first))
            handler->HandleMessage(message.second);
    }
}

}  // namespace Meta::NetworkManager
