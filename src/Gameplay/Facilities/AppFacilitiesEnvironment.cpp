/*
 * Connects the facilities code to the services of the running app. MakeDependencies gathers what
 * the manager needs, including a new instance of this environment, and the manager then calls back
 * through that instance for server requests, popups and the shop. The class holds no state: each
 * call looks up its service at that moment, so a service that appears or disappears later is
 * noticed on the next call. Popup calls share one helper that logs a missing UI manager and
 * returns null.
 */
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Debug.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/UI/LairScreens.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Facilities {

namespace {

using ::Gameplay::GameplayFlow::TryGameplayService;

// The text goes into the log message alone and has no effect on the lookup. Callers must test the
// result, since null comes back after the error is logged.
std::shared_ptr<::UI::uGUIManager::UIManager> Ui(const char* what) {
    auto ui = Core::App::UIManager();
    if (!ui) Engine::Debug::LogError(std::string("FacilitiesManager no UIManager for ") + what);
    return ui;
}

// For popups whose view model is already built. The id serves both as the view to open and as the
// label in the log; without a UI manager the model is simply released.
template <class TView, class TViewModel>
void Show(const char* id, std::shared_ptr<TViewModel> model) {
    if (auto ui = Ui(id)) ui->ViewShow<TView, TViewModel>(id, std::move(model));
}

}  // namespace

// Missing services do not stop the assembly: without a global configuration, statics and
// moduleConfig keep their default values, and the gameplay services are fetched with the lookup
// that tolerates absence. The receiver therefore has to check what it got.
FacilitiesManager::Dependencies AppFacilitiesEnvironment::MakeDependencies() {
    FacilitiesManager::Dependencies dependencies;
    if (auto global = Core::App::GlobalConfig()) {
        dependencies.statics = global->StaticConfigs();
        dependencies.moduleConfig = global->GetConfigOfType<Configs::FacilitiesModuleConfig>();
    }
    dependencies.clientConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "FacilitiesManager", "lair", [](auto& global) { return global.ClientConfigLair(); });
    dependencies.playerInfo = TryGameplayService<Player::PlayerInfo>();
    dependencies.actorManager = TryGameplayService<::Core::Gameplay::ActorSystem::IActorManager>();
    dependencies.analyticManager = Core::App::AnalyticManager();
    dependencies.environment = std::make_shared<AppFacilitiesEnvironment>();
    dependencies.screens = Core::App::ScreenOperations();
    return dependencies;
}

// A missing location manager or a missing current configuration both count as "not enabled",
// without a log entry.
bool AppFacilitiesEnvironment::IsFacilityBuildingEnabled() {
    auto locationManager = TryGameplayService<Location::LocationManager>();
    const auto* config = locationManager ? locationManager->CurrentLocationConfig().get() : nullptr;
    return config && config->IsFacilityBuildingEnabled();
}

// The id is taken by value because a coroutine can outlive its caller's string. The network
// pointer stays in the coroutine's frame, so the server interface is kept alive until the request
// has ended. Both branches await the same request; they differ just in the overlay.
Tasks::Task<void> AppFacilitiesEnvironment::UpgradeLairFacilityAsync(std::string facilityId,
                                                                     std::int32_t targetLevel) {
    auto network = Core::App::RequireGameNetwork();
    // The overlay needs the UI manager; decided before the request starts.
    const bool withOverlay = Core::App::UIManager() != nullptr;
    auto request = network->UpgradeLairFacility(std::move(facilityId), targetLevel);
    if (withOverlay)
        co_await Utils::Extensions::ShowLoadingWhileExecuting(std::move(request));
    else
        co_await std::move(request);
}

// This and the following popup calls leave the building of the view model to the lair screens and
// merely supply the UI manager, which is dereferenced only after the null check.
void AppFacilitiesEnvironment::ShowLairPopup(IFacilitiesManager& manager, LairLocation& location) {
    if (auto ui = Ui("LairPopupView")) UI::ShowLairPopup(*ui, manager, location);
}

void AppFacilitiesEnvironment::ShowLairZonePopup(IFacilitiesManager& manager, LairZone& zone) {
    if (auto ui = Ui("LairZonePopupView")) UI::ShowLairZonePopup(*ui, manager, zone);
}

void AppFacilitiesEnvironment::ShowLairFacilityPopup(IFacilitiesManager& manager, LairFacility& facility) {
    if (auto ui = Ui("LairFacilityPopupView")) UI::ShowLairFacilityPopup(*ui, manager, facility);
}

// The callback is passed on only when the popup can be shown. Without a UI manager it is dropped
// uncalled, so work that must happen in any case should not hang on it.
void AppFacilitiesEnvironment::ShowFacilityUpgradedPopup(LairFacility& facility, LairFacilityLevel& level,
                                                         std::function<void()> onClose) {
    if (auto ui = Ui("LairFacilityUpgradedPopupView"))
        UI::ShowLairFacilityUpgradedPopup(*ui, facility, level, std::move(onClose));
}

// Treats onClose as the facility variant does: handed to the popup, or dropped uncalled when there
// is no UI manager.
void AppFacilitiesEnvironment::ShowZoneUpgradedPopup(LairZone& zone, std::function<void()> onClose) {
    if (auto ui = Ui("LairZoneUpgradedPopupView"))
        UI::ShowLairZoneUpgradedPopup(*ui, zone, std::move(onClose));
}

void AppFacilitiesEnvironment::ShowLairUpgradedPopup(LairLocation& location) {
    if (auto ui = Ui("LairUpgradedPopupView")) UI::ShowLairUpgradedPopup(*ui, location);
}

// The view is opened under the id "GenericDialog", which differs from its class name, so the id
// cannot be derived from the type.
void AppFacilitiesEnvironment::ShowDialog(
    std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) {
    Show<::UI::UIElements::Popups::DialogPopupView>("GenericDialog", std::move(model));
}

void AppFacilitiesEnvironment::ShowConfirmPopup(
    std::shared_ptr<::UI::UIElements::Popups::ActionActivationConfirmPopupViewModel> model) {
    Show<::UI::UIElements::Popups::ActionActivationConfirmPopupView>("ActionActivationConfirmPopupView",
                                                                     std::move(model));
}

// Goes through the purchasing manager rather than the UI helper, so a missing UI manager is not
// checked here. The early return keeps the error below for the case without a purchasing manager;
// the two ids are logged to show which button asked.
void AppFacilitiesEnvironment::ShowStore(const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(::Core::Purchases::InAppShopCategory::HotOffers, buttonId, windowId);
        return;
    }
    Engine::Debug::LogError("FacilitiesManager no purchasing manager for the shop (" + buttonId + ", " +
                            windowId + ")");
}

// The text given to the helper is a log label here, not a view id.
void AppFacilitiesEnvironment::HideCategories(::UI::uGUIManager::UICategory categories) {
    if (auto ui = Ui("HideCategories")) ui->HideCategories(categories);
}

}  // namespace Gameplay::Facilities
