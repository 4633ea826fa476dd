/*
 * Answers the destination popup's questions and carries out its actions through services looked up
 * on each call, so nothing is held here between calls. Reads fall back to an empty list, an empty
 * string or false when their service or configuration is missing. On the price side, HoldsItems
 * tests the inventory, ConfirmPayment hands the callback to a dialog and OfferBloodShop opens the
 * shop; the three do not call each other, so their order is up to the caller.
 */
#include "Gameplay/Lobby/Map/UI/AppMapDestinationPopupEnvironment.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

std::shared_ptr<Location::LocationManager> Locations() {
    return GameplayFlow::TryGameplayService<Location::LocationManager>();
}

std::shared_ptr<const MapModuleConfig> ModuleConfig() {
    const auto global = ::Core::App::GlobalConfig();
    return global ? global->GetConfigOfType<MapModuleConfig>() : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<MapItem>> AppMapDestinationPopupEnvironment::GetMapActors(
    const std::string& locationId, Configuration::Actors::ActorConfigType kind) {
    const auto locations = Locations();
    if (!locations) return {};
    try {
        return locations->GetMapActors(locationId, kind);
    } catch (const std::exception& error) {
        // A location without its records shows no actors rather than no popup.
        Engine::Debug::LogError("MapDestinationPopup GetMapActors " + locationId + ": " + error.what());
        return {};
    }
}

// Resolves the configuration first, then asks for the scenario and the missions by the
// configuration's own id, not by the argument. Without a configuration the list is empty; without
// a scenario the missions are still asked for, with an empty scenario id.
std::vector<Location::LocationQuestInfo> AppMapDestinationPopupEnvironment::VisibleLocationQuests(
    const std::string& locationId) {
    const auto locations = Locations();
    if (!locations) return {};
    const auto config = locations->LocationConfigById(locationId, true);
    if (!config) return {};
    const auto scenario = locations->GetLocationScenario(config->Id());
    return locations->LocationMissions(config->Id(), scenario ? scenario->ScenarioId : std::string(), true);
}

std::string AppMapDestinationPopupEnvironment::CurrentLocationId() {
    const auto locations = Locations();
    return locations ? locations->CurrentLocationId() : std::string();
}

std::vector<std::shared_ptr<const MapItemConfig>> AppMapDestinationPopupEnvironment::MapSects() {
    const auto config = ModuleConfig();
    return config ? config->MapSects() : std::vector<std::shared_ptr<const MapItemConfig>>{};
}

std::vector<std::shared_ptr<const MapItemConfig>> AppMapDestinationPopupEnvironment::MapClans() {
    const auto config = ModuleConfig();
    return config ? config->MapClans() : std::vector<std::shared_ptr<const MapItemConfig>>{};
}

void AppMapDestinationPopupEnvironment::ShowNoLobbyScreen() {
    const auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // Both the session and its panel may be absent; the navigation screen is then left as it is.
    if (auto* panel = instance ? instance->NavigationPanel() : nullptr)
        panel->SetNavigationScreen(Navigation::LobbyScreenType::None);
}

bool AppMapDestinationPopupEnvironment::HoldsItems(const std::vector<Items::InventoryItemPair>& items) {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // Without a player the answer is false even for an empty price, since the inventory is not
    // asked.
    return player && player->Inventory().ContainsItems(items);
}

void AppMapDestinationPopupEnvironment::ConfirmPayment(const std::vector<Items::InventoryItemPair>&,
                                                       std::function<void()> onConfirm) {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    auto ui = ::Core::App::UIManager();
    // Returning here drops onConfirm uncalled, so a missing UI manager does not count as a yes.
    if (!ui) return;
    const DialogPopupViewModel::BaseDialogPopupTexts texts(ConfirmTitleKey, ConfirmTextKey, ConfirmYesKey,
                                                           ConfirmNoKey);
    // The view model takes over the callback, which may run after this method has returned, so
    // whatever it captures must still be alive then. The price is not passed on: the dialog is
    // built from the fixed text keys.
    ui->ViewShow<DialogPopupView, DialogPopupViewModel>(
        ConfirmPopupId, std::make_shared<DialogPopupViewModel>(
                            texts, nullptr, nullptr, std::move(onConfirm), true, true,
                            ::UI::UIElements::PopupHeaderIconType::Confirmation, false, false, false, false));
}

void AppMapDestinationPopupEnvironment::OfferBloodShop() {
    // The return on success keeps the error below for the case where no purchasing manager was
    // found.
    if (const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(
            Shop::ShopWindowRequest::Blood("ButtonWithPrice", MapDestinationPopupViewModel::ViewId));
        return;
    }
    Engine::Debug::LogError("MapDestinationPopup no purchasing manager for the blood shop");
}

}  // namespace Gameplay::Lobby::Map::UI
