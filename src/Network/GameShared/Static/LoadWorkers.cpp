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

// One Stream's jobs. The helpers it posts look for jobs until it is finished; one that starts after
// that finds nothing to do and leaves.
struct StreamState {
    std::mutex Mutex;
    std::deque<std::function<void()>> Jobs;
    std::size_t Added = 0;
    // Read without the lock by Finish, which polls it; sequentially consistent with Closed, so that the
    // job that ends last either sees Closed and notifies or is seen by Finish's check.
    std::atomic<std::size_t> Ended{0};
    std::condition_variable AllEnded;
    // Jobs waiting and whether Finish has begun, read without the lock while looking for work.
    std::atomic<std::size_t> Waiting{0};
    std::atomic<bool> Closed{false};

    // Runs a waiting job; false when none waits.
    bool RunOne() {
        if (Waiting.load(std::memory_order_acquire) == 0) return false;
        std::function<void()> job;
        {
            std::lock_guard lock(Mutex);
            if (Jobs.empty()) return false;
            job = std::move(Jobs.front());
            Jobs.pop_front();
            Waiting.fetch_sub(1, std::memory_order_relaxed);
        }
        job();
        job = nullptr;
        const std::size_t ended = Ended.fetch_add(1) + 1;
        if (Closed.load()) {
            std::lock_guard lock(Mutex);
            if (ended == Added) AllEnded.notify_all();
        }
        return true;
    }
    void Help() {
        for (;;) {
            if (RunOne()) continue;
            if (Closed.load(std::memory_order_acquire) && Waiting.load(std::memory_order_acquire) == 0) return;
            std::this_thread::yield();
        }
    }
};

LoadWorkers::Stream::Stream(LoadWorkers& workers)
    : _state(std::make_shared<StreamState>()), _inline(workers.Threads() == 0) {
    for (std::size_t i = 0; i < workers.Threads(); ++i) workers.Post([state = _state] { state->Help(); });
}

LoadWorkers::Stream::~Stream() { Finish(); }

void LoadWorkers::Stream::Add(std::function<void()> job) {
    if (_inline) return job();
    {
        std::lock_guard lock(_state->Mutex);
        _state->Jobs.push_back(std::move(job));
        ++_state->Added;
    }
    _state->Waiting.fetch_add(1, std::memory_order_release);
}

void LoadWorkers::Stream::Finish(const std::function<bool()>& here) {
    {
        std::lock_guard lock(_state->Mutex);
        _state->Closed.store(true);
    }
    // The last jobs end within a few hundred microseconds: waking from a wait would take a good part of
    // that, so this thread looks for work and yields until they have. Past that, it sleeps between looks.
    constexpr auto Spin = std::chrono::milliseconds(2);
    const auto spinUntil = std::chrono::steady_clock::now() + Spin;
    const std::size_t added = _state->Added;
    for (;;) {
        if (here && here()) continue;
        if (_state->RunOne()) continue;
        if (_state->Ended.load() == added) return;
        if (std::chrono::steady_clock::now() < spinUntil) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock lock(_state->Mutex);
        const auto ended = [&] { return _state->Ended.load() == added; };
        if (here)
            _state->AllEnded.wait_for(lock, std::chrono::microseconds(200), ended);
        else
            _state->AllEnded.wait(lock, ended);
    }
}

LoadWorkers& LoadWorkers::Shared() {
    // A load is rare and over within a few milliseconds: it may have every core but the caller's. More
    // than seven would find little to do among the few dozen runs of members and collections.
    static LoadWorkers* const workers = [] {
        const unsigned cores = std::thread::hardware_concurrency();
        return new LoadWorkers(cores > 1 ? std::min(cores - 1, 7u) : 0u);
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
                    // Waking a thread costs the waker a good part of a wake-up: a worker woken for a
                    // load wakes two more, so that the caller wakes one and every worker is soon up.
                    if (!_stopping && std::chrono::steady_clock::now() < _awakeUntil) {
                        lock.unlock();
                        _wake.notify_one();
                        _wake.notify_one();
                        lock.lock();
                    }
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
    _wake.notify_one();  // the rest are woken by the workers themselves
}

void LoadWorkers::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _running == 0 && _queue.empty(); });
}

void LoadWorkers::Post(std::function<void()> job) {
    if (_threads.empty()) return job();
    bool waking = false;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
        // While a WakeFor lasts, no worker sleeps for long: those still asleep are being woken.
        waking = std::chrono::steady_clock::now() < _awakeUntil;
    }
    if (!waking) _wake.notify_one();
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
