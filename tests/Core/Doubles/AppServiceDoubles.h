#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Graphics/GraphicsManager.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Services/Localization/ILocalizationService.h"
#include "Services/Logger/ILogManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Support/AuthenticationManagerDoubleBase.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace CoreTests {

// What the doubles did, in order ("create analytics", "dispose analytics", "refresh 0.25" ...).
using EventLog = std::shared_ptr<std::vector<std::string>>;

// Holders share the vector through the pointer, so entries of different services end up in one
// sequence.
inline EventLog MakeEventLog() {
    return std::make_shared<std::vector<std::string>>();
}

// A disposable double that writes its disposal into the shared log, and can fail it.
template <class Interface>
class LoggingService : public Interface {
public:
    LoggingService(EventLog events, std::string name) : _events(std::move(events)), _name(std::move(name)) {}
    // Logs and counts before it may throw, so a failed disposal still leaves its trace. Nothing
    // guards against a second call: it logs and counts again.
    void Dispose() override {
        _events->push_back("dispose " + _name);
        ++disposeCount;
        if (throwOnDispose) throw std::runtime_error(_name + " dispose failed");
    }
    const std::string& Name() const { return _name; }

    int disposeCount = 0;
    bool throwOnDispose = false;

protected:
    // Protected so that the derived doubles can add their own lines to the same log.
    EventLog _events;

private:
    std::string _name;
};

class AnalyticDouble final : public LoggingService<AnalyticsTest::AnalyticManagerDoubleBase> {
public:
    using LoggingService::LoggingService;
    // Logs "fire <event> <parameter>=<value> ...".
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters = {}) override {
        std::string line = "fire " + Services::Analytics::GetEventName(eventId);
        // One " name=value" piece is added per parameter, in the container's own order; with no
        // parameters the line ends after the event name.
        for (const auto& [id, value] : parameters)
            line +=
                " " + Services::Analytics::GetParameterName(id) + "=" + Services::Analytics::ValueText(value);
        _events->push_back(line);
    }
};
class LocalizationDouble final : public LoggingService<Services::Localization::ILocalizationService> {
public:
    using LoggingService::LoggingService;
    Tasks::Task<void> Initialize() override { co_return; }
    std::string DefaultLanguage() override { return "English"; }
    std::string Language() override { return language; }
    const std::vector<std::string>& SupportedLanguages() const override { return supported; }
    // Takes the value as it is, without looking it up in the supported list, and leaves
    // DefaultLanguage at "English".
    void SetLanguage(const std::string& value) override { language = value; }
    // The texts it knows, by term; other terms have none (in every language).
    std::optional<std::string> GetTranslation(const std::string& term) override {
        const auto it = terms.find(term);
        // A term stored with an empty text is still found and gives an empty string; nullopt means
        // the term is not in the map.
        if (it == terms.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> GetTranslation(const std::string& term, const std::string&) override {
        return GetTranslation(term);
    }
    std::map<std::string, std::string> terms;
    std::string language = "English";
    std::vector<std::string> supported{"English"};
};
class LogManagerDouble final : public LoggingService<Services::Logger::ILogManager> {
public:
    using LoggingService::LoggingService;
    std::string Log() const override { return {}; }
    Tasks::Task<std::string> SendLogAsync(bool, bool, bool) override { co_return std::string(); }
    // The callback is dropped without being called, so code that waits for it does not go on.
    void ShowSendFeedback(bool, std::optional<std::uint8_t>, std::function<void()>) override {}
    void OpenAdminPanel() override {}
};
// Only its disposal is used: every image operation fails.
class ImageManagerDouble final : public LoggingService<Meta::ImageManager::IImageManager> {
public:
    using LoggingService::LoggingService;
    Tasks::Task<Meta::NetworkManager::WebRequestResult> UploadImageAsync(std::vector<std::uint8_t>,
                                                                         std::string) override {
        // The function has no co_await or co_return, so it is no coroutine: the exception leaves
        // the call itself and no task is ever returned.
        throw std::logic_error("ImageManagerDouble does not upload");
    }
    // Queries and removals do not throw: the double answers that it has no image and ignores a
    // removal.
    bool HasImage(const std::string&) const override { return false; }
    void RemoveImage(const std::string&) override {}
    void SaveImage(const std::string&, const Engine::Texture2D&) override {
        throw std::logic_error("ImageManagerDouble does not save");
    }
    Tasks::Task<std::shared_ptr<Engine::Sprite>> RequestImageAsync(std::string) override {
        throw std::logic_error("ImageManagerDouble does not fetch");
    }
    void RequestImage(std::string, ImageCallback, Tasks::CancellationToken) override {
        throw std::logic_error("ImageManagerDouble does not fetch");
    }
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        std::string, int, bool, std::shared_ptr<Gameplay::Player::ICustomizationInfo>) override {
        throw std::logic_error("ImageManagerDouble does not capture");
    }
    void RemovePlayerAvatar(bool) override {}
};
// Stays disconnected whatever is called: Connect changes nothing, and address and service remain
// empty.
class WalletManagerDouble final : public LoggingService<Services::Wallets::IWalletManager> {
public:
    using LoggingService::LoggingService;
    Tasks::Task<void> Initialize(Services::Wallets::WalletService) override { return Tasks::CompletedTask(); }
    void Connect() override {}
    bool IsConnected() const override { return false; }
    std::optional<std::string> Address() const override { return std::nullopt; }
    std::optional<Services::Wallets::WalletService> Service() const override { return std::nullopt; }
    Tasks::Task<std::string> Sign(std::string) override {
        throw std::logic_error("WalletManagerDouble does not sign");
    }
};
class AuthenticationDouble final : public LoggingService<TestSupport::AuthenticationManagerDoubleBase> {
public:
    using LoggingService::LoggingService;
    Tasks::Task<Meta::AccountManager::LoginResponse> Login(Meta::AccountManager::LoginMethod) override {
        throw std::logic_error("AuthenticationDouble does not sign in");
    }
};
class NetworkManagerDouble final : public LoggingService<Meta::NetworkManager::NetworkManager> {
public:
    using LoggingService::LoggingService;
    // Logged as "device settings <language>"; fails when failDeviceSettings is set.
    Tasks::Task<void> SetUserDeviceSettingsAsync(const std::string& language) override {
        // The line is written before the failure check, so a failed attempt shows in the log too.
        _events->push_back("device settings " + language);
        if (failDeviceSettings) throw std::runtime_error("device settings failed");
        co_return;
    }
    bool failDeviceSettings = false;
    // Logged as "push token" without the token.
    Tasks::Task<void> UpdatePushTokenAsync(std::string) override {
        _events->push_back("push token");
        co_return;
    }
    // The answer of GetSharedConfigRoot, handed out itself; none: it fails with "config root download
    // failed".
    Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>> GetSharedConfigRoot()
        override {
        _events->push_back("config root");
        // Thrown inside a coroutine body, so the exception goes to the task's promise instead of
        // straight to the caller.
        if (!configRoot) throw std::runtime_error("config root download failed");
        co_return configRoot;
    }
    // Null by default, so the download fails until a test sets a result. Each call hands out the
    // same object, not a copy.
    std::shared_ptr<const GameShared::Config::SharedConfigRootResult> configRoot;

    Tasks::Task<void> WaitForInternetReach() override { return Tasks::CompletedTask(); }
    void CancelAwaitedOperations() override {}
    // Logged as "fastest host".
    Tasks::Task<void> SelectFastestHost(bool) override {
        // A plain function, not a coroutine: the line is in the log as soon as the call returns,
        // whether or not the task is awaited.
        _events->push_back("fastest host");
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> TryAuthorizeAsync() override { return Tasks::CompletedTask(); }
    // Logged as "host override query"; answers the queued results in turn, then unsuccessful ones.
    Tasks::Task<Meta::AccountManager::HostOverrideResult> GetHostOverrideAsync() override {
        _events->push_back("host override query");
        if (hostOverrides.empty()) co_return Meta::AccountManager::HostOverrideResult(false, std::nullopt);
        // Copied out before pop_front, which destroys the element that front() refers to.
        auto result = hostOverrides.front();
        hostOverrides.pop_front();
        co_return result;
    }
    // Used up from the front. With two results queued, the first two calls return them and the
    // third gets an unsuccessful one without a host.
    std::deque<Meta::AccountManager::HostOverrideResult> hostOverrides;
    // Logged as "clear config cache".
    void ClearSharedConfigCash() override { _events->push_back("clear config cache"); }
    // The reference points into this double, so it is valid only while the double lives.
    Meta::NetworkManager::Messages::NetworkMessageManager& NetworkMessageManager() override {
        return _messages;
    }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount>,
                                  std::string) override {
        throw std::logic_error("NetworkManagerDouble does not sign");
    }
    // Logged as "override host <host>".
    void OverrideHost(const std::string& host) override { _events->push_back("override host " + host); }
    Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() override {
        throw std::logic_error("NetworkManagerDouble has no server clock");
    }

private:
    Meta::NetworkManager::Messages::NetworkMessageManager _messages;
};

class GraphicsManagerDouble final : public LoggingService<Core::Graphics::GraphicsManager> {
public:
    using LoggingService::LoggingService;
    // std::to_string writes six decimals, so a delta of 0.25 is logged as "refresh 0.250000".
    // Expected lines must use that form.
    void Refresh(float deltaTime) override { _events->push_back("refresh " + std::to_string(deltaTime)); }
    void OnGUI() override { _events->push_back("gui"); }
};

// Fills the factory's rows of the six app services with doubles for the life of the object, and puts
// the built rows back afterwards. Each creation is logged when it starts ("create analytics"); a hook runs
// inside each creation before it completes (to wait frames, throw or look at the app).
class AppServiceRows {
public:
    using Hook = std::function<Tasks::Task<void>(const std::string& name)>;

    // Replaces the rows at once, so the object has to exist before the code under test asks the
    // factory for a service. The names given here are the ones that appear in the log and reach
    // the hook.
    explicit AppServiceRows(EventLog events) : _events(std::move(events)) {
        Set<Services::Analytics::IAnalyticManager, AnalyticDouble>("analytics");
        Set<Services::Localization::ILocalizationService, LocalizationDouble>("localization");
        Set<Services::Logger::ILogManager, LogManagerDouble>("log");
        Set<Meta::ImageManager::IImageManager, ImageManagerDouble>("image");
        Set<Services::Wallets::IWalletManager, WalletManagerDouble>("wallet");
        Set<Meta::Authentication::IAuthenticationManager, AuthenticationDouble>("authentication");
    }
    // The table goes back to the rows of the services built so far.
    ~AppServiceRows() { Meta::ServicesFactory::RestoreDefaultRows(); }
    // Not copyable: the destructor of a copy would restore the default rows while the first object
    // is still meant to be in force.
    AppServiceRows(const AppServiceRows&) = delete;
    AppServiceRows& operator=(const AppServiceRows&) = delete;

    // Runs inside every creation, after "create <name>" is logged.
    void SetHook(Hook hook) { *_hook = std::move(hook); }

    // Same names in the same order as the constructor's rows; a change to one list needs the same
    // change in the other.
    static std::vector<std::string> Names() {
        return {"analytics", "localization", "log", "image", "wallet", "authentication"};
    }

private:
    template <class I, class Double>
    void Set(std::string name) {
        // The lambda captures the shared pointers and the name, not this, so a row or a creation
        // still in progress does not reach into a destroyed AppServiceRows. The cancellation token
        // is ignored: cancelling does not stop a creation here.
        Meta::ServicesFactory::SetCreation<I>(
            [events = _events, hook = _hook, name](Tasks::CancellationToken) {
                return Make<I, Double>(events, hook, name);
            });
    }

    // A static coroutine that takes its arguments by value. The coroutine frame then owns them, so
    // they stay valid while the hook is suspended, even if the lambda that started it is gone.
    // Reference parameters would dangle after the first suspension.
    template <class I, class Double>
    static Tasks::Task<std::shared_ptr<I>> Make(EventLog events, std::shared_ptr<Hook> hook,
                                                std::string name) {
        events->push_back("create " + name);
        if (*hook) {
            auto hooked = (*hook)(name);
            // If the hook throws, the double is never made, but its "create" line is already in
            // the log.
            co_await std::move(hooked);
        }
        // The double gets the same log and name, so "create wallet" is later matched by "dispose
        // wallet".
        co_return std::make_shared<Double>(events, name);
    }

    EventLog _events;
    // Shared with the rows through a pointer, so a hook set after construction still reaches them.
    // It starts as an empty function, which Make skips.
    std::shared_ptr<Hook> _hook = std::make_shared<Hook>();
};

}  // namespace CoreTests
