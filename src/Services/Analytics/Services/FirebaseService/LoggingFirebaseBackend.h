#pragma once

#include "Services/Analytics/Services/FirebaseService/IFirebaseBackend.h"

namespace Services::Analytics::Services::FirebaseService {

// The outside service of a headless run: ready at once, signs in at once, and writes each delivered event
// as one log line "[Analytics] {wire name} {name}={value} ...". There is no push service, so asking for a
// token fails.
class LoggingFirebaseBackend final : public IFirebaseBackend {
public:
    FirebaseOptions Options() const override { return {"headless", "headless"}; }
    void SetTokenRegistrationOnInitEnabled(bool) override {}
    Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    Engine::Event<std::string>& TokenReceived() override { return _tokenReceived; }
    Engine::Event<PushMessage>& MessageReceived() override { return _messageReceived; }
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    Tasks::Task<void> SignInAnonymouslyAsync() override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    Tasks::Task<std::string> GetTokenAsync() override;

private:
    Engine::Event<std::string> _tokenReceived;
    Engine::Event<PushMessage> _messageReceived;
};

}  // namespace Services::Analytics::Services::FirebaseService
