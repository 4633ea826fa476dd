#pragma once
// A few threads beside the calling one for the work of a registry load: reading the configuration
// root's members, building the collections whose records need nothing but their own configuration,
// and freeing the load that a new one replaced. A load
// of thousands of records is mostly small allocations and frees; split over cores and with the old
// load's frees moved off the caller, the frame that loads a root waits for much less of it.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace GameShared::Static::Detail {

struct StreamState;

class LoadWorkers {
public:
    // The process's workers. Never destroyed: a registry may replace or drop a load during static
    // destruction, and its frees must still have somewhere to go.
    static LoadWorkers& Shared();

    explicit LoadWorkers(std::size_t threads);
    LoadWorkers(const LoadWorkers&) = delete;
    LoadWorkers& operator=(const LoadWorkers&) = delete;
    // Runs what was posted, then joins the threads.
    ~LoadWorkers();

    std::size_t Threads() const { return _threads.size(); }

    // Runs `here` on this thread and every job of `anywhere` once, on this thread or a worker, taken in
    // order; returns when all have ended. Jobs must not throw. Workers that are busy or slow to start
    // only mean that this thread does more of the jobs itself.
    void RunAll(std::span<const std::function<void()>> anywhere, const std::function<void()>& here);

    // Jobs handed over one at a time as the caller finds them: run by the workers as they come and, in
    // Finish, by the caller too. For one caller; must not outlive the workers.
    class Stream {
    public:
        explicit Stream(LoadWorkers& workers);
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        // Finishes what was added.
        ~Stream();

        // Runs `job` once, soon, on a worker or this thread (at once when there are no workers). Must not
        // throw.
        void Add(std::function<void()> job);
        // Returns once every job added has ended; this thread runs those no worker has taken yet. While
        // it waits it calls `here` first, for work that must be done on this thread as the jobs give
        // it (false when there is none now). Must not throw.
        void Finish(const std::function<bool()>& here = {});

    private:
        std::shared_ptr<StreamState> _state;
        bool _inline;
    };

    // Runs `job` on a worker later; at once on this thread when there are no workers. Must not throw.
    void Post(std::function<void()> job);

    // Wakes the workers now, for work that comes within `time`: waking a sleeping thread takes long
    // enough to be worth starting while the caller still prepares that work.
    void WakeFor(std::chrono::microseconds time);

    // Returns once everything posted so far has run (a benchmark keeps one load's frees out of the next).
    void WaitIdle();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    std::size_t _running = 0;
    std::chrono::steady_clock::time_point _awakeUntil;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace GameShared::Static::Detail
