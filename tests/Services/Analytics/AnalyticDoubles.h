/*
 * Stands in for both ends of analytics: the sinks a manager feeds and the outside service behind
 * one sink. The recording sink writes its calls into a trace that several sinks can share, so a
 * test can check the order across sinks. The backend keeps what it receives in public fields and
 * answers from others. Start-up, the dependency check and sign-in are coroutines that wait only if
 * their gate was set before the call.
 */
#pragma once

// A recording sink and a scriptable outside analytics service.

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/Analytics/Services/FirebaseService/IFirebaseBackend.h"
#include "Services/Analytics/Services/IAnalyticService.h"
#include "Tasks/TaskCompletionSource.h"

namespace AnalyticsTest {

using Trace = std::shared_ptr<std::vector<std::string>>;

// Writes "<name> init", "<name> init done", "<name> event <wire name>", "<name> user <id>", "<name> token",
// "<name> dispose" into a shared trace and keeps the events. Its start-up can wait on a gate and fail.
class RecordingSink final : public Services::Analytics::Services::IAnalyticService {
public:
    RecordingSink(Trace trace, std::string name) : _trace(std::move(trace)), _name(std::move(name)) {}

    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken) override {
        _trace->push_back(_name + " init");
        // The test completes this gate to resume start-up; its bool result is ignored. The failure
        // flag is read after the wait, so a test may still set it while start-up is pending.
        if (gate) {
            auto wait = gate->Task();
            co_await wait;
        }
        if (failInit) throw std::runtime_error(_name + " start-up failed");
        _trace->push_back(_name + " init done");
    }
    void SetUserId(const std::string& userId) override { _trace->push_back(_name + " user " + userId); }
    void SendMessage(const Services::Analytics::AnalyticEvent& e) override {
        _trace->push_back(_name + " event " + e.Name());
        // The trace line is written before the throw but the event is stored after it, so a failed
        // send shows up in the trace and not in the kept events.
        if (failSend) throw std::runtime_error(_name + " send failed");
        events.push_back(e);
    }
    void RequestToken() override { _trace->push_back(_name + " token"); }
    void Dispose() override { _trace->push_back(_name + " dispose"); }

    std::shared_ptr<Tasks::TaskCompletionSource<bool>> gate;
    bool failInit = false;
    bool failSend = false;
    std::vector<Services::Analytics::AnalyticEvent> events;

private:
    Trace _trace;
    std::string _name;
};

// The outside service: answers the dependency check and the sign-in when the test says so (or at once
// when no gate is set), keeps what the sink sent, and hands out scripted tokens or failures.
class FirebaseBackendDouble final : public Services::Analytics::Services::FirebaseService::IFirebaseBackend {
public:
    using DependencyStatus = Services::Analytics::Services::FirebaseService::DependencyStatus;
    using FirebaseParameter = Services::Analytics::Services::FirebaseService::FirebaseParameter;
    using PushMessage = Services::Analytics::Services::FirebaseService::PushMessage;

    struct LoggedEvent {
        std::string name;
        std::vector<FirebaseParameter> parameters;
    };

    Services::Analytics::Services::FirebaseService::FirebaseOptions Options() const override {
        // This is a plain function, so the exception leaves the call directly instead of being
        // carried by a task.
        if (failOptions) throw std::runtime_error("options unreadable");
        return {"app-1", "project-1"};
    }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { tokenRegistration = enabled; }
    Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        if (dependencyGate) {
            auto wait = dependencyGate->Task();
            co_await wait;
        }
        // Read after the gate opens, so the answer can be changed while the check is waiting.
        co_return dependencyStatus;
    }
    Engine::Event<std::string>& TokenReceived() override { return tokenReceived; }
    Engine::Event<PushMessage>& MessageReceived() override { return messageReceived; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { crashesFatal = fatal; }
    Tasks::Task<void> SignInAnonymouslyAsync() override {
        // Counted before the gate and the failure check, so pending and refused attempts count
        // too.
        ++signIns;
        if (signInGate) {
            auto wait = signInGate->Task();
            co_await wait;
        }
        if (failSignIn) throw std::runtime_error("sign-in refused");
    }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override {
        logged.push_back({name, parameters});
    }
    Tasks::Task<std::string> GetTokenAsync() override {
        if (tokens.empty()) throw std::runtime_error("token unavailable");
        // The token is copied out before the pop, which destroys the front element. Each call uses
        // up one token, and an empty queue means failure.
        auto token = tokens.front();
        tokens.pop_front();
        co_return token;
    }

    std::vector<std::string> LoggedNames() const {
        std::vector<std::string> names;
        for (const auto& e : logged) names.push_back(e.name);
        return names;
    }

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> dependencyGate;
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> signInGate;
    bool failSignIn = false;
    bool failOptions = false;
    // Empty means the setter was never called, which a plain bool could not tell apart from a call
    // with false.
    std::optional<bool> tokenRegistration;
    std::optional<bool> crashesFatal;
    int signIns = 0;
    std::deque<std::string> tokens;
    std::vector<std::string> userIds;
    std::vector<LoggedEvent> logged;
    Engine::Event<std::string> tokenReceived;
    Engine::Event<PushMessage> messageReceived;
};

}  // namespace AnalyticsTest
