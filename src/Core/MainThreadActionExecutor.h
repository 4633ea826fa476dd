#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"

namespace Core {

// One piece of work handed to the main thread; id is a caller-chosen label used only in log lines.
struct MainThreadAction {
    MainThreadAction(std::string id, std::function<void()> action)
        : id(std::move(id)), action(std::move(action)) {}
    void Execute() const {
        if (action) action();
    }

    std::string id;
    std::function<void()> action;
};

// Hands work from any thread (the socket's receive thread, callbacks) to the frame loop. App refreshes it
// every frame; each action runs under its own guard, so a failing one is logged and the rest still run.
class MainThreadActionExecutor final : public Interfaces::IRefreshable, public IDisposable {
public:
    // Any thread. Queues the action for the next Refresh.
    void Add(std::string id, std::function<void()> action);

    // Main thread. Runs queued actions oldest first until the queue is empty, including those queued while
    // it runs. deltaTime is not used.
    void Refresh(float deltaTime) override;

    // Main thread. Discards the queued actions without running them.
    void Dispose() override;

    std::size_t PendingCount() const;

private:
    bool TryDequeue(MainThreadAction& action);

    mutable std::mutex _mutex;
    std::deque<MainThreadAction> actions;
};

}  // namespace Core
