#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Media/AudioManager.h"
#include "Core/Patterns/SingletonCrossScene.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Transform;
}
namespace Core {
class MainThreadActionExecutor;
namespace Data {
namespace AssetsManager {
class AssetsManager;
}
namespace GlobalConfig {
class GlobalConfig;
}
}  // namespace Data
namespace Storages {
class ItemStorages;
}
namespace Flow {
class BaseFlow;
}
namespace Graphics {
class GraphicsManager;
}
namespace MessageSystem {
class IMessageBus;
}
namespace Patterns {
class ServiceLocator;
namespace Factory::Generic {
class IFactory;
}
}  // namespace Patterns
namespace Pools {
class ObjectsPool;
}
namespace Settings {
class SettingsManager;
}
}  // namespace Core
namespace Gameplay::Customization {
class PreviewManager;
}
namespace Gameplay::Notifications {
class NotificationsController;
}
namespace Meta::AccountManager {
class AccountManager;
}
namespace Meta::Authentication {
class IAuthenticationManager;
}
namespace Meta::ImageManager {
class IImageManager;
}
namespace Meta::NetworkManager {
class GameNetworkManager;
class NetworkManager;
}  // namespace Meta::NetworkManager
namespace Services::Analytics {
class IAnalyticManager;
}
namespace Services::Localization {
class ILocalizationService;
}
namespace Services::Logger {
class ILogManager;
}
namespace Services::Wallets {
class IWalletManager;
}
namespace UI::uGUIManager {
class UIManager;
}

namespace Core {

namespace UI {
class IScreenOperations;
}

// The application root: one component of the start scene that survives every scene change. When the
// engine starts it, it creates the main-thread executor, the app service locator and the services factory,
// then the six app services one after another, and then runs the application flow (or, with autorun
// cleared, only creates the message bus). Each frame it refreshes the graphics manager and the executor
// and forwards the GUI pass to the graphics manager;
// focus, pause and quit become messages on the bus; destroying it tears everything down once.
//
// The static properties are the app-wide managers. They are made in one place, CreateManager, from one
// table in the order of Manager (the application flow decides when), and Dispose tears every one of them
// down in the reverse order. The accessors that go through the instance never create one; they yield
// nothing without it and once the application is quitting. Beside each accessor that may yield nothing,
// RequireX yields the same or throws std::logic_error "App: there is no <full type name>". Main thread,
// except where noted.
class App final : public Patterns::SingletonCrossScene<App>, public IDisposable {
public:
    // Builds the application flow with the token the engine cancels when this component is destroyed.
    using AppFlowFactory = std::function<std::shared_ptr<Flow::BaseFlow>(Tasks::CancellationToken)>;

    // The app-wide managers in the order they depend on each other: each may use those before it, while
    // it is made and while it lives. They are made in this order and disposed in the reverse one.
    enum class Manager {
        MessageBus,
        AssetsManager,
        ObjectsPool,
        SettingsManager,
        NotificationsController,
        GraphicsManager,
        UIManager,
        ScreenOperations,  // the screens' shared operations over the UI manager
        PreviewManager,
        AccountManager,  // the network session works with it
        NetworkManager,
    };
    static constexpr int ManagerCount = static_cast<int>(Manager::NetworkManager) + 1;

    // How the managers are made; an empty entry makes the real one (tests put doubles in). The real
    // notifications controller is initialised once made; the real network manager is the game-server
    // interface over the account module configuration's network configurations, the current one first.
    struct ManagerMakers {
        std::function<std::shared_ptr<MessageSystem::IMessageBus>()> messageBus;
        std::function<std::shared_ptr<Data::AssetsManager::AssetsManager>()> assetsManager;
        std::function<std::shared_ptr<Pools::ObjectsPool>()> objectsPool;
        std::function<std::shared_ptr<Settings::SettingsManager>()> settingsManager;
        std::function<std::shared_ptr<::Gameplay::Notifications::NotificationsController>()>
            notificationsController;
        std::function<std::shared_ptr<Graphics::GraphicsManager>()> graphicsManager;
        std::function<std::shared_ptr<::UI::uGUIManager::UIManager>()> uiManager;
        std::function<std::shared_ptr<UI::IScreenOperations>()> screenOperations;
        std::function<std::shared_ptr<::Gameplay::Customization::PreviewManager>()> previewManager;
        std::function<std::shared_ptr<Meta::AccountManager::AccountManager>()> accountManager;
        std::function<std::shared_ptr<Meta::NetworkManager::NetworkManager>()> networkManager;
    };
    static void SetManagerMakers(ManagerMakers makers);

    // Makes the manager through its maker and stores it in its property, unless it exists already (one
    // set through its setter is kept). A failing maker leaves the property empty and throws.
    static void CreateManager(Manager manager);
    // CreateManager for every manager from the first one up to and including last, in order.
    static void CreateManagers(Manager last);
    // Releases the manager as Dispose does (disposed when it is disposable), then makes a new one.
    static void RenewManager(Manager manager);
    // The full type name of the manager's property ("Core.Settings.SettingsManager").
    static const std::string& ManagerName(Manager manager);

    App();
    ~App() override;

    // Raised once, at the start of Dispose, before any manager is torn down. Subscribing is thread-safe.
    Engine::Event<> OnAppDestroy;

    // ---- scene data (set before the engine starts the component) ----
    // Parent of the objects the app creates at start-up; the App object's own transform when unset.
    void SetRootTransform(Engine::Transform* rootTransform) { _rootTransform = rootTransform; }
    void SetGlobalConfig(std::shared_ptr<Data::GlobalConfig::GlobalConfig> globalConfig) {
        _globalConfig = std::move(globalConfig);
    }
    void SetCameraManager(Meta::CameraManager::CameraManager* cameraManager) {
        _cameraManager = cameraManager;
    }
    void SetAudioManager(Media::AudioManager* audioManager) { _audioManager = audioManager; }
    bool Autorun() const { return _autorun; }
    void SetAutorun(bool autorun) { _autorun = autorun; }

    // ---- how the application flow is made (registered by the application flow) ----
    static void SetAppFlowFactory(AppFlowFactory factory);
    // The flow this instance runs, or nullptr.
    const std::shared_ptr<Flow::BaseFlow>& AppFlow() const { return _appFlow; }

    // ---- app-wide managers (made by CreateManager; the setters are for tests and doubles) ----
    static std::shared_ptr<Data::AssetsManager::AssetsManager> AssetsManager();
    static std::shared_ptr<Data::AssetsManager::AssetsManager> RequireAssetsManager();
    static void SetAssetsManager(std::shared_ptr<Data::AssetsManager::AssetsManager> value);
    static std::shared_ptr<Pools::ObjectsPool> ObjectsPool();
    static std::shared_ptr<Pools::ObjectsPool> RequireObjectsPool();
    static void SetObjectsPool(std::shared_ptr<Pools::ObjectsPool> value);
    static std::shared_ptr<::UI::uGUIManager::UIManager> UIManager();
    static std::shared_ptr<::UI::uGUIManager::UIManager> RequireUIManager();
    static void SetUIManager(std::shared_ptr<::UI::uGUIManager::UIManager> value);
    // The info popup, loading overlay and analytics event that the features share.
    static std::shared_ptr<UI::IScreenOperations> ScreenOperations();
    static std::shared_ptr<UI::IScreenOperations> RequireScreenOperations();
    static void SetScreenOperations(std::shared_ptr<UI::IScreenOperations> value);
    static std::shared_ptr<::Gameplay::Customization::PreviewManager> PreviewManager();
    static std::shared_ptr<::Gameplay::Customization::PreviewManager> RequirePreviewManager();
    static void SetPreviewManager(std::shared_ptr<::Gameplay::Customization::PreviewManager> value);
    static std::shared_ptr<Meta::AccountManager::AccountManager> AccountManager();
    static std::shared_ptr<Meta::AccountManager::AccountManager> RequireAccountManager();
    static void SetAccountManager(std::shared_ptr<Meta::AccountManager::AccountManager> value);
    static std::shared_ptr<Meta::NetworkManager::NetworkManager> NetworkManager();
    static std::shared_ptr<Meta::NetworkManager::NetworkManager> RequireNetworkManager();
    static void SetNetworkManager(std::shared_ptr<Meta::NetworkManager::NetworkManager> value);
    // The network manager as the game-server interface: nullptr without one or when it is another kind.
    static std::shared_ptr<Meta::NetworkManager::GameNetworkManager> GameNetwork();
    // The same, or std::logic_error: "App: there is no Meta.NetworkManager.GameNetworkManager" without a
    // network manager, and one naming the type of a network manager of another kind.
    static std::shared_ptr<Meta::NetworkManager::GameNetworkManager> RequireGameNetwork();
    static std::shared_ptr<MessageSystem::IMessageBus> MessageBus();
    static std::shared_ptr<MessageSystem::IMessageBus> RequireMessageBus();
    static void SetMessageBus(std::shared_ptr<MessageSystem::IMessageBus> value);
    static std::shared_ptr<Settings::SettingsManager> SettingsManager();
    static std::shared_ptr<Settings::SettingsManager> RequireSettingsManager();
    static void SetSettingsManager(std::shared_ptr<Settings::SettingsManager> value);
    static std::shared_ptr<Graphics::GraphicsManager> GraphicsManager();
    static std::shared_ptr<Graphics::GraphicsManager> RequireGraphicsManager();
    static void SetGraphicsManager(std::shared_ptr<Graphics::GraphicsManager> value);
    static std::shared_ptr<::Gameplay::Notifications::NotificationsController> NotificationsController();
    static std::shared_ptr<::Gameplay::Notifications::NotificationsController>
    RequireNotificationsController();
    static void SetNotificationsController(
        std::shared_ptr<::Gameplay::Notifications::NotificationsController> value);

    // ---- through the instance (nothing without one, and nothing while quitting) ----
    static std::shared_ptr<Data::GlobalConfig::GlobalConfig> GlobalConfig();
    static std::shared_ptr<Data::GlobalConfig::GlobalConfig> RequireGlobalConfig();
    // The global configuration's item storages; nullptr without either.
    static std::shared_ptr<Storages::ItemStorages> ItemStorages();
    static std::shared_ptr<Storages::ItemStorages> RequireItemStorages();
    static Meta::CameraManager::CameraManager* CameraManager();
    static Meta::CameraManager::CameraManager* RequireCameraManager();
    static Media::AudioManager* AudioManager();
    static Media::AudioManager* RequireAudioManager();
    static Engine::Transform* RootTransform();
    static Engine::Transform* RequireRootTransform();
    static Core::MainThreadActionExecutor* MainThreadActionExecutor();
    static Core::MainThreadActionExecutor* RequireMainThreadActionExecutor();
    // The app-lifetime token: cancelled when the application quits and when App is disposed. It stays
    // cancelled after its source is dropped; CancellationToken::None() before the start-up.
    static Tasks::CancellationToken AppCancelationToken();
    // The six app services: nullptr without an instance or its locator, the locator's missing-key error
    // while not registered yet. RequireX throws in all three cases.
    static std::shared_ptr<Services::Analytics::IAnalyticManager> AnalyticManager();
    static std::shared_ptr<Services::Analytics::IAnalyticManager> RequireAnalyticManager();
    static std::shared_ptr<Services::Localization::ILocalizationService> LocalizationService();
    static std::shared_ptr<Services::Localization::ILocalizationService> RequireLocalizationService();
    static std::shared_ptr<Services::Logger::ILogManager> LogManager();
    static std::shared_ptr<Services::Logger::ILogManager> RequireLogManager();
    static std::shared_ptr<Meta::ImageManager::IImageManager> ImageManager();
    static std::shared_ptr<Meta::ImageManager::IImageManager> RequireImageManager();
    static std::shared_ptr<Services::Wallets::IWalletManager> WalletManager();
    static std::shared_ptr<Services::Wallets::IWalletManager> RequireWalletManager();
    static std::shared_ptr<Meta::Authentication::IAuthenticationManager> AuthenticationManager();
    static std::shared_ptr<Meta::Authentication::IAuthenticationManager> RequireAuthenticationManager();

    // The app service locator of this instance, or nullptr.
    Patterns::ServiceLocator* Services() const { return _services.get(); }
    bool IsDisposed() const { return _disposed; }

    // Whether the crash reporter captures unhandled exceptions (switched off while the application quits).
    static bool CaptureExceptions();
    static void EnableCaptureExceptions();
    static void DisableCaptureExceptions();

    // The one-time teardown, the reverse of the start-up: OnAppDestroy, the gameplay services, the
    // managers from the last of Manager to the first (each disposed when it is disposable, then cleared),
    // the app services, the wallet connection, the factory, the executor, and last the app-lifetime
    // source is cancelled. Each step runs under its own guard: a failure is logged as
    // "[App Dispose] <part> catch exception ..." and the later steps still run. Later calls do nothing.
    void Dispose() override;

    void OnRuntimeInitialization() override;
    void OnEnteredPlayMode() override {}
    void OnExitingPlayMode() override {}

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    // The engine's immediate-mode GUI pass: forwarded to the graphics manager when one is set.
    void OnGUI();

private:
    Tasks::Task<void> Initialize(Tasks::CancellationToken token);
    // Creates I through the factory and registers it; false when the start-up must end here.
    template <class I>
    Tasks::Task<bool> CreateAndRegister(Tasks::CancellationToken token);

    // scene data
    Engine::Ref<Engine::Transform> _rootTransform;
    std::shared_ptr<Data::GlobalConfig::GlobalConfig> _globalConfig;
    Engine::Ref<Meta::CameraManager::CameraManager> _cameraManager;
    Engine::Ref<Media::AudioManager> _audioManager;
    bool _autorun = true;

    // run-time fields
    std::shared_ptr<Flow::BaseFlow> _appFlow;
    // Shared so that a refresh under way keeps it alive when one of its actions tears the app down.
    std::shared_ptr<Core::MainThreadActionExecutor> _mainThreadActionExecutor;
    std::unique_ptr<Patterns::ServiceLocator> _services;
    std::unique_ptr<Patterns::Factory::Generic::IFactory> _servicesFactory;
    bool _disposed = false;
    std::unique_ptr<Tasks::CancellationTokenSource> _appLifetimeCTS;
    Engine::Subscription _quittingSubscription;
    Engine::Subscription _guiSubscription;
};

}  // namespace Core
