#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Dungeons/DungeonState.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Dungeons {

// What the dungeon service asks of the running game: the server's dungeon calls, the server clock, the
// location progress, the lobby's tab bar, rewards and ads. The app's is AppDungeonEnvironment. Main thread;
// the calls fail with ExceptionWithCode on a server refusal.
class IDungeonEnvironment {
public:
    virtual ~IDungeonEnvironment() = default;

    virtual Wire::DateTime ServerNow() const = 0;
    // The application's lifetime token.
    virtual Tasks::CancellationToken AppToken() const = 0;
    virtual bool IsCompleteLocation(const std::string& locationId) const = 0;

    // Sets the server clock from the answer, then gives the dungeon.
    virtual Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>> ResolveDungeonAsync() = 0;
    virtual Tasks::Task<void> SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                           std::string stationId, std::uint32_t enemiesKilled,
                                                           std::uint32_t aidKitsUsed) = 0;
    virtual Tasks::Task<void> TakeDungeonStationRewardAsync(std::string stationId) = 0;
    virtual Tasks::Task<void> TakeDungeonStationAdRewardAsync(
        std::string dungeonId, std::string stationId, GameShared::User::Data::AdWatchedData adWatched) = 0;
    virtual Tasks::Task<void> DungeonPassAsync() = 0;
    // Reloads the player's progress from the server.
    virtual Tasks::Task<void> RefreshPlayerProgressAsync() = 0;

    // Grants the items locally (no healing, no equipment), with the reward notice when notify is set.
    virtual Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) = 0;
    // A rewarded video of the dungeon-complete placement; none when no ad was watched to the end.
    virtual Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowDungeonAd() = 0;

    // The lobby's tab bar: the shown tab, none without a tab bar.
    virtual std::optional<DungeonNavigationScreen> NavigationScreen() const = 0;
    // Switches the tab bar; with create, a missing tab bar is made first, else nothing happens without one.
    virtual void SetNavigationScreen(DungeonNavigationScreen screen, bool create) = 0;
};

}  // namespace Gameplay::Dungeons
