#include "Tasks/Scheduler.h"

#include <stdexcept>
#include <utility>

#include "Tasks/Task.h"
#include "Tasks/Wake.h"

namespace Tasks {

namespace {

// Clocks summed from per-frame deltas drift by a few ulps; without this a 1 s delay stepped at 1/60 s
// could end a frame late.
constexpr double TimeEpsilon = 1e-9;

double ClockOf(const FrameTimes& times, DelayType type) noexcept {
    switch (type) {
        case DelayType::UnscaledDeltaTime:
            return times.unscaledTime;
        case DelayType::Realtime:
            return times.realtime;
        case DelayType::DeltaTime:
            break;
    }
    return times.time;
}

// True when the wait is over; a throwing predicate ends it with that exception.
bool IsDue(Detail::PolledWait& node, const FrameTimes& now) {
    switch (node.kind) {
        case Detail::PolledWait::Kind::Delay:
            return ClockOf(now, node.delayType) + TimeEpsilon >= node.deadline;
        case Detail::PolledWait::Kind::Until:
        case Detail::PolledWait::Kind::While:
            try {
                return node.predicate() == (node.kind == Detail::PolledWait::Kind::Until);
            } catch (...) {
                node.error = std::current_exception();
                return true;
            }
    }
    return true;
}

struct FlagGuard {
    std::atomic<bool>& flag;
    explicit FlagGuard(std::atomic<bool>& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

// Creates the scheduler during static initialisation, on the thread that runs main(), so that a
// worker thread touching it first does not become the main thread.
[[maybe_unused]] const bool CreatedAtStartup = (Scheduler::Main(), true);

}  // namespace

Scheduler::Scheduler() : _mainThread(std::this_thread::get_id()) {}

void Scheduler::ResumeNode(Detail::WaitNode* node, bool cancel) {
    node->canceled = cancel;
    node->handle.resume();
}

void Scheduler::RegisterPolled(Detail::PolledWait* node) {
    if (!IsMainThread()) return Post(node, PostKind::Polled);
    _polledIncoming.push_back(node);
}

void Scheduler::PostResume(Detail::WaitNode* node) {
    Post(node, PostKind::Resume);
}

void Scheduler::Post(Detail::WaitNode* node, PostKind kind) {
    {
        std::lock_guard<std::mutex> lock(_postMutex);
        _posted.push_back({node, kind});
    }
    // Work that another thread finished (an HTTPS answer, a completed source) goes on between frames, at
    // once; waits registered from there still start with the next pass.
    if (kind == PostKind::Resume) Wake();
}

void Scheduler::LinkExternal(Detail::ExternalWait* node) {
    std::lock_guard<std::mutex> lock(_externalMutex);
    node->prev = nullptr;
    node->next = _externalHead;
    if (_externalHead) _externalHead->prev = node;
    _externalHead = node;
    node->linked = true;
    ++_externalCount;
}

void Scheduler::UnlinkExternal(Detail::ExternalWait* node) noexcept {
    std::lock_guard<std::mutex> lock(_externalMutex);
    if (!node->linked) return;
    if (node->prev)
        node->prev->next = node->next;
    else
        _externalHead = node->next;
    if (node->next) node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    node->linked = false;
    --_externalCount;
}

Detail::ExternalWait* Scheduler::PopExternal() noexcept {
    std::lock_guard<std::mutex> lock(_externalMutex);
    Detail::ExternalWait* node = _externalHead;
    if (!node) return nullptr;
    _externalHead = node->next;
    if (_externalHead) _externalHead->prev = nullptr;
    node->prev = node->next = nullptr;
    node->linked = false;
    --_externalCount;
    return node;
}

void Scheduler::AddCancelTimer(std::weak_ptr<Detail::CancellationStateBase> state) {
    std::lock_guard<std::mutex> lock(_timerMutex);
    _cancelTimers.push_back(std::move(state));
}

std::size_t Scheduler::PendingCount() const {
    std::size_t count = _nextFrame.size() + _nextFrameWork.size() + _polled.size() + _polledIncoming.size();
    {
        std::lock_guard<std::mutex> lock(_postMutex);
        count += _posted.size();
    }
    std::lock_guard<std::mutex> lock(_externalMutex);
    return count + _externalCount;
}

void Scheduler::FireCancelTimers() {
    std::vector<std::shared_ptr<Detail::CancellationStateBase>> armed;
    {
        std::lock_guard<std::mutex> lock(_timerMutex);
        for (auto& weak : _cancelTimers)
            if (std::shared_ptr<Detail::CancellationStateBase> state = weak.lock())
                armed.push_back(std::move(state));
        _cancelTimers.clear();
    }
    // Polled outside the lock: cancelling runs callbacks, which may arm timers again.
    std::vector<std::weak_ptr<Detail::CancellationStateBase>> pending;
    for (auto& state : armed) {
        try {
            if (!Detail::PollCancelTimer(state, _now.realtime)) pending.push_back(state);
        } catch (...) {
            // A throwing cancellation callback has no awaiter to go to.
            Detail::ReportUnobserved(std::current_exception());
        }
    }
    if (pending.empty()) return;
    std::lock_guard<std::mutex> lock(_timerMutex);
    _cancelTimers.insert(_cancelTimers.end(), pending.begin(), pending.end());
}

void Scheduler::PollWaits() {
    std::size_t kept = 0;
    // Resumed coroutines register new waits in _polledIncoming, never in _polled, and no suspended
    // frame is freed by another's resumption, so this scan may resume in place.
    for (std::size_t i = 0; i < _polled.size(); ++i) {
        Detail::PolledWait* node = _polled[i];
        if (node->token.IsCancellationRequested())
            ResumeNode(node, true);
        else if (IsDue(*node, _now))
            ResumeNode(node, false);
        else
            _polled[kept++] = node;
    }
    _polled.resize(kept);
}

void Scheduler::RunUpdatePass(const FrameTimes& times) {
    if (_inPass) throw std::logic_error("RunUpdatePass called from inside an update pass");
    if (_resetting) throw std::logic_error("RunUpdatePass called during Reset");
    FlagGuard inPass(_inPass);
    _mainThread.store(std::this_thread::get_id());
    _now = times;

    {
        std::lock_guard<std::mutex> lock(_postMutex);
        _postedWork.swap(_posted);
    }
    // Waits registered from other threads join this pass like those registered here before it.
    std::size_t resumes = 0;
    for (const Posted& posted : _postedWork) {
        switch (posted.kind) {
            case PostKind::NextFrame:
                _nextFrame.push_back(posted.node);
                break;
            case PostKind::Polled: {
                auto* node = static_cast<Detail::PolledWait*>(posted.node);
                if (node->deadlineFromRegistration) {
                    node->deadline += ClockOf(_now, node->delayType);
                    node->deadlineFromRegistration = false;
                }
                _polledIncoming.push_back(node);
                break;
            }
            case PostKind::Resume:
                _postedWork[resumes++] = posted;
                break;
        }
    }
    _postedWork.resize(resumes);

    // Snapshot: what resumes during this pass registers for the next one.
    _nextFrameWork.swap(_nextFrame);
    _polled.insert(_polled.end(), _polledIncoming.begin(), _polledIncoming.end());
    _polledIncoming.clear();

    FireCancelTimers();

    for (const Posted& posted : _postedWork) ResumeNode(posted.node, false);
    _postedWork.clear();

    for (Detail::WaitNode* node : _nextFrameWork) ResumeNode(node, node->token.IsCancellationRequested());
    _nextFrameWork.clear();

    PollWaits();
}

std::size_t Scheduler::RunWokenWaits() {
    if (_inPass) throw std::logic_error("RunWokenWaits called from inside an update pass");
    if (_resetting) return 0;
    _mainThread.store(std::this_thread::get_id());
    // Taken first: a wait that a resumed one registers is for the next wake or pass. As in a pass, the
    // completions from other threads go first.
    _wokenWork.clear();
    {
        std::lock_guard<std::mutex> lock(_postMutex);
        auto keptPosted = _posted.begin();
        for (const Posted& posted : _posted) {
            if (posted.kind == PostKind::Resume)
                _wokenWork.push_back(posted.node);
            else
                *keptPosted++ = posted;
        }
        _posted.erase(keptPosted, _posted.end());
    }
    const std::size_t completions = _wokenWork.size();
    auto kept = _nextFrame.begin();
    for (Detail::WaitNode* node : _nextFrame) {
        if (node->wakeable)
            _wokenWork.push_back(node);
        else
            *kept++ = node;
    }
    _nextFrame.erase(kept, _nextFrame.end());
    const std::size_t count = _wokenWork.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::WaitNode* node = _wokenWork[i];
        ResumeNode(node, i >= completions && node->token.IsCancellationRequested());
    }
    _wokenWork.clear();
    return count;
}

void Scheduler::Reset() {
    if (_inPass) throw std::logic_error("Scheduler::Reset called from inside an update pass");
    if (_resetting) return;
    FlagGuard resetting(_resetting);
    _mainThread.store(std::this_thread::get_id());

    // While resetting no new wait suspends, so this ends once the chains have unwound.
    for (bool progressed = true; progressed;) {
        progressed = false;

        std::vector<Posted> posted;
        {
            std::lock_guard<std::mutex> lock(_postMutex);
            posted.swap(_posted);
        }
        for (const Posted& item : posted) ResumeNode(item.node, true);
        progressed |= !posted.empty();

        std::vector<Detail::WaitNode*> nextFrame;
        nextFrame.swap(_nextFrame);
        nextFrame.insert(nextFrame.end(), _nextFrameWork.begin(), _nextFrameWork.end());
        _nextFrameWork.clear();
        for (Detail::WaitNode* node : nextFrame) ResumeNode(node, true);
        progressed |= !nextFrame.empty();

        std::vector<Detail::PolledWait*> polled;
        polled.swap(_polled);
        polled.insert(polled.end(), _polledIncoming.begin(), _polledIncoming.end());
        _polledIncoming.clear();
        for (Detail::PolledWait* node : polled) ResumeNode(node, true);
        progressed |= !polled.empty();

        while (Detail::ExternalWait* node = PopExternal()) {
            progressed = true;
            // If the holder already took it (completed on another thread), it is in the posted queue
            // and the next round resumes it.
            if (node->TryDetachFromSource()) ResumeNode(node, true);
        }
    }

    std::vector<std::weak_ptr<Detail::CancellationStateBase>> timers;
    {
        std::lock_guard<std::mutex> lock(_timerMutex);
        timers.swap(_cancelTimers);
    }
    for (auto& weak : timers)
        if (std::shared_ptr<Detail::CancellationStateBase> state = weak.lock())
            Detail::DisarmCancelTimer(state);
    _now = {};
}

}  // namespace Tasks
