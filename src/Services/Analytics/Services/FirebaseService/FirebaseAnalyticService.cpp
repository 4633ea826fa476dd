/*
 * Carries events from the analytics manager to the outside service, holding them back until
 * start-up is through. InitializeAsync runs the dependency check and passes the answer to
 * OnDependencies, which hooks up the notifications and starts AuthenticateAsync; that sets
 * _isInitialized and empties _awaitEvents in arrival order. From then on SendMessage delivers
 * directly. Push tokens take a separate path: the token notification and RequestTokenAsync both
 * end in ForwardToken, which needs the app's network manager.
 */
#include "Services/Analytics/Services/FirebaseService/FirebaseAnalyticService.h"

#include <exception>
#include <stdexcept>
#include <type_traits>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/NetworkManager/NetworkManager.h"

namespace Services::Analytics::Services::FirebaseService {

using Engine::Debug;

namespace {

// A function-local static is built on first use, so installing a backend does not depend on the
// initialisation order of other globals.
std::shared_ptr<IFirebaseBackend>& TheBackend() {
    static std::shared_ptr<IFirebaseBackend> backend;
    return backend;
}

}  // namespace

std::shared_ptr<IFirebaseBackend> InstalledFirebaseBackend() {
    return TheBackend();
}

// Affects only sinks default-constructed afterwards; an existing sink keeps the pointer it took at
// construction.
void InstallFirebaseBackend(std::shared_ptr<IFirebaseBackend> backend) {
    TheBackend() = std::move(backend);
}

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which then reads like the general failure.
    return "UnavailableOther";
}

FirebaseAnalyticService::FirebaseAnalyticService() : FirebaseAnalyticService(InstalledFirebaseBackend()) {}

FirebaseAnalyticService::FirebaseAnalyticService(std::shared_ptr<IFirebaseBackend> backend)
    : _backend(std::move(backend)) {}

// Turns a missing backend into an exception, so that the callers' catch blocks log it like a
// failure of the service itself.
IFirebaseBackend& FirebaseAnalyticService::Backend() {
    if (!_backend) throw std::runtime_error("no outside analytics service is installed");
    return *_backend;
}

Tasks::Task<void> FirebaseAnalyticService::InitializeAsync(Tasks::CancellationToken /*token*/) {
    // Keeps the sink alive while the coroutine is suspended. This requires the sink to be owned by
    // a shared_ptr.
    auto self = shared_from_this();
    try {
        // Fetched inside the try block so that a missing backend is logged too and does not fail
        // the task.
        auto& backend = Backend();
        const auto options = backend.Options();
        Debug::Log("FirebaseAnalyticService DefaultInstance AppId: " + options.AppId +
                   " ProjectId: " + options.ProjectId);
        backend.SetTokenRegistrationOnInitEnabled(true);
        auto check = backend.CheckAndFixDependenciesAsync();
        const DependencyStatus status = co_await check;
        OnDependencies(status);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("FirebaseAnalyticService Initialize catch exception: ") + e.what());
    }
}

void FirebaseAnalyticService::OnDependencies(DependencyStatus status) {
    Debug::Log(
        Engine::Format("FirebaseAnalyticService CheckAndFixDependenciesAsync result  {0}", ToString(status)));
    if (status != DependencyStatus::Available) {
        Debug::LogError(Engine::Format(
            "FirebaseAnalyticService Could not resolve all Firebase dependencies: {0}", ToString(status)));
        // _isInitialized stays false here, so SendMessage goes on queueing and nothing is
        // subscribed or signed in.
        return;
    }
    auto& backend = Backend();
    // Both handlers capture nothing and ForwardToken is static, so they never touch the sink's own
    // state.
    _tokenSubscription = backend.TokenReceived().Subscribe([](const std::string& token) {
        Debug::Log("FirebaseAnalyticService Received Registration Token");
        ForwardToken(token);
    });
    _messageSubscription = backend.MessageReceived().Subscribe([](const PushMessage& message) {
        Debug::Log("FirebaseAnalyticService Received a new message from: " + message.From);
    });
    backend.SetReportUncaughtExceptionsAsFatal(true);
    // Detached, so InitializeAsync does not wait for the sign-in. Events sent meanwhile are still
    // queued.
    AuthenticateAsync().Forget();
}

Tasks::Task<void> FirebaseAnalyticService::AuthenticateAsync() {
    auto self = shared_from_this();
    Debug::Log("FirebaseAnalyticService AuthenticateAsync");
    try {
        auto signIn = Backend().SignInAnonymouslyAsync();
        co_await signIn;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("FirebaseAnalyticService AuthenticateAsync catch exception: ") +
                        e.what());
    }
    // Set after a failed sign-in as well: the failure is only logged, and delivery begins
    // regardless. Setting it before the loop means an event sent during the drain is delivered
    // directly and not added to the queue being emptied.
    _isInitialized = true;
    while (!_awaitEvents.empty()) {
        // The event is moved out and removed before delivery, so it is no longer in the queue
        // while Deliver runs.
        auto next = std::move(_awaitEvents.front());
        _awaitEvents.pop_front();
        Deliver(next);
    }
}

void FirebaseAnalyticService::SetUserId(const std::string& userId) {
    // The sink's failures stay in the log: the account flow that sets the id must not fail for it.
    if (!_backend) {
        Debug::LogError("FirebaseAnalyticService SetUserId: no outside analytics service is installed");
        return;
    }
    // Unlike events, the id is not queued: it goes to the service even while _isInitialized is
    // still false.
    _backend->SetUserId(userId);
}

void FirebaseAnalyticService::SendMessage(const AnalyticEvent& analyticEvent) {
    if (_isInitialized) {
        Deliver(analyticEvent);
    } else {
        // The queue holds its own copy, as the caller's event may be gone by the time the sign-in
        // ends.
        _awaitEvents.push_back(analyticEvent);
    }
}

// Converts the parameters one by one in their given order, so the base parameters the manager puts
// in front stay in front.
void FirebaseAnalyticService::Deliver(const AnalyticEvent& analyticEvent) {
    std::vector<FirebaseParameter> parameters;
    parameters.reserve(analyticEvent.Parameters.size());
    for (const auto& parameter : analyticEvent.Parameters)
        parameters.push_back(CreateFirebaseParameter(parameter));
    Backend().LogEvent(analyticEvent.Name(), parameters);
}

// Narrows the value types to the three the service takes. An int32 5 becomes the 64-bit integer 5,
// a float 0.5 the double 0.5, and no value becomes empty text. Types not named in a branch go
// through ValueText, so a bool true arrives as the text "True" and not as 1.
FirebaseParameter FirebaseAnalyticService::CreateFirebaseParameter(const AnalyticParameter& parameter) {
    FirebaseParameter result{parameter.Name(), std::string()};
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                result.Value = std::string();
            else if constexpr (std::is_same_v<V, std::string>)
                result.Value = v;
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                result.Value = static_cast<double>(v);
            else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> ||
                               std::is_same_v<V, std::uint8_t>)
                result.Value = static_cast<std::int64_t>(v);
            else
                result.Value = ValueText(parameter.Value);
        },
        parameter.Value);
    return result;
}

void FirebaseAnalyticService::RequestToken() {
    // The interface returns nothing, so the request runs detached; RequestTokenAsync logs the
    // service's failures itself.
    RequestTokenAsync().Forget();
}

Tasks::Task<void> FirebaseAnalyticService::RequestTokenAsync() {
    auto self = shared_from_this();
    std::string token;
    try {
        auto request = Backend().GetTokenAsync();
        token = co_await request;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("FirebaseAnalyticService RequestToken catch exception: ") + e.what());
        // Leaves before ForwardToken, so a failed request never sends the still empty token to the
        // server.
        co_return;
    }
    ForwardToken(std::move(token));
}

void FirebaseAnalyticService::ForwardToken(std::string token) {
    auto network = Core::App::NetworkManager();
    // A token may arrive when the app has no network manager; it is then dropped with a warning
    // and not kept for later.
    if (!network) {
        Debug::LogWarning("FirebaseAnalyticService there is no NetworkManager to take the push token");
        return;
    }
    network->UpdatePushTokenAsync(std::move(token)).Forget();
}

void FirebaseAnalyticService::Dispose() {
    _awaitEvents.clear();
}

}  // namespace Services::Analytics::Services::FirebaseService
