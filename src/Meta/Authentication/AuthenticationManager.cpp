#include "Meta/Authentication/AuthenticationManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Meta::Authentication {

AuthenticationManager::~AuthenticationManager() {
    Dispose();
}

void AuthenticationManager::Initialize() {
    _lifetime = std::make_unique<Tasks::CancellationTokenSource>();
}

void AuthenticationManager::RegisterLoginService(AccountManager::LoginMethod method,
                                                 std::shared_ptr<ILoginService> service) {
    _loginServices[method] = std::move(service);
}

Tasks::Task<AccountManager::LoginResponse> AuthenticationManager::Login(AccountManager::LoginMethod method) {
    const auto it = _loginServices.find(method);
    if (it == _loginServices.end() || !it->second)
        throw std::out_of_range(Engine::Format("AuthenticationManager has no login service for method {0}",
                                               static_cast<int>(method)));
    // Held by the frame: a Dispose during the login leaves the service alive until it ends.
    auto service = it->second;
    const auto token = _lifetime ? _lifetime->Token() : Tasks::CancellationToken::None();
    try {
        auto login = service->Login(token);
        co_return co_await std::move(login);
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("AuthenticationManager Login {0} catch exception {1}\n{2}",
                                               static_cast<int>(method), e.what(), Engine::StackTrace()));
    }
    co_return AccountManager::LoginResponse::Failure();
}

void AuthenticationManager::Dispose() {
    if (auto lifetime = std::move(_lifetime)) lifetime->Cancel();
    _loginServices.clear();
}

}  // namespace Meta::Authentication
