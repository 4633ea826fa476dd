#include "Core/App.h"

#include "Core/Data/GlobalConfig/GlobalConfig.h"

#include <stdexcept>
#include <utility>

#include "Core/ApplicationMessages.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Core/UI/LocalizedTexts.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/ImmediateModeGui.h"
#include "Engine/Prefab.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Services/Logger/ILogManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Services/Wallets/IWalletManager.h"
#include "Services/Wallets/WalletConnection.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core {

namespace {

// The app-wide managers behind App's static properties.
struct Managers {
    std::shared_ptr<Data::AssetsManager::AssetsManager> assetsManager;
    std::shared_ptr<Pools::ObjectsPool> objectsPool;
    std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;
    std::shared_ptr<::Gameplay::Customization::PreviewManager> previewManager;
    std::shared_ptr<Meta::AccountManager::AccountManager> accountManager;
    std::shared_ptr<Meta::NetworkManager::NetworkManager> networkManager;
    std::shared_ptr<MessageSystem::IMessageBus> messageBus;
    std::shared_ptr<Settings::SettingsManager> settingsManager;
    std::shared_ptr<Graphics::GraphicsManager> graphicsManager;
    std::shared_ptr<::Gameplay::Notifications::NotificationsController> notificationsController;
};

Managers& TheManagers() {
    static Managers managers;
    return managers;
}

App::AppFlowFactory& TheAppFlowFactory() {
    static App::AppFlowFactory factory;
    return factory;
}

// Kept apart from the source so that readers after the quit or the teardown still see it cancelled.
Tasks::CancellationToken& TheAppLifetimeToken() {
    static Tasks::CancellationToken token;
    return token;
}

bool& CaptureExceptionsFlag() {
    static bool capture = true;
    return capture;
}

template <class I>
std::shared_ptr<I> ServiceOf(App* app) {
    if (app == nullptr || app->Services() == nullptr) return nullptr;
    return app->Services()->GetService<I>();
}

}  // namespace

App::App() = default;

App::~App() = default;

// ---- static properties ----

std::shared_ptr<Data::AssetsManager::AssetsManager> App::AssetsManager() {
    return TheManagers().assetsManager;
}
void App::SetAssetsManager(std::shared_ptr<Data::AssetsManager::AssetsManager> value) {
    TheManagers().assetsManager = std::move(value);
}
std::shared_ptr<Pools::ObjectsPool> App::ObjectsPool() {
    return TheManagers().objectsPool;
}
void App::SetObjectsPool(std::shared_ptr<Pools::ObjectsPool> value) {
    TheManagers().objectsPool = std::move(value);
}
std::shared_ptr<::UI::uGUIManager::UIManager> App::UIManager() {
    return TheManagers().uiManager;
}
void App::SetUIManager(std::shared_ptr<::UI::uGUIManager::UIManager> value) {
    TheManagers().uiManager = std::move(value);
}
std::shared_ptr<::Gameplay::Customization::PreviewManager> App::PreviewManager() {
    return TheManagers().previewManager;
}
void App::SetPreviewManager(std::shared_ptr<::Gameplay::Customization::PreviewManager> value) {
    TheManagers().previewManager = std::move(value);
}
std::shared_ptr<Meta::AccountManager::AccountManager> App::AccountManager() {
    return TheManagers().accountManager;
}
void App::SetAccountManager(std::shared_ptr<Meta::AccountManager::AccountManager> value) {
    TheManagers().accountManager = std::move(value);
}
std::shared_ptr<Meta::NetworkManager::NetworkManager> App::NetworkManager() {
    return TheManagers().networkManager;
}
void App::SetNetworkManager(std::shared_ptr<Meta::NetworkManager::NetworkManager> value) {
    TheManagers().networkManager = std::move(value);
}
std::shared_ptr<MessageSystem::IMessageBus> App::MessageBus() {
    return TheManagers().messageBus;
}
void App::SetMessageBus(std::shared_ptr<MessageSystem::IMessageBus> value) {
    TheManagers().messageBus = std::move(value);
}
std::shared_ptr<Settings::SettingsManager> App::SettingsManager() {
    return TheManagers().settingsManager;
}
void App::SetSettingsManager(std::shared_ptr<Settings::SettingsManager> value) {
    TheManagers().settingsManager = std::move(value);
}
std::shared_ptr<Graphics::GraphicsManager> App::GraphicsManager() {
    return TheManagers().graphicsManager;
}
void App::SetGraphicsManager(std::shared_ptr<Graphics::GraphicsManager> value) {
    TheManagers().graphicsManager = std::move(value);
}
std::shared_ptr<::Gameplay::Notifications::NotificationsController> App::NotificationsController() {
    return TheManagers().notificationsController;
}
void App::SetNotificationsController(
    std::shared_ptr<::Gameplay::Notifications::NotificationsController> value) {
    TheManagers().notificationsController = std::move(value);
}

void App::SetAppFlowFactory(AppFlowFactory factory) {
    TheAppFlowFactory() = std::move(factory);
}

// ---- through the instance ----

std::shared_ptr<Data::GlobalConfig::GlobalConfig> App::GlobalConfig() {
    auto* app = Instance();
    return app ? app->_globalConfig : nullptr;
}

std::shared_ptr<Storages::ItemStorages> App::ItemStorages() {
    auto config = GlobalConfig();
    return config ? config->ItemStorages() : nullptr;
}

Meta::CameraManager::CameraManager* App::CameraManager() {
    auto* app = Instance();
    return app ? app->_cameraManager.Get() : nullptr;
}

Media::AudioManager* App::AudioManager() {
    auto* app = Instance();
    return app ? app->_audioManager.Get() : nullptr;
}

Engine::Transform* App::RootTransform() {
    auto* app = Instance();
    return app ? app->_rootTransform.Get() : nullptr;
}

Core::MainThreadActionExecutor* App::MainThreadActionExecutor() {
    auto* app = Instance();
    return app ? app->_mainThreadActionExecutor.get() : nullptr;
}

Tasks::CancellationToken App::AppCancelationToken() {
    return TheAppLifetimeToken();
}

std::shared_ptr<Services::Analytics::IAnalyticManager> App::AnalyticManager() {
    return ServiceOf<Services::Analytics::IAnalyticManager>(Instance());
}
std::shared_ptr<Services::Localization::ILocalizationService> App::LocalizationService() {
    return ServiceOf<Services::Localization::ILocalizationService>(Instance());
}
std::shared_ptr<Services::Logger::ILogManager> App::LogManager() {
    return ServiceOf<Services::Logger::ILogManager>(Instance());
}
std::shared_ptr<Meta::ImageManager::IImageManager> App::ImageManager() {
    return ServiceOf<Meta::ImageManager::IImageManager>(Instance());
}
std::shared_ptr<Services::Wallets::IWalletManager> App::WalletManager() {
    return ServiceOf<Services::Wallets::IWalletManager>(Instance());
}
std::shared_ptr<Meta::Authentication::IAuthenticationManager> App::AuthenticationManager() {
    return ServiceOf<Meta::Authentication::IAuthenticationManager>(Instance());
}

bool App::CaptureExceptions() {
    return CaptureExceptionsFlag();
}
void App::EnableCaptureExceptions() {
    CaptureExceptionsFlag() = true;
}
void App::DisableCaptureExceptions() {
    CaptureExceptionsFlag() = false;
}

// ---- start-up ----

void App::Start() {
    _guiSubscription = Engine::ImmediateModeGui::OnGUI.Subscribe([this] { OnGUI(); });
    _appLifetimeCTS = std::make_unique<Tasks::CancellationTokenSource>();
    TheAppLifetimeToken() = _appLifetimeCTS->Token();
    Initialize(AppCancelationToken()).Forget();
}

template <class I>
Tasks::Task<bool> App::CreateAndRegister(Tasks::CancellationToken token) {
    const Engine::Ref<App> self(this);
    auto service = co_await _servicesFactory->Create<I>(token);
    // The component may have been destroyed (and disposed) while the service was being made: nobody
    // owns the product then, so it is disposed here.
    if (!self || !_services) {
        if (service) service->Dispose();
        co_return false;
    }
    _services->Register<I>(std::move(service));
    co_return !token.IsCancellationRequested();
}

Tasks::Task<void> App::Initialize(Tasks::CancellationToken token) {
    const Engine::Ref<App> self(this);
    _quittingSubscription = Engine::Application::OnQuitting.Subscribe([] { DisableCaptureExceptions(); });
    if (!_rootTransform) _rootTransform = GetTransform();

    if (_mainThreadActionExecutor) {
        Engine::Debug::LogError("[App InitializeServices] there is more than 1 MainThreadActionDispatcher!");
    }
    _mainThreadActionExecutor = std::make_shared<Core::MainThreadActionExecutor>();
    if (_services) Engine::Debug::LogError("[App InitializeServices] there is more than 1 ServiceLocator!");
    _services = std::make_unique<Patterns::ServiceLocator>();
    if (_servicesFactory)
        Engine::Debug::LogError("[App InitializeServices] there is more than 1 ServicesFactory!");
    _servicesFactory = std::make_unique<Meta::ServicesFactory>();

    // One after another: each service is registered before the next is asked for.
    if (!co_await CreateAndRegister<Services::Analytics::IAnalyticManager>(token) || !self) co_return;
    if (!co_await CreateAndRegister<Services::Localization::ILocalizationService>(token) || !self) co_return;
    Core::UI::UseLocalizationService(LocalizationService());
    if (!co_await CreateAndRegister<Services::Logger::ILogManager>(token) || !self) co_return;
    if (!co_await CreateAndRegister<Meta::ImageManager::IImageManager>(token) || !self) co_return;
    if (!co_await CreateAndRegister<Services::Wallets::IWalletManager>(token) || !self) co_return;
    if (!co_await CreateAndRegister<Meta::Authentication::IAuthenticationManager>(token) || !self) co_return;

    if (_autorun) {
        const auto& factory = TheAppFlowFactory();
        if (!factory)
            throw std::logic_error(
                "[App Initialize] no application flow is registered (App::SetAppFlowFactory)");
        _appFlow = factory(DestroyCancellationToken());
        if (_appFlow) _appFlow->Run();
    } else {
        SetMessageBus(std::make_shared<MessageSystem::MessageBus>());
        // Without the flow the app makes the screen manager itself, on the start scene's canvas (a root
        // made without that scene, as in tests of other services, gets none).
        if (!UIManager() && Engine::FindByPath(::UI::uGUIManager::UIManager::UIReferencesPath) != nullptr)
            SetUIManager(std::make_shared<::UI::uGUIManager::UIManager>());
    }
}

// ---- frame and application events ----

void App::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    if (auto graphicsManager = GraphicsManager()) graphicsManager->Refresh(deltaTime);
    if (const auto executor = _mainThreadActionExecutor) executor->Refresh(deltaTime);
}

void App::OnGUI() {
    if (auto graphicsManager = GraphicsManager()) graphicsManager->OnGUI();
}

void App::OnApplicationFocus(bool hasFocus) {
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationFocusMessage(hasFocus));
}

void App::OnApplicationPause(bool pauseStatus) {
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationPauseMessage(pauseStatus));
}

void App::OnApplicationQuit() {
    SingletonCrossScene<App>::OnApplicationQuit();
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationQuitMessage());
    ::UI::uGUIManager::UIManager::ReleaseTextSubMeshes(_rootTransform.Get());
    if (_appLifetimeCTS) {
        auto source = std::move(_appLifetimeCTS);
        source->Cancel();
    }
}

// ---- teardown ----

void App::Dispose() {
    if (_disposed) return;
    _disposed = true;

    OnAppDestroy.Invoke();
    ::Gameplay::GameplayFlow::GameplayServices::Deinitialize();

    if (_mainThreadActionExecutor) {
        _mainThreadActionExecutor->Dispose();
        _mainThreadActionExecutor.reset();
    }
    _servicesFactory.reset();

    if (_services) {
        _services->Dispose();
        _services.reset();
    }
    if (auto networkManager = NetworkManager()) {
        networkManager->Dispose();
        SetNetworkManager(nullptr);
    }
    if (auto graphicsManager = GraphicsManager()) {
        graphicsManager->Dispose();
        SetGraphicsManager(nullptr);
    }
    Services::Wallets::WalletConnection::Shutdown();
    if (_appLifetimeCTS) {
        auto source = std::move(_appLifetimeCTS);
        source->Cancel();
    }
}

void App::OnRuntimeInitialization() {
    SingletonCrossScene<App>::OnRuntimeInitialization();
    _quittingSubscription.Unsubscribe();
    EnableCaptureExceptions();
    _disposed = false;
    _appFlow.reset();
    _mainThreadActionExecutor.reset();
    _services.reset();
    _servicesFactory.reset();
    TheManagers() = Managers{};
    // Dropped without cancelling.
    _appLifetimeCTS.reset();
    TheAppLifetimeToken() = Tasks::CancellationToken::None();
}

}  // namespace Core
