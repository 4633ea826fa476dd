#pragma once
// Recording fakes of what the login services call: the game server (its real HTTPS client over whatever
// transport the test gives, and link commands that are recorded, refused or held), the Google sign-in,
// the Facebook SDK, the sign-in service and the account import flow. Each fake writes what it is asked
// into a shared journal, so tests can check the order of the steps.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/AccountManager/UIFlow/IImportAccountFlow.h"
#include "Meta/Authentication/Services/IFacebookSdk.h"
#include "Meta/Authentication/Services/IGoogleSignIn.h"
#include "Meta/Authentication/Services/ILoginServer.h"
#include "Meta/Authentication/Services/ISignInService.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace LoginTests {

using Journal = std::shared_ptr<std::vector<std::string>>;
inline Journal MakeJournal() {
    return std::make_shared<std::vector<std::string>>();
}

// The login server over a real HTTPS client; the links are recorded and answered as scripted.
class TestLoginServer final : public Meta::Authentication::Services::ILoginServer {
public:
    TestLoginServer(std::shared_ptr<Meta::AccountManager::INetworkDataProvider> provider,
                    std::shared_ptr<Meta::NetworkManager::WebRequestHandler> web, Journal journal)
        : _provider(std::move(provider)), _web(std::move(web)), _journal(std::move(journal)) {}

    std::string HostUrl() const override { return _provider->HostUrl(); }
    std::shared_ptr<Meta::NetworkManager::WebRequestHandler> WebRequests() override { return _web; }
    Tasks::Task<void> LinkDeviceId(std::string deviceId) override {
        _journal->push_back("server LinkDeviceId " + deviceId);
        return Answer();
    }
    Tasks::Task<void> LinkAuthId(std::string idToken) override {
        _journal->push_back("server LinkAuthId " + idToken);
        return Answer();
    }

    // The next links fail with this server code.
    std::optional<GameShared::RpcErrorCode> refusal;
    // The next links wait until the test releases them.
    bool hold = false;
    void Release() { _held.TrySetResult(); }

private:
    Tasks::Task<void> Answer() {
        if (refusal) throw GameShared::ExceptionWithCode(*refusal, "refused by the test");
        if (hold) {
            auto wait = _held.Task();
            co_await std::move(wait);
        }
        co_await Tasks::NextFrame();
    }

    std::shared_ptr<Meta::AccountManager::INetworkDataProvider> _provider;
    std::shared_ptr<Meta::NetworkManager::WebRequestHandler> _web;
    Journal _journal;
    Tasks::TaskCompletionSource<> _held;
};

// Gives a user with the scripted identity token one frame after the sign-in starts, or fails as scripted.
class RecordingGoogleSignIn final : public Meta::Authentication::Services::IGoogleSignIn {
public:
    explicit RecordingGoogleSignIn(Journal journal) : _journal(std::move(journal)) {}

    std::optional<Meta::Authentication::Services::GoogleSignInConfiguration> Configuration() const override {
        return configuration;
    }
    void SetConfiguration(Meta::Authentication::Services::GoogleSignInConfiguration value) override {
        _journal->push_back("google configure");
        // A platform that cannot take the configuration keeps none.
        if (!refuseConfiguration) configuration = std::move(value);
    }
    Tasks::Task<Meta::Authentication::Services::GoogleSignInUser> SignIn() override {
        _journal->push_back("google sign-in");
        co_await Tasks::NextFrame();
        if (failure) throw Meta::Authentication::Services::GoogleSignInException(*failure, "Google says no");
        if (otherFailure) throw std::runtime_error("the provider broke");
        co_return Meta::Authentication::Services::GoogleSignInUser{idToken};
    }
    void SignOut() override { _journal->push_back("google sign-out"); }

    std::optional<Meta::Authentication::Services::GoogleSignInConfiguration> configuration;
    bool refuseConfiguration = false;
    std::string idToken = "google-id-token";
    std::optional<Meta::Authentication::Services::GoogleSignInStatusCode> failure;
    bool otherFailure = false;

private:
    Journal _journal;
};

// Calls back as scripted: initialisation at once, the login with the scripted token and cancel flag.
class RecordingFacebookSdk final : public Meta::Authentication::Services::IFacebookSdk {
public:
    explicit RecordingFacebookSdk(Journal journal) : _journal(std::move(journal)) {}

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override {
        _journal->push_back("facebook init");
        initialized = true;
        onInitComplete();
    }
    void ActivateApp() override { _journal->push_back("facebook activate"); }
    void LogInWithReadPermissions(
        const std::vector<std::string>& permissions,
        std::function<void(const Meta::Authentication::Services::FacebookLoginResult&)> callback) override {
        std::string line = "facebook login";
        for (const auto& p : permissions) line += " " + p;
        _journal->push_back(line);
        current = loginToken;
        callback({cancelled});
    }
    std::optional<Meta::Authentication::Services::FacebookAccessToken> CurrentAccessToken() const override {
        return current;
    }
    void LogOut() override { _journal->push_back("facebook log-out"); }

    bool initialized = false;
    // What the login leaves as the current token (none: the login failed).
    std::optional<Meta::Authentication::Services::FacebookAccessToken> loginToken =
        Meta::Authentication::Services::FacebookAccessToken{"facebook-access-token", "fb-user-7"};
    bool cancelled = false;
    std::optional<Meta::Authentication::Services::FacebookAccessToken> current;

private:
    Journal _journal;
};

// Takes any credential (or refuses it) and gives the scripted identity token a frame later.
class RecordingSignInService final : public Meta::Authentication::Services::ISignInService {
public:
    explicit RecordingSignInService(Journal journal) : _journal(std::move(journal)) {}

    Tasks::Task<void> SignInWithCredentialAsync(
        Meta::Authentication::Services::SignInCredential credential) override {
        const bool google = credential.Provider == Meta::Authentication::Services::SignInProvider::Google;
        _journal->push_back(std::string("service sign-in ") + (google ? "google" : "facebook") +
                            " id=" + credential.IdToken + " access=" + credential.AccessToken);
        co_await Tasks::NextFrame();
        if (refuse) throw std::runtime_error("the sign-in service refuses the credential");
    }
    Tasks::Task<std::string> GetIdTokenAsync(bool forceRefresh) override {
        _journal->push_back(std::string("service id token") + (forceRefresh ? " forced" : ""));
        co_await Tasks::NextFrame();
        co_return idToken;
    }

    bool refuse = false;
    std::string idToken = "service-id-token";

private:
    Journal _journal;
};

// An import flow that does what the test tells it: complete (the flow then stops, as the real one moves
// to its stop state) or stop without completing (the player left it).
class ScriptedImportFlow final : public Meta::AccountManager::UIFlow::IImportAccountFlow {
public:
    explicit ScriptedImportFlow(Journal journal) : _journal(std::move(journal)) {}

    Engine::Event<>& Stopped() override { return _stopped; }
    void Run() override { _journal->push_back("import flow run"); }

    void Complete() {
        _journal->push_back("import flow complete");
        OnComplete.Invoke();
        Stop();
    }
    void Stop() {
        _journal->push_back("import flow stop");
        _stopped.Invoke();
    }

private:
    Journal _journal;
    Engine::Event<> _stopped;
};

}  // namespace LoginTests
