/*
 * Connects the map destinations to the running session and the app: each call fetches the service
 * it needs, asks it or passes the action on, and lets it go again. Nothing fetched is stored here,
 * so a call made after the session changes reaches the new services. When a service is absent,
 * queries fall back to a quiet answer such as false, empty or null, and most actions do nothing.
 * Refreshing progress, opening a destination and travelling throw instead, because their callers
 * wait for a result that could not come.
 */
#include "Gameplay/Lobby/Map/Destinations/AppMapDestinationsEnvironment.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Lobby/Map/UI/AppMapDestinationPopupEnvironment.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Map::Destinations {

namespace {

using GameplayFlow::TryGameplayService;

// Like the two lookups below, it may return null, so callers test the result. They also hold it in
// a local, which keeps the service alive for the length of the call or coroutine.
std::shared_ptr<Location::LocationManager> Locations() {
    return TryGameplayService<Location::LocationManager>();
}

std::shared_ptr<Player::PlayerInfo> Player() {
    return TryGameplayService<Player::PlayerInfo>();
}

std::shared_ptr<Dungeons::DungeonService> Dungeon() {
    return TryGameplayService<Dungeons::DungeonService>();
}

// Null at either step, no global config or no static configs, gives null. The two readers below
// turn that into a zero span and an empty price.
std::shared_ptr<const GameShared::Static::Core::CommonStatic> Common() {
    auto global = Core::App::GlobalConfig();
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    return statics ? statics->Get<GameShared::Static::Core::CommonStatic>() : nullptr;
}

}  // namespace

// Only the list of enabled destinations is taken from the content states config; the reader falls
// back to a default config when it has none to give.
std::vector<std::string> AppMapDestinationsEnvironment::EnabledMapDestinations() {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault(
               "MapDestination", "content_states",
               [](auto& global) { return global.ClientConfigContentStates(); })
        .EnabledMapDestinations;
}

Wire::TimeSpan AppMapDestinationsEnvironment::LocationScenarioExpireSoon() {
    const auto common = Common();
    return common ? common->LocationScenarioExpireSoon : Wire::TimeSpan::zero();
}

// An empty list stands both for statics that are not there and for a price with no items; callers
// cannot tell them apart.
std::vector<Items::InventoryItemPair> AppMapDestinationsEnvironment::PriceForScenarioFullInfo() {
    const auto common = Common();
    if (!common) return {};
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(common->PriceForScenarioFullInfo.Items);
}

bool AppMapDestinationsEnvironment::IsVisitedLocation(const std::string& locationId) {
    const auto player = Player();
    return player && player->VisitedLocations.Contains(locationId);
}

void AppMapDestinationsEnvironment::AddVisitedLocation(const std::string& locationId) {
    if (const auto player = Player()) player->AddVisitedLocation(locationId);
}

// Empty text means there is no player model. The value is a snapshot; later moves are not
// followed.
std::string AppMapDestinationsEnvironment::PlayerCurrentLocationId() {
    const auto player = Player();
    return player ? player->CurrentLocationObservable.Value() : std::string();
}

bool AppMapDestinationsEnvironment::IsCompleteLocation(const std::string& locationId) {
    const auto locations = Locations();
    return locations && locations->IsCompleteLocation(locationId);
}

// Three cases give no position: no location manager, no progress for this location, or progress
// without a saved position. A present position is copied field by field from the stored type to
// the engine's vector.
std::optional<Engine::Vector3> AppMapDestinationsEnvironment::SavedPlayerPosition(
    const std::string& locationId) {
    const auto locations = Locations();
    if (!locations) return std::nullopt;
    const auto progress = locations->TryGetLocationProgress(locationId);
    if (!progress || !progress->PlayerPosition) return std::nullopt;
    const auto& position = *progress->PlayerPosition;
    return Engine::Vector3{position.X, position.Y, position.Z};
}

Tasks::Task<void> AppMapDestinationsEnvironment::RefreshLocationProgressAsync(std::string locationId) {
    const auto locations = Locations();
    if (!locations) throw std::logic_error("MapDestination: no location manager to refresh " + locationId);
    // The awaited result is dropped on purpose; callers only learn that the refresh finished or
    // failed.
    static_cast<void>(co_await locations->RefreshLocationProgressAsync(std::move(locationId)));
}

Tasks::Task<void> AppMapDestinationsEnvironment::OpenMapDestinationAsync(
    std::shared_ptr<IMapDestination> destination, Tasks::CancellationToken token) {
    // The manager is fetched before the first await and held to the end, so one opening stays with
    // one manager even if the session changes meanwhile.
    const auto locations = Locations();
    if (!locations) throw std::logic_error("MapDestination: no location manager to open a destination");
    co_await locations->OpenMapDestinationAsync(std::move(destination), token);
}

bool AppMapDestinationsEnvironment::IsEventLocationsUnlocked() {
    const auto locations = Locations();
    return locations && locations->IsEventLocationsUnlocked();
}

// Null has two readings here, no location manager or no such scenario, and the same holds for the
// active scenario below.
std::shared_ptr<IMapDestinationsEnvironment::LocationScenario>
AppMapDestinationsEnvironment::GetLocationScenario(const std::string& locationId) {
    const auto locations = Locations();
    return locations ? locations->GetLocationScenario(locationId) : nullptr;
}

std::shared_ptr<IMapDestinationsEnvironment::LocationScenario>
AppMapDestinationsEnvironment::GetActiveLocationScenario() {
    const auto locations = Locations();
    return locations ? locations->GetActiveLocationScenario() : nullptr;
}

std::optional<NextScenario> AppMapDestinationsEnvironment::NextLocationScenario() {
    const auto locations = Locations();
    if (!locations || !locations->NextLocationScenario()) return std::nullopt;
    const auto& next = *locations->NextLocationScenario();
    // Only the id, as text, and the start time are carried over, so the caller does not depend on
    // the manager's own record.
    return NextScenario{next.LocationStaticId.Str(), next.StartTime};
}

Tasks::Task<void> AppMapDestinationsEnvironment::RequestScenarioLocationsAsync() {
    // Without a location manager the task simply completes, unlike RefreshLocationProgressAsync,
    // which throws.
    if (const auto locations = Locations()) co_await locations->RequestScenarioLocationsAsync();
}

std::shared_ptr<Location::TemporaryLocationState> AppMapDestinationsEnvironment::GetTemporaryLocationState(
    const std::string& locationId) {
    const auto locations = Locations();
    if (!locations) return nullptr;
    // The state is looked up by config, not by id, so an id without a config ends in null before
    // the manager is asked.
    const auto config = locations->LocationConfigById(locationId, true);
    return config ? locations->GetTemporaryLocationState(*config) : nullptr;
}

bool AppMapDestinationsEnvironment::IsDungeonAvailable() {
    const auto dungeon = Dungeon();
    return dungeon && dungeon->IsAvailable();
}

bool AppMapDestinationsEnvironment::IsDungeonLocked() {
    const auto dungeon = Dungeon();
    // The one query that answers true without its service. Together with IsDungeonAvailable giving
    // false, a session without dungeons shows them as closed.
    return !dungeon || dungeon->IsLocked();
}

bool AppMapDestinationsEnvironment::IsDungeonTutorial() {
    const auto dungeon = Dungeon();
    return dungeon && dungeon->IsDungeonTutorial();
}

void AppMapDestinationsEnvironment::ShowDungeon(DungeonOpenType openType) {
    if (const auto dungeon = Dungeon()) dungeon->ShowDungeon(openType);
}

bool AppMapDestinationsEnvironment::CompareGlobalVariable(const std::string& variableId, std::int32_t value) {
    const auto dialogs = TryGameplayService<Location::Dialog::IDialogManager>();
    // Without a dialog manager each variable counts as 0: comparing with 0 gives true, comparing
    // with 3 gives false.
    return dialogs ? dialogs->CompareGlobalVariable(variableId, value) : value == 0;
}

// The server's clock is preferred, since scenario times are compared with it. Without a network
// manager the device clock is used, cut to the wire type's resolution.
Wire::DateTime AppMapDestinationsEnvironment::ServerNow() {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

// Only sends the purchase. This function does not touch the local inventory; RemoveItems is a
// separate call.
Tasks::Task<void> AppMapDestinationsEnvironment::BuyScenarioFullInfoAsync(std::string locationStaticId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->BuyScenarioFullInfoAsync(std::move(locationStaticId));
}

// Changes the local player model only and sends nothing itself. Without a player it does nothing.
void AppMapDestinationsEnvironment::RemoveItems(const std::vector<Items::InventoryItemPair>& items) {
    if (const auto player = Player()) player->Inventory().RemoveItems(items);
}

void AppMapDestinationsEnvironment::ShowInfoPopup(const std::string& title, const std::string& text,
                                                  const std::string& button) {
    if (auto screens = Core::App::ScreenOperations()) screens->ShowInfoPopup(title, text, button, nullptr);
}

void AppMapDestinationsEnvironment::ShowError(const std::exception_ptr& error) {
    const auto message = Engine::ExceptionMessage(error);
    // Logged before the screens are looked up, so the message is kept even when no popup can be
    // shown.
    Engine::Debug::LogError("MapDestination server error: " + message);
    if (auto screens = Core::App::ScreenOperations())
        screens->ShowInfoPopup(ErrorTitleKey, message, ErrorButtonKey, nullptr);
}

void AppMapDestinationsEnvironment::ShowDestinationPopup(std::shared_ptr<IMapDestination> destination) {
    using UI::MapDestinationPopupView;
    using UI::MapDestinationPopupViewModel;
    auto ui = Core::App::UIManager();
    // Without a UI manager the destination is dropped and no popup follows.
    if (!ui) return;
    ui->ViewShow<MapDestinationPopupView, MapDestinationPopupViewModel>(
        MapDestinationPopupViewModel::ViewId,
        std::make_shared<MapDestinationPopupViewModel>(
            std::move(destination), std::make_shared<UI::AppMapDestinationPopupEnvironment>()));
}

Tasks::Task<bool> AppMapDestinationsEnvironment::TryMoveToLocationAsync(
    std::string locationKey, std::optional<std::string> enterPointId, std::string loadingLocalizationKey) {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // No session and a flow that is not an IGameFlow both end as null and in the same throw. The
    // bool returned later is the flow's own answer, so false and an exception mean different
    // things.
    auto flow = instance ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(instance->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("MapDestination: no gameplay flow to travel to " + locationKey);
    co_return co_await flow->TryMoveToLocationAsync(std::move(locationKey), std::move(enterPointId),
                                                    std::move(loadingLocalizationKey));
}

}  // namespace Gameplay::Lobby::Map::Destinations
