#include "Network/GameShared/Static/LoadWorkers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

namespace GameShared::Static::Detail {

namespace {

// One RunAll: the next job to take and how many have ended. Shared with the helpers it posts, which
// may start after every job has been taken (they then find nothing to do and never touch the jobs).
struct Batch {
    std::span<const std::function<void()>> Jobs;
    std::atomic<std::size_t> Next{0};
    std::atomic<std::size_t> Ended{0};
    std::mutex Mutex;
    std::condition_variable AllEnded;

    // Runs the next job; false when none is left.
    bool RunOne() {
        const std::size_t i = Next.fetch_add(1);
        if (i >= Jobs.size()) return false;
        Jobs[i]();
        if (Ended.fetch_add(1) + 1 == Jobs.size()) {
            std::lock_guard lock(Mutex);
            AllEnded.notify_all();
        }
        return true;
    }
    void Help() {
        while (RunOne()) {
        }
    }
};

}  // namespace

LoadWorkers& LoadWorkers::Shared() {
    // Three helpers are plenty for the few dozen collections of a root; fewer on small machines.
    static LoadWorkers* const workers = [] {
        const unsigned cores = std::thread::hardware_concurrency();
        return new LoadWorkers(cores > 1 ? std::min(cores - 1, 3u) : 0u);
    }();
    return *workers;
}

LoadWorkers::LoadWorkers(std::size_t threads) {
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

LoadWorkers::~LoadWorkers() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void LoadWorkers::Work() {
    // A load comes in steps (the root's members, then the collections) a few microseconds apart: a
    // worker that has just run something looks for more for a moment before it sleeps, since waking
    // it again would take far longer.
    constexpr auto Linger = std::chrono::microseconds(300);
    std::chrono::steady_clock::time_point lastRun;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            while (!_stopping && _queue.empty()) {
                const auto now = std::chrono::steady_clock::now();
                if (now - lastRun >= Linger && now >= _awakeUntil) {
                    _wake.wait(lock);
                    continue;
                }
                lock.unlock();
                std::this_thread::yield();
                lock.lock();
            }
            if (_queue.empty()) return;  // stopping, and everything posted has run
            job = std::move(_queue.front());
            _queue.pop_front();
            ++_running;
        }
        job();
        job = nullptr;  // what it held goes before the job counts as run
        lastRun = std::chrono::steady_clock::now();
        std::lock_guard lock(_mutex);
        if (--_running == 0 && _queue.empty()) _idle.notify_all();
    }
}

void LoadWorkers::WakeFor(std::chrono::microseconds time) {
    if (_threads.empty()) return;
    {
        std::lock_guard lock(_mutex);
        _awakeUntil = std::max(_awakeUntil, std::chrono::steady_clock::now() + time);
    }
    _wake.notify_all();
}

void LoadWorkers::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _running == 0 && _queue.empty(); });
}

void LoadWorkers::Post(std::function<void()> job) {
    if (_threads.empty()) return job();
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void LoadWorkers::RunAll(std::span<const std::function<void()>> anywhere, const std::function<void()>& here) {
    auto batch = std::make_shared<Batch>();
    batch->Jobs = anywhere;
    const std::size_t helpers = anywhere.empty() ? 0 : std::min(_threads.size(), anywhere.size() - 1);
    for (std::size_t i = 0; i < helpers; ++i) Post([batch] { batch->Help(); });
    // Waking a worker can take a good part of a millisecond: this thread starts on the first (largest)
    // job at once and leaves the rest to whoever is up by then.
    batch->RunOne();
    if (here) here();
    batch->Help();
    std::unique_lock lock(batch->Mutex);
    batch->AllEnded.wait(lock, [&] { return batch->Ended.load() == anywhere.size(); });
}

}  // namespace GameShared::Static::Detail
