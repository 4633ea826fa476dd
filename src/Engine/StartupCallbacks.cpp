/*
 * Holds the named calls and a ran flag in one registry that registration, running and rearming
 * share. The registry is a function-local static, so static registrars in other .cpp files can use
 * it before main, whatever the initialization order.
 */
#include "Engine/StartupCallbacks.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Engine/Debug.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<std::pair<std::string, std::function<void()>>> calls;
    bool ran = false;
};

Registry& Calls() {
    static Registry registry;
    return registry;
}

auto Find(const std::string& name) {
    auto& calls = Calls().calls;
    return std::find_if(calls.begin(), calls.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

void StartupCallbacks::AfterFirstSceneLoad(std::string name, std::function<void()> callback) {
    // A replaced call keeps its place in the running order; only a new name goes to the end.
    if (auto found = Find(name); found != Calls().calls.end()) {
        found->second = std::move(callback);
        return;
    }
    Calls().calls.emplace_back(std::move(name), std::move(callback));
}

bool StartupCallbacks::IsRegistered(const std::string& name) {
    return Find(name) != Calls().calls.end();
}

void StartupCallbacks::Unregister(const std::string& name) {
    if (auto found = Find(name); found != Calls().calls.end()) Calls().calls.erase(found);
}

void StartupCallbacks::RunAfterSceneLoad() {
    auto& registry = Calls();
    if (registry.ran) return;
    // Set before the calls run, so a call that leads back here returns at once instead of starting
    // the list again.
    registry.ran = true;
    const auto calls = registry.calls;  // a call may register or unregister others
    for (const auto& [name, call] : calls) {
        // An empty std::function would throw std::bad_function_call, so it is passed over and not
        // logged.
        if (!call) continue;
        try {
            call();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

bool StartupCallbacks::HaveRun() {
    return Calls().ran;
}

void StartupCallbacks::Rearm() {
    // Only the flag is cleared; the registered calls stay for the next run.
    Calls().ran = false;
}

}  // namespace Engine
