/*
 * Holds the application's root: static accessors for the app-wide managers and services, and the
 * code that starts them, feeds them frame and application events and tears them down. The managers
 * live in one static structure outside the App instance, and a single table describes how each is
 * tested for, made and released; CreateManager, RenewManager and Dispose all work through that
 * table. Start launches a coroutine that registers six services in turn and then either runs the
 * application flow or makes a minimal set of managers. The coroutine can outlive the component, so
 * it checks after each wait that the component still exists. Managers are made in enum order and
 * released in reverse, since later ones rely on earlier ones.
 */
#include "Core/App.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Core/ApplicationMessages.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/Storages/ItemStorages.h"
#include "Core/UI/AppScreenOperations.h"
#include "Core/UI/LocalizedTexts.h"
#include "Engine/Application.h"
#include "Engine/AssetData.h"
#include "Engine/Debug.h"
#include "Engine/ImmediateModeGui.h"
#include "Engine/Prefab.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Gameplay/Customization/CustomizationCategoryAssets.h"
#include "Gameplay/Customization/CustomizationVisualAssets.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/GameplayFlow/AppAccountRoomLeave.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Gameplay/GameplayFlow/AppNotificationsGameplay.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Notifications/NotificationsController.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/AppAccountPrefsJoin.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Services/Logger/ILogManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Services/Wallets/IWalletManager.h"
#include "Services/Wallets/WalletConnection.h"
#include "UI/uGUIManager/UIManager.h"
#include "UI/uGUIManager/ViewPrefabs.h"

namespace Core {

namespace {

// The app-wide managers behind App's static properties.
struct Managers {
    // The order of these fields carries no meaning; making and releasing follow ManagerRows.
    std::shared_ptr<Data::AssetsManager::AssetsManager> assetsManager;
    std::shared_ptr<Pools::ObjectsPool> objectsPool;
    std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;
    std::shared_ptr<UI::IScreenOperations> screenOperations;
    std::shared_ptr<::Gameplay::Customization::PreviewManager> previewManager;
    std::shared_ptr<Meta::AccountManager::AccountManager> accountManager;
    std::shared_ptr<Meta::NetworkManager::NetworkManager> networkManager;
    std::shared_ptr<MessageSystem::IMessageBus> messageBus;
    std::shared_ptr<Settings::SettingsManager> settingsManager;
    std::shared_ptr<Graphics::GraphicsManager> graphicsManager;
    std::shared_ptr<::Gameplay::Notifications::NotificationsController> notificationsController;
};

// Created on the first call, so a manager can be set or read before any App instance exists. The
// managers belong to this static, not to an instance: they go when Dispose releases them or
// OnRuntimeInitialization replaces the whole structure.
Managers& TheManagers() {
    static Managers managers;
    return managers;
}

// All entries start empty, which means the real managers. Neither Dispose nor
// OnRuntimeInitialization resets them, so doubles stay in force until the next SetManagerMakers.
App::ManagerMakers& TheMakers() {
    static App::ManagerMakers makers;
    return makers;
}

// Empty until SetAppFlowFactory is called, and kept across teardown and re-initialisation like the
// makers.
App::AppFlowFactory& TheAppFlowFactory() {
    static App::AppFlowFactory factory;
    return factory;
}

// Kept apart from the source so that readers after the quit or the teardown still see it cancelled.
Tasks::CancellationToken& TheAppLifetimeToken() {
    // Start stores the new source's token here and OnRuntimeInitialization puts None back; in
    // between, readers hold copies that share the source's state.
    static Tasks::CancellationToken token;
    return token;
}

// On at first, switched off by the quitting event that Initialize subscribes to, and on again in
// OnRuntimeInitialization.
bool& CaptureExceptionsFlag() {
    static bool capture = true;
    return capture;
}

constexpr const char* DisposeContext = "[App Dispose]";

// What every RequireX gives: value, or the one error naming what it points at.
template <class P>
P Required(P value) {
    using T = std::remove_cvref_t<decltype(*value)>;
    // T is the type pointed at, so one template serves both shared_ptr and raw pointers; the
    // dereference sits inside decltype and is never evaluated, so a null value is fine up to this
    // test. With no settings manager, RequireSettingsManager throws "App: there is no
    // Core.Settings.SettingsManager".
    if (!value) throw std::logic_error("App: there is no " + Engine::FullTypeName<T>());
    return value;
}

// Backs the plain service accessors. Only a missing instance or locator is turned into nullptr
// here; what an unregistered service gives is left to the locator's GetService.
template <class I>
std::shared_ptr<I> ServiceOf(App* app) {
    if (app == nullptr || app->Services() == nullptr) return nullptr;
    return app->Services()->GetService<I>();
}

// Backs the RequireX service accessors. It asks with TryGetService instead of GetService, so that
// a service not registered yet ends in the same error from Required as a missing instance or
// locator.
template <class I>
std::shared_ptr<I> RequiredService(App* app) {
    std::shared_ptr<I> service;
    if (app != nullptr && app->Services() != nullptr) service = app->Services()->TryGetService<I>();
    return Required(std::move(service));
}

// The game-server interface over the account module configuration's environments. It works with
// App::AccountManager() at each use (the login makes a new one each time).
std::shared_ptr<Meta::NetworkManager::NetworkManager> MakeGameNetworkManager() {
    // The configuration is reached through the App instance, so the real network manager can't be
    // made without an instance that has a global configuration; RequireGlobalConfig throws then.
    const auto config =
        App::RequireGlobalConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    if (!config)
        throw std::logic_error(
            "App NetworkManager: there is no AccountModuleConfig in the global configuration");
    Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
    auto environments = config->EnvironmentsInModuleOrder();
    // Only the configs member is moved out; current is a separate member and is still read on the
    // next line.
    dependencies.networkConfigs = std::move(environments.configs);
    dependencies.currentNetworkConfig = environments.current;
    dependencies.thanksGooglePlay = config->ThanksGooglePlay();
    dependencies.thanksAppStore = config->ThanksAppStore();
    // The services come from the plain accessors, so a missing locator passes nullptr on instead
    // of throwing here. The screen operations below are required instead.
    dependencies.authenticationManager = App::AuthenticationManager();
    dependencies.walletManager = App::WalletManager();
    dependencies.pinEntry = std::make_shared<Meta::AccountManager::UIFlow::States::ValidatePinEntry>();
    dependencies.analytics = App::AnalyticManager();
    dependencies.progressEnvironment = std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
    // ScreenOperations comes before NetworkManager in the enum. Making the network manager on its
    // own, without the screen operations, throws here, because CreateManager does not make earlier
    // managers by itself.
    dependencies.screens = App::RequireScreenOperations();
    // A plain pointer to a member of the App instance, so it must not be used once that instance
    // is gone. Dispose raises this event before it releases the network manager, so the manager
    // can still react to it.
    if (auto* app = App::ExistingInstance()) dependencies.appDestroy = &app->OnAppDestroy;
    return std::make_shared<Meta::NetworkManager::GameNetworkManager>(std::move(dependencies));
}

// One manager of the table: its property, how it is made and how it is released.
struct ManagerRow {
    App::Manager id;
    // Points at the string that FullTypeName returns by reference; the row does not own it.
    const std::string* name;
    // The three functions hold pointers to members, not managers. They look at TheManagers() anew
    // on each call and so stay right after a property is set, cleared or replaced.
    std::function<bool()> exists;
    std::function<void()> make;
    std::function<void()> release;
};

// Builds a table row from a property, its maker entry and a fallback that makes the real manager.
// Both member pointers share T, so pairing a property with another manager's maker does not
// compile.
template <class T, class MakeReal>
ManagerRow Row(App::Manager id, std::shared_ptr<T> Managers::*property,
               std::function<std::shared_ptr<T>()> App::ManagerMakers::*maker, MakeReal makeReal) {
    ManagerRow row{id, &Engine::FullTypeName<T>(), {}, {}, {}};
    row.exists = [property] { return TheManagers().*property != nullptr; };
    row.make = [property, maker, makeReal] {
        // Looked up at each call and not when the row is built, so SetManagerMakers also takes
        // effect after the table exists.
        const auto& custom = TheMakers().*maker;
        // The result goes through a local, so the property changes only once the maker has
        // returned. While the maker runs, the manager's own accessor still gives nullptr. A maker
        // that returns nullptr leaves the manager missing, and the next CreateManager calls it
        // again.
        std::shared_ptr<T> made = custom ? custom() : makeReal();
        TheManagers().*property = std::move(made);
    };
    // The manager stays reachable while it disposes (it may still look at itself); the property is
    // cleared afterwards, also when Dispose fails, so that nobody reaches a disposed manager.
    row.release = [property] {
        // This copy keeps the manager alive through its own Dispose, even when that call clears
        // the property.
        const std::shared_ptr<T> manager = TheManagers().*property;
        auto clear = [&] {
            // If something put another manager into the property during Dispose, that one is kept;
            // only the manager released here is removed.
            if (TheManagers().*property == manager) TheManagers().*property = nullptr;
        };
        // The test is made at compile time on the declared property type, which must be a complete
        // type here, not on the object's actual class. For an interface that does not derive from
        // IDisposable the pointer is just dropped.
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            try {
                if (manager) manager->Dispose();
            } catch (...) {
                clear();
                // The failure still reaches the caller after the property is empty: Dispose runs
                // release under a guard, while RenewManager lets the exception through and makes
                // no replacement.
                throw;
            }
        }
        clear();
    };
    return row;
}

// The one table of the managers, in the order of App::Manager: their dependency order.
const std::array<ManagerRow, App::ManagerCount>& ManagerRows() {
    using M = App::Manager;
    using Makers = App::ManagerMakers;
    // Built once, on first use. RowOf uses the enum value as the index, so each row must stand at
    // the position of its id: a new manager needs its enum value and its row at the same place,
    // after everything it uses.
    static const std::array<ManagerRow, App::ManagerCount> rows{
        Row(M::MessageBus, &Managers::messageBus, &Makers::messageBus,
            []() -> std::shared_ptr<MessageSystem::IMessageBus> {
                return std::make_shared<MessageSystem::MessageBus>();
            }),
        Row(M::AssetsManager, &Managers::assetsManager, &Makers::assetsManager,
            [] {
                // Objects made before the screen manager (the audio manager's events) need their factories.
                ::UI::uGUIManager::ViewPrefabs::Register();
                return std::make_shared<Data::AssetsManager::AssetsManager>();
            }),
        Row(M::ObjectsPool, &Managers::objectsPool, &Makers::objectsPool,
            [] { return std::make_shared<Pools::ObjectsPool>(); }),
        Row(M::SettingsManager, &Managers::settingsManager, &Makers::settingsManager,
            [] { return std::make_shared<Settings::SettingsManager>(); }),
        Row(M::NotificationsController, &Managers::notificationsController, &Makers::notificationsController,
            [] {
                // Initialised before it is stored: during Initialize,
                // App::NotificationsController() still gives nullptr, and an exception leaves the
                // property empty. A custom maker replaces this whole function and has to do its
                // own initialising.
                auto notifications = std::make_shared<::Gameplay::Notifications::NotificationsController>(
                    ::Gameplay::GameplayFlow::AppNotificationsDependencies());
                notifications->Initialize();
                return notifications;
            }),
        Row(M::GraphicsManager, &Managers::graphicsManager, &Makers::graphicsManager,
            [] { return std::make_shared<Graphics::GraphicsManager>(App::RequireSettingsManager()); }),
        Row(M::UIManager, &Managers::uiManager, &Makers::uiManager,
            [] { return std::make_shared<::UI::uGUIManager::UIManager>(); }),
        Row(M::ScreenOperations, &Managers::screenOperations, &Makers::screenOperations,
            []() -> std::shared_ptr<UI::IScreenOperations> {
                return std::make_shared<UI::AppScreenOperations>();
            }),
        Row(M::PreviewManager, &Managers::previewManager, &Makers::previewManager,
            [] {
                // The assets manager is needed now and must already exist. The root transform is
                // passed as a function, so it is looked up at each use and gives nullptr when
                // there is no App instance, instead of being a pointer fixed at this moment.
                return std::make_shared<::Gameplay::Customization::PreviewManager>(
                    App::RequireAssetsManager(), [] { return App::RootTransform(); });
            }),
        Row(M::AccountManager, &Managers::accountManager, &Makers::accountManager,
            [] {
                // Leaving the online room is handed in as a function, and the screen operations
                // must exist already, else RequireScreenOperations throws.
                return std::make_shared<Meta::AccountManager::AccountManager>(
                    std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(
                        ::Gameplay::GameplayFlow::LeaveOnlineRoomIfInRoom),
                    App::RequireScreenOperations());
            }),
        Row(M::NetworkManager, &Managers::networkManager, &Makers::networkManager, MakeGameNetworkManager),
    };
    return rows;
}

// The enum values run from 0 to 10 and ManagerCount is 11. A number cast to Manager can lie
// outside that range: 11 gives "App: there is no manager 11" instead of a read past the array.
const ManagerRow& RowOf(App::Manager manager) {
    const auto index = static_cast<int>(manager);
    if (index < 0 || index >= App::ManagerCount)
        throw std::out_of_range("App: there is no manager " + std::to_string(index));
    const ManagerRow& row = ManagerRows()[static_cast<std::size_t>(index)];
    // Catches a table whose rows no longer match the enum. Without it, swapping two rows would
    // quietly make or release the wrong manager.
    if (row.id != manager) throw std::logic_error("App: the manager table is out of order at " + *row.name);
    return row;
}

}  // namespace

// Defined here and not in the header because the header only forward-declares the types behind the
// unique_ptr members, and destroying those members needs the complete types. The constructor needs
// them too, as it destroys finished members if it fails part-way.
App::App() = default;

// Kept in this file for the same reason as the constructor.
App::~App() = default;

// ---- the managers ----

void App::SetManagerMakers(ManagerMakers makers) {
    // Replaces the whole set, so an entry left empty goes back to the real manager. Managers that
    // already exist are not touched; only later calls of CreateManager or RenewManager use the new
    // makers.
    TheMakers() = std::move(makers);
}

void App::CreateManager(Manager manager) {
    const ManagerRow& row = RowOf(manager);
    // Calling it again for an existing manager does nothing. Earlier managers are not made on
    // demand: a real maker that requires one throws when it is absent, so callers go in enum order
    // or use CreateManagers.
    if (!row.exists()) row.make();
}

void App::CreateManagers(Manager last) {
    // With last = SettingsManager, which is 3, it visits 0 to 3: the message bus, assets manager,
    // objects pool and settings manager. If one maker throws, the managers before it stay, and a
    // repeated call skips them and tries the failed one again.
    for (int index = 0; index <= static_cast<int>(last); ++index) CreateManager(static_cast<Manager>(index));
}

// The old manager is fully released before the new one is made, so the property is empty in
// between and stays empty if making fails. Code that holds the old pointer, including managers
// built with it, is not updated; fetch the manager again through its accessor.
void App::RenewManager(Manager manager) {
    const ManagerRow& row = RowOf(manager);
    row.release();
    row.make();
}

const std::string& App::ManagerName(Manager manager) {
    return *RowOf(manager).name;
}

// ---- static properties ----

std::shared_ptr<Data::AssetsManager::AssetsManager> App::AssetsManager() {
    // Gives a copy of the shared pointer. A caller that keeps it keeps the object alive after the
    // property is cleared, by which time a disposable manager has been disposed. The other manager
    // accessors work the same way.
    return TheManagers().assetsManager;
}
std::shared_ptr<Data::AssetsManager::AssetsManager> App::RequireAssetsManager() {
    return Required(AssetsManager());
}
void App::SetAssetsManager(std::shared_ptr<Data::AssetsManager::AssetsManager> value) {
    // The previous manager is dropped without being disposed. Setting nullptr empties the
    // property, so that the next CreateManager makes a new manager. This holds for the other
    // manager setters too.
    TheManagers().assetsManager = std::move(value);
}
std::shared_ptr<Pools::ObjectsPool> App::ObjectsPool() {
    return TheManagers().objectsPool;
}
std::shared_ptr<Pools::ObjectsPool> App::RequireObjectsPool() {
    return Required(ObjectsPool());
}
void App::SetObjectsPool(std::shared_ptr<Pools::ObjectsPool> value) {
    TheManagers().objectsPool = std::move(value);
}
std::shared_ptr<::UI::uGUIManager::UIManager> App::UIManager() {
    return TheManagers().uiManager;
}
std::shared_ptr<::UI::uGUIManager::UIManager> App::RequireUIManager() {
    return Required(UIManager());
}
void App::SetUIManager(std::shared_ptr<::UI::uGUIManager::UIManager> value) {
    TheManagers().uiManager = std::move(value);
}
std::shared_ptr<UI::IScreenOperations> App::ScreenOperations() {
    return TheManagers().screenOperations;
}
std::shared_ptr<UI::IScreenOperations> App::RequireScreenOperations() {
    return Required(ScreenOperations());
}
void App::SetScreenOperations(std::shared_ptr<UI::IScreenOperations> value) {
    TheManagers().screenOperations = std::move(value);
}
std::shared_ptr<::Gameplay::Customization::PreviewManager> App::PreviewManager() {
    return TheManagers().previewManager;
}
std::shared_ptr<::Gameplay::Customization::PreviewManager> App::RequirePreviewManager() {
    return Required(PreviewManager());
}
void App::SetPreviewManager(std::shared_ptr<::Gameplay::Customization::PreviewManager> value) {
    TheManagers().previewManager = std::move(value);
}
std::shared_ptr<Meta::AccountManager::AccountManager> App::AccountManager() {
    return TheManagers().accountManager;
}
std::shared_ptr<Meta::AccountManager::AccountManager> App::RequireAccountManager() {
    return Required(AccountManager());
}
void App::SetAccountManager(std::shared_ptr<Meta::AccountManager::AccountManager> value) {
    TheManagers().accountManager = std::move(value);
}
std::shared_ptr<Meta::NetworkManager::NetworkManager> App::NetworkManager() {
    return TheManagers().networkManager;
}
std::shared_ptr<Meta::NetworkManager::NetworkManager> App::RequireNetworkManager() {
    return Required(NetworkManager());
}
void App::SetNetworkManager(std::shared_ptr<Meta::NetworkManager::NetworkManager> value) {
    TheManagers().networkManager = std::move(value);
}
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> App::GameNetwork() {
    return std::dynamic_pointer_cast<Meta::NetworkManager::GameNetworkManager>(NetworkManager());
}
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> App::RequireGameNetwork() {
    const auto network = NetworkManager();
    auto game = std::dynamic_pointer_cast<Meta::NetworkManager::GameNetworkManager>(network);
    // A manager of the wrong kind is told apart from a missing one first, since both leave game
    // null. The typeid of the dereferenced pointer gives the object's actual class for the
    // message.
    if (network && !game)
        throw std::logic_error("App: the network manager is a " + Engine::FullTypeName(typeid(*network)) +
                               ", not a " + Engine::FullTypeName<Meta::NetworkManager::GameNetworkManager>());
    return Required(std::move(game));
}
std::shared_ptr<MessageSystem::IMessageBus> App::MessageBus() {
    return TheManagers().messageBus;
}
std::shared_ptr<MessageSystem::IMessageBus> App::RequireMessageBus() {
    return Required(MessageBus());
}
void App::SetMessageBus(std::shared_ptr<MessageSystem::IMessageBus> value) {
    TheManagers().messageBus = std::move(value);
}
std::shared_ptr<Settings::SettingsManager> App::SettingsManager() {
    return TheManagers().settingsManager;
}
std::shared_ptr<Settings::SettingsManager> App::RequireSettingsManager() {
    return Required(SettingsManager());
}
void App::SetSettingsManager(std::shared_ptr<Settings::SettingsManager> value) {
    TheManagers().settingsManager = std::move(value);
}
std::shared_ptr<Graphics::GraphicsManager> App::GraphicsManager() {
    return TheManagers().graphicsManager;
}
std::shared_ptr<Graphics::GraphicsManager> App::RequireGraphicsManager() {
    return Required(GraphicsManager());
}
void App::SetGraphicsManager(std::shared_ptr<Graphics::GraphicsManager> value) {
    TheManagers().graphicsManager = std::move(value);
}
std::shared_ptr<::Gameplay::Notifications::NotificationsController> App::NotificationsController() {
    return TheManagers().notificationsController;
}
std::shared_ptr<::Gameplay::Notifications::NotificationsController> App::RequireNotificationsController() {
    return Required(NotificationsController());
}
void App::SetNotificationsController(
    std::shared_ptr<::Gameplay::Notifications::NotificationsController> value) {
    TheManagers().notificationsController = std::move(value);
}

void App::SetAppFlowFactory(AppFlowFactory factory) {
    // Read only when the start-up reaches the flow, after the services are registered, so it has
    // to be set by then. Replacing it later does not affect a flow that already runs.
    TheAppFlowFactory() = std::move(factory);
}

// ---- through the instance ----

std::shared_ptr<Data::GlobalConfig::GlobalConfig> App::GlobalConfig() {
    auto* app = ExistingInstance();
    return app ? app->_globalConfig : nullptr;
}
std::shared_ptr<Data::GlobalConfig::GlobalConfig> App::RequireGlobalConfig() {
    return Required(GlobalConfig());
}

std::shared_ptr<Storages::ItemStorages> App::ItemStorages() {
    auto config = GlobalConfig();
    return config ? config->ItemStorages() : nullptr;
}
std::shared_ptr<Storages::ItemStorages> App::RequireItemStorages() {
    return Required(ItemStorages());
}

Meta::CameraManager::CameraManager* App::CameraManager() {
    auto* app = ExistingInstance();
    return app ? app->_cameraManager.Get() : nullptr;
}
Meta::CameraManager::CameraManager* App::RequireCameraManager() {
    return Required(CameraManager());
}

Media::AudioManager* App::AudioManager() {
    auto* app = ExistingInstance();
    return app ? app->_audioManager.Get() : nullptr;
}
Media::AudioManager* App::RequireAudioManager() {
    return Required(AudioManager());
}

Engine::Transform* App::RootTransform() {
    auto* app = ExistingInstance();
    return app ? app->_rootTransform.Get() : nullptr;
}
Engine::Transform* App::RequireRootTransform() {
    return Required(RootTransform());
}

Core::MainThreadActionExecutor* App::MainThreadActionExecutor() {
    auto* app = ExistingInstance();
    // The App instance keeps ownership, and Dispose resets it, so fetch this pointer at each use
    // instead of storing it.
    return app ? app->_mainThreadActionExecutor.get() : nullptr;
}
Core::MainThreadActionExecutor* App::RequireMainThreadActionExecutor() {
    return Required(MainThreadActionExecutor());
}

Tasks::CancellationToken App::AppCancelationToken() {
    // Needs no instance, so it also answers after the component is gone.
    return TheAppLifetimeToken();
}

std::shared_ptr<Services::Analytics::IAnalyticManager> App::AnalyticManager() {
    return ServiceOf<Services::Analytics::IAnalyticManager>(ExistingInstance());
}
std::shared_ptr<Services::Analytics::IAnalyticManager> App::RequireAnalyticManager() {
    return RequiredService<Services::Analytics::IAnalyticManager>(ExistingInstance());
}
std::shared_ptr<Services::Localization::ILocalizationService> App::LocalizationService() {
    return ServiceOf<Services::Localization::ILocalizationService>(ExistingInstance());
}
std::shared_ptr<Services::Localization::ILocalizationService> App::RequireLocalizationService() {
    return RequiredService<Services::Localization::ILocalizationService>(ExistingInstance());
}
std::shared_ptr<Services::Logger::ILogManager> App::LogManager() {
    return ServiceOf<Services::Logger::ILogManager>(ExistingInstance());
}
std::shared_ptr<Services::Logger::ILogManager> App::RequireLogManager() {
    return RequiredService<Services::Logger::ILogManager>(ExistingInstance());
}
std::shared_ptr<Meta::ImageManager::IImageManager> App::ImageManager() {
    return ServiceOf<Meta::ImageManager::IImageManager>(ExistingInstance());
}
std::shared_ptr<Meta::ImageManager::IImageManager> App::RequireImageManager() {
    return RequiredService<Meta::ImageManager::IImageManager>(ExistingInstance());
}
std::shared_ptr<Services::Wallets::IWalletManager> App::WalletManager() {
    return ServiceOf<Services::Wallets::IWalletManager>(ExistingInstance());
}
std::shared_ptr<Services::Wallets::IWalletManager> App::RequireWalletManager() {
    return RequiredService<Services::Wallets::IWalletManager>(ExistingInstance());
}
std::shared_ptr<Meta::Authentication::IAuthenticationManager> App::AuthenticationManager() {
    return ServiceOf<Meta::Authentication::IAuthenticationManager>(ExistingInstance());
}
std::shared_ptr<Meta::Authentication::IAuthenticationManager> App::RequireAuthenticationManager() {
    return RequiredService<Meta::Authentication::IAuthenticationManager>(ExistingInstance());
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
    // The handler captures this, so the subscription must not outlast the component and is kept as
    // a member.
    _guiSubscription = Engine::ImmediateModeGui::OnGUI.Subscribe([this] { OnGUI(); });
    _appLifetimeCTS = std::make_unique<Tasks::CancellationTokenSource>();
    // Published before Initialize is called, because the next line reads the token back through
    // AppCancelationToken.
    TheAppLifetimeToken() = _appLifetimeCTS->Token();
    // Start does not wait for the start-up. When it returns, services may still be missing, so
    // other components can't count on them in their own Start.
    Initialize(AppCancelationToken()).Forget();
}

template <class I>
Tasks::Task<bool> App::CreateAndRegister(Tasks::CancellationToken token) {
    // Lives in the coroutine's frame, so it can still be asked after the wait whether the
    // component exists; this itself can't tell.
    const Engine::Ref<App> self(this);
    // No member may be touched after this wait until self has been tested. The condition below
    // tests self first for that reason, and then _services, which is also empty once Dispose has
    // run on a component that still exists.
    auto service = co_await _servicesFactory->Create<I>(token);
    // The component may have been destroyed (and disposed) while the service was being made: nobody
    // owns the product then, so it is disposed here.
    if (!self || !_services) {
        if (service) service->Dispose();
        co_return false;
    }
    _services->Register<I>(std::move(service));
    // A service that arrives after cancellation is registered all the same: the locator then owns
    // it and disposes it in the teardown. The false only stops the start-up from going on.
    co_return !token.IsCancellationRequested();
}

Tasks::Task<void> App::Initialize(Tasks::CancellationToken token) {
    // Tested after each wait below, as the component can be destroyed while a service is being
    // made.
    const Engine::Ref<App> self(this);
    // The handler captures nothing, so it does not depend on this component being alive.
    _quittingSubscription = Engine::Application::OnQuitting.Subscribe([] { DisableCaptureExceptions(); });
    if (!_rootTransform) _rootTransform = GetTransform();

    // Finding a leftover executor, locator or factory is only logged; each is replaced and the
    // start-up goes on.
    if (_mainThreadActionExecutor) {
        Engine::Debug::LogError("[App InitializeServices] there is more than 1 MainThreadActionDispatcher!");
    }
    _mainThreadActionExecutor = std::make_shared<Core::MainThreadActionExecutor>();
    if (_services) Engine::Debug::LogError("[App InitializeServices] there is more than 1 ServiceLocator!");
    // Has to exist before the first CreateAndRegister, which takes an empty _services to mean that
    // the app was disposed and ends the start-up.
    _services = std::make_unique<Patterns::ServiceLocator>();
    if (_servicesFactory)
        Engine::Debug::LogError("[App InitializeServices] there is more than 1 ServicesFactory!");
    _servicesFactory = std::make_unique<Meta::ServicesFactory>();

    ::Gameplay::Items::JoinItemVisualsToApp(*this);
    // The customization's visual records go with the item storages that name them.
    if (const auto global = GlobalConfig(); global && global->ItemStorages())
        ::Gameplay::Customization::RegisterCustomizationVisualAssets();
    // The customization (sub-)categories that the item storages name, where the assets hold them.
    if (const auto global = GlobalConfig();
        global && global->ItemStorages() &&
        std::filesystem::exists(Engine::AssetData::PathOf("config/customization_categories.json")))
        ::Gameplay::Customization::RegisterCustomizationCategoryAssets();
    Meta::AccountManager::JoinAccountPrefsToApp(*this);

    // One after another: each service is registered before the next is asked for.
    if (!co_await CreateAndRegister<Services::Analytics::IAnalyticManager>(token) || !self) co_return;
    // False means cancelled or disposed, and the extra test of self covers a component destroyed
    // before this coroutine resumes. Either way the start-up ends quietly. If the app quits while
    // the log manager is being made and the factory still delivers it, it is registered, but the
    // image manager is never asked for and no flow starts.
    if (!co_await CreateAndRegister<Services::Localization::ILocalizationService>(token) || !self) co_return;
    // Done as soon as the localization service is registered, so localized texts can use it while
    // the remaining four services are still being made.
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
        // The flow gets the component's own token, while the services were given the app-lifetime
        // one, which is also cancelled on quitting.
        _appFlow = factory(DestroyCancellationToken());
        // Stored before it runs, so AppFlow() already gives it to code called from Run. A factory
        // may return nullptr; then nothing runs.
        if (_appFlow) _appFlow->Run();
    } else {
        // No other manager is made here except perhaps the screen manager below; the rest stay
        // empty until someone calls CreateManager.
        CreateManager(Manager::MessageBus);
        // Without the flow the app makes the screen manager itself, on the start scene's canvas (a root
        // made without that scene, as in tests of other services, gets none).
        if (Engine::FindByPath(::UI::uGUIManager::UIManager::UIReferencesPath) != nullptr)
            CreateManager(Manager::UIManager);
    }
}

// ---- frame and application events ----

void App::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    // Frames pass before the flow has made the graphics manager, so its absence is normal here, as
    // it is in OnGUI.
    if (auto graphicsManager = GraphicsManager()) graphicsManager->Refresh(deltaTime);
    if (const auto executor = _mainThreadActionExecutor) executor->Refresh(deltaTime);
}

void App::OnGUI() {
    if (auto graphicsManager = GraphicsManager()) graphicsManager->OnGUI();
}

void App::OnApplicationFocus(bool hasFocus) {
    // Without a bus the change is dropped and not sent later; a subscriber that needs the current
    // state can't rely on having seen every change. Pause works the same way.
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationFocusMessage(hasFocus));
}

void App::OnApplicationPause(bool pauseStatus) {
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationPauseMessage(pauseStatus));
}

void App::OnApplicationQuit() {
    SingletonCrossScene<App>::OnApplicationQuit();
    // The bus comes from the static managers and not through the instance, so it can still be
    // reached after the base class has handled the quit.
    if (auto bus = MessageBus()) bus->SendMessage(ApplicationQuitMessage());
    ::UI::uGUIManager::UIManager::ReleaseTextSubMeshes(_rootTransform.Get());
    if (_appLifetimeCTS) {
        // Moved out before cancelling, so code run by Cancel that comes back to this object finds
        // no source, and the Dispose that follows a quit does not cancel a second time. The
        // managers stay in place here; only Dispose releases them.
        auto source = std::move(_appLifetimeCTS);
        source->Cancel();
    }
}

// ---- teardown ----

void App::Dispose() {
    if (_disposed) return;
    // Set before any work, so a handler of OnAppDestroy, or a manager that calls Dispose in turn,
    // returns at once instead of starting a second teardown.
    _disposed = true;

    // The reverse of the start-up: what was made last goes first.
    Patterns::DisposeGuarded(DisposeContext, "OnAppDestroy", [this] { OnAppDestroy.Invoke(); });
    // Comes before the managers, so the gameplay services can still reach them while they shut
    // down.
    Patterns::DisposeGuarded(DisposeContext,
                             Engine::FullTypeName<::Gameplay::GameplayFlow::GameplayServices>(),
                             [] { ::Gameplay::GameplayFlow::GameplayServices::Deinitialize(); });
    const auto& rows = ManagerRows();
    // Runs from NetworkManager, index 10, down to MessageBus, index 0, so each manager is disposed
    // while the ones it relies on still exist. Rows whose manager was never made have nothing to
    // dispose.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        Patterns::DisposeGuarded(DisposeContext, *row->name, row->release);

    if (_services) {
        // Reachable while its services dispose (one may still look another up).
        Patterns::DisposeGuarded(DisposeContext, Engine::FullTypeName<Patterns::ServiceLocator>(),
                                 [this] { _services->Dispose(); });
        // Outside the guarded call, so it also happens when disposing failed. From here the plain
        // service accessors give nullptr, and a CreateAndRegister still waiting sees the empty
        // locator and disposes its product itself.
        _services.reset();
    }
    Patterns::DisposeGuarded(DisposeContext, Engine::FullTypeName<Services::Wallets::WalletConnection>(),
                             [] { Services::Wallets::WalletConnection::Shutdown(); });
    _servicesFactory.reset();
    // The copy keeps the executor alive to the end of this block, whatever happens to the member
    // meanwhile.
    if (const auto executor = _mainThreadActionExecutor) {
        // Its queue is discarded: nothing queued runs after the teardown.
        Patterns::DisposeGuarded(DisposeContext, Engine::FullTypeName<Core::MainThreadActionExecutor>(),
                                 [&executor] { executor->Dispose(); });
        _mainThreadActionExecutor.reset();
    }
    // Empty when a quit has already cancelled it. Otherwise the token is cancelled only now, so
    // work that reacts to it finds the managers and services already gone, and during the steps
    // above the token does not yet report the teardown.
    if (_appLifetimeCTS) {
        auto source = std::move(_appLifetimeCTS);
        Patterns::DisposeGuarded(DisposeContext, "AppCancelationToken", [&source] { source->Cancel(); });
    }
}

// Puts the instance's run-time fields and the static managers back to their state before the
// start, so that the app can start anew. Scene data, the makers and the flow factory are kept.
void App::OnRuntimeInitialization() {
    SingletonCrossScene<App>::OnRuntimeInitialization();
    _quittingSubscription.Unsubscribe();
    EnableCaptureExceptions();
    // Without this, a Dispose after the next start would return at once and tear nothing down.
    _disposed = false;
    _appFlow.reset();
    _mainThreadActionExecutor.reset();
    _services.reset();
    _servicesFactory.reset();
    // Only the references are dropped; no manager's Dispose is called here, unlike in the
    // teardown.
    TheManagers() = Managers{};
    // Dropped without cancelling.
    _appLifetimeCTS.reset();
    // Replaces a token that may still be cancelled from an earlier run, which readers before the
    // next Start would otherwise see.
    TheAppLifetimeToken() = Tasks::CancellationToken::None();
}

}  // namespace Core
