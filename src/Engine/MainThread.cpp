#include "Engine/MainThread.h"

#include <atomic>

namespace Engine {

namespace {

std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void MainThread::Set() {
    MainId().store(std::this_thread::get_id());
}

bool MainThread::IsMainThread() {
    const auto self = std::this_thread::get_id();
    auto current = MainId().load();
    if (current == std::thread::id{}) {
        // The first thread to ask claims the role; a racing thread sees the winner.
        MainId().compare_exchange_strong(current, self);
        current = MainId().load();
    }
    return current == self;
}

std::thread::id MainThread::Id() {
    return MainId().load();
}

void MainThread::Reset() {
    MainId().store(std::thread::id{});
}

}  // namespace Engine
