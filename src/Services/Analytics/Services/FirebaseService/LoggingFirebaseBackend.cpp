/*
 * Answers each call on the spot: the dependency check and sign-in have nothing to wait for, and
 * user ids and events become log lines. A sink over it therefore leaves its queueing phase without
 * any outside service.
 */
#include "Services/Analytics/Services/FirebaseService/LoggingFirebaseBackend.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Services::Analytics::Services::FirebaseService {

Tasks::Task<DependencyStatus> LoggingFirebaseBackend::CheckAndFixDependenciesAsync() {
    co_return DependencyStatus::Available;
}

Tasks::Task<void> LoggingFirebaseBackend::SignInAnonymouslyAsync() {
    co_return;
}

void LoggingFirebaseBackend::SetUserId(const std::string& userId) {
    Engine::Debug::Log("[Analytics] user id " + userId);
}

void LoggingFirebaseBackend::LogEvent(const std::string& name,
                                      const std::vector<FirebaseParameter>& parameters) {
    std::string line = "[Analytics] " + name;
    for (const auto& parameter : parameters) {
        line += " " + parameter.Name + "=";
        std::visit([&](const auto& value) { line += Engine::Format("{0}", value); }, parameter.Value);
    }
    Engine::Debug::Log(line);
}

Tasks::Task<std::string> LoggingFirebaseBackend::GetTokenAsync() {
    throw std::runtime_error("this device has no push service");
    // Never reached, but it makes the function a coroutine, so the exception is stored in the task
    // and surfaces at the caller's co_await.
    co_return std::string();
}

}  // namespace Services::Analytics::Services::FirebaseService
