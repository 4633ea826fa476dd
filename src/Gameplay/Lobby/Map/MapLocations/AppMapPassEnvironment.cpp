/*
 * Serves the map's two passes by forwarding each call to a gameplay service or a shop popup. The
 * pass kind selects the source: Dungeon uses the dungeon service, any other value the location
 * manager. Services are looked up anew on each call and the class keeps no state of its own. When
 * a service is absent, lookups answer nullptr, zero or false, the purchase popup logs an error,
 * and spending throws.
 */
#include "Gameplay/Lobby/Map/MapLocations/AppMapPassEnvironment.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"

namespace Gameplay::Lobby::Map::MapLocations {

namespace {

using GameplayFlow::TryGameplayService;

// nullptr when the service is absent, so the caller must test the result before reading a count.
std::shared_ptr<Inventory::InventoryItemModel> Currency(MapPassKind kind) {
    if (kind == MapPassKind::Dungeon) {
        const auto dungeon = TryGameplayService<Dungeons::DungeonService>();
        return dungeon ? dungeon->DungeonPassCurrency() : nullptr;
    }
    const auto locations = TryGameplayService<Location::LocationManager>();
    return locations ? locations->ScenarioPassCurrency() : nullptr;
}

// Gives the error logs a text even for a null product.
std::string ProductName(const IMapPassEnvironment::Product& product) {
    return product ? product->Id() : std::string("(no product)");
}

}  // namespace

IMapPassEnvironment::Product AppMapPassEnvironment::PassProduct(MapPassKind kind) {
    if (kind == MapPassKind::Dungeon) {
        const auto dungeon = TryGameplayService<Dungeons::DungeonService>();
        return dungeon ? dungeon->DungeonPassProduct() : nullptr;
    }
    const auto locations = TryGameplayService<Location::LocationManager>();
    return locations ? locations->ScenarioPassProduct() : nullptr;
}

std::int32_t AppMapPassEnvironment::PassCount(MapPassKind kind) {
    const auto currency = Currency(kind);
    // An absent currency reads as 0, which a caller cannot tell from a player who owns no pass.
    return currency ? currency->Count() : 0;
}

void AppMapPassEnvironment::ShowUsePopup(const Product& product, std::function<void()> use) {
    // The callback has been handed over by now, so a popup that did not show is reported only in
    // the log.
    if (!Shop::UI::AppPurchasePopupsEnvironment::ShowUseAmuletPopup(product, std::move(use)))
        Engine::Debug::LogError("MapLocation no use popup of " + ProductName(product));
}

bool AppMapPassEnvironment::TryShowCustomTriggerStarterPack(const std::string& purchaseId) {
    const auto offers = TryGameplayService<Shop::IOffersService>();
    // false covers both an absent offers service and a pack that was not shown.
    return offers && offers->TryShowCustomTriggerStarterPack(purchaseId);
}

void AppMapPassEnvironment::ShowPurchasePopup(const Product& product, const std::string& buttonId,
                                              const std::string& windowId, std::function<void()> onClose) {
    const auto purchasing = TryGameplayService<Shop::PurchasingManager>();
    // onClose does not run on this path, so a caller cannot rely on it to continue.
    if (!purchasing || !product) {
        Engine::Debug::LogError("MapLocation no purchase of " + ProductName(product) + " (" + buttonId +
                                ", " + windowId + ")");
        return;
    }
    purchasing->ShowPurchasePopup(product, buttonId, windowId, std::move(onClose));
}

Tasks::Task<void> AppMapPassEnvironment::SpendPassAsync(MapPassKind kind) {
    if (kind == MapPassKind::Dungeon) {
        const auto dungeon = TryGameplayService<Dungeons::DungeonService>();
        // Throws instead of returning quietly, because a normal completion would tell the caller
        // that the pass was spent.
        if (!dungeon) throw std::logic_error("no dungeon service");
        co_await dungeon->DungeonPassAsync();
        // Without this return a dungeon request would go on to spend a scenario pass too.
        co_return;
    }
    const auto locations = TryGameplayService<Location::LocationManager>();
    if (!locations) throw std::logic_error("no location manager");
    co_await locations->ScenarioPassAsync();
}

}  // namespace Gameplay::Lobby::Map::MapLocations
