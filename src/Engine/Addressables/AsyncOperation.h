#pragma once

// The asset system's operation handles: a shared state that the system (or a remote location) completes
// once, with a result or an error, and that callers poll or wait on. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Addressables {

enum class AsyncOperationStatus { None, Succeeded, Failed };

const char* StatusName(AsyncOperationStatus status);

template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    static AsyncOperationHandle Make() {
        AsyncOperationHandle handle;
        handle._state = std::make_shared<State>();
        return handle;
    }
    static AsyncOperationHandle Succeeded(T result) {
        auto handle = Make();
        handle.Succeed(std::move(result));
        return handle;
    }
    static AsyncOperationHandle Failed(std::string error) {
        auto handle = Make();
        handle.Fail(std::move(error));
        return handle;
    }

    // False for an empty handle and after Release.
    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return _state && _state->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
    const T& Result() const { return _state->result; }
    // Fraction complete, 0 to 1.
    float PercentComplete() const { return _state ? _state->percent : 0.0f; }
    void SetPercentComplete(float value) {
        if (_state) _state->percent = value;
    }
    // Why it failed; empty otherwise.
    const std::string& Error() const { return _state->error; }

    // The first completion wins; later ones are ignored. Completed handlers run at once.
    void Succeed(T result) {
        if (!_state || IsDone()) return;
        _state->result = std::move(result);
        _state->percent = 1.0f;
        Finish(AsyncOperationStatus::Succeeded);
    }
    void Fail(std::string error) {
        if (!_state || IsDone()) return;
        _state->error = std::move(error);
        Finish(AsyncOperationStatus::Failed);
    }
    // Runs handler at once when already done.
    void OnCompleted(std::function<void(const AsyncOperationHandle&)> handler) {
        if (!_state) return;
        if (IsDone()) {
            handler(*this);
            return;
        }
        _state->completed.push_back(std::move(handler));
    }
    void Release() {
        if (_state) _state->released = true;
    }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        float percent = 0.0f;
        T result{};
        std::string error;
        bool released = false;
        std::vector<std::function<void(const AsyncOperationHandle&)>> completed;
    };

    void Finish(AsyncOperationStatus status) {
        _state->status = status;
        auto handlers = std::move(_state->completed);
        _state->completed.clear();
        for (auto& handler : handlers) handler(*this);
    }

    std::shared_ptr<State> _state;
};

}  // namespace Engine::Addressables
