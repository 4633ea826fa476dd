#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Services::Analytics::Services::FirebaseService {

// The default app's identity, for the start-up log line.
struct FirebaseOptions {
    std::string AppId;
    std::string ProjectId;
};

// Outcome of the check of the service's on-device dependencies; only Available lets the sink start.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

// One event parameter as the service takes it: text, 64-bit float or 64-bit integer.
struct FirebaseParameter {
    std::string Name;
    std::variant<std::string, double, std::int64_t> Value;
    friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};

// A received push message; only its sender is read here.
struct PushMessage {
    std::string From;
};

// The outside analytics, crash-report, push-message and anonymous sign-in service, as the analytics sink
// uses it. Its tasks continue on the main thread; its notifications are raised there. The platform build
// installs the implementation (InstallFirebaseBackend); tests install doubles.
class IFirebaseBackend {
public:
    virtual ~IFirebaseBackend() = default;

    virtual FirebaseOptions Options() const = 0;
    // The service registers the device for push messages by itself from now on.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // A new or renewed push token (the token text).
    virtual Engine::Event<std::string>& TokenReceived() = 0;
    virtual Engine::Event<PushMessage>& MessageReceived() = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    // Completes (or fails) once the device has an anonymous identity.
    virtual Tasks::Task<void> SignInAnonymouslyAsync() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    // The current push token, or a failure.
    virtual Tasks::Task<std::string> GetTokenAsync() = 0;
};

// The process-wide service the sinks are made over; nullptr until the platform build installs one.
std::shared_ptr<IFirebaseBackend> InstalledFirebaseBackend();
void InstallFirebaseBackend(std::shared_ptr<IFirebaseBackend> backend);

}  // namespace Services::Analytics::Services::FirebaseService
