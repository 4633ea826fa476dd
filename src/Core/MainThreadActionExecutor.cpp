/*
 * Queues labelled callbacks under a mutex and runs them on the thread that calls Refresh. The lock
 * covers the queue operations but not the callbacks, so a running action can call Add or
 * PendingCount without deadlocking.
 */
#include "Core/MainThreadActionExecutor.h"

#include <exception>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Core {

void MainThreadActionExecutor::Add(std::string id, std::function<void()> action) {
    Engine::Debug::Log("MainThreadActionDispatcher Add " + id);
    std::lock_guard lock(_mutex);
    actions.emplace_back(std::move(id), std::move(action));
}

// The empty check and the removal share one lock, so no other thread can take the front element in
// between.
bool MainThreadActionExecutor::TryDequeue(MainThreadAction& action) {
    std::lock_guard lock(_mutex);
    if (actions.empty()) return false;
    action = std::move(actions.front());
    actions.pop_front();
    return true;
}

void MainThreadActionExecutor::Refresh(float /*deltaTime*/) {
    MainThreadAction action({}, {});
    while (TryDequeue(action)) {
        Engine::Debug::Log("MainThreadActionDispatcher Dequeue " + action.id);
        try {
            action.Execute();
        } catch (const std::exception& exception) {
            Engine::Debug::LogError(
                Engine::Format("MainThreadActionDispatcher execute {0} catch exception {1}\n{2}", action.id,
                               exception.what(), Engine::StackTrace()));
        } catch (...) {
            Engine::Debug::LogError(
                Engine::Format("MainThreadActionDispatcher execute {0} catch exception {1}\n{2}", action.id,
                               "unknown exception", Engine::StackTrace()));
        }
    }
}

void MainThreadActionExecutor::Dispose() {
    // Declared outside the locked block so that the callbacks and whatever they captured are
    // destroyed after the mutex is released.
    std::deque<MainThreadAction> discarded;
    {
        std::lock_guard lock(_mutex);
        discarded.swap(actions);
    }
}

std::size_t MainThreadActionExecutor::PendingCount() const {
    std::lock_guard lock(_mutex);
    return actions.size();
}

}  // namespace Core
