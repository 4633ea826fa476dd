#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Tasks/Task.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Dungeons::UI {

// The location scenario that an exit station leads into, as the location layer knows it.
struct DungeonExitScenario {
    std::string scenarioId;
    bool rewardTaken = false;
    bool locationClosed = false;
};

// What the dungeon's screens reach beyond the dungeon service: the online rooms, the location scenarios,
// the dialogs, the restore-health popup, the battle configuration, sprites and translations. The app's is
// AppDungeonScreensEnvironment (made by the gameplay services table); tests give doubles. Main thread.
class IDungeonScreensEnvironment {
public:
    virtual ~IDungeonScreensEnvironment() = default;

    // The player leaves the online room first; false when a running PvP match was found for the player
    // (or the search for one is still under way).
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) = 0;

    // The location scenario of that id among the location manager's; none when it does not know it.
    virtual std::optional<DungeonExitScenario> FindLocationScenario(const std::string& scenarioId) const = 0;
    // Travels into that location scenario, not awaited.
    virtual void OpenMapDestination(const std::string& scenarioId) = 0;

    // The dialog variable of the location equals the value (a missing one counts as 0).
    virtual bool CompareDialogVariable(const std::string& locationId, bool isGlobal,
                                       const std::string& variable, int value) const = 0;
    // Opens the dialog; onComplete (may be empty) runs when it ends.
    virtual void ShowDialog(const std::string& dialogGroup, const std::string& dialog,
                            const std::string& locationId, std::function<void()> onComplete) = 0;

    // The player's health and the health a dungeon battle needs more than.
    virtual std::uint32_t PlayerHealth() const = 0;
    virtual std::uint32_t MinHealthForDungeonsBattle() const = 0;
    virtual std::int32_t ItemCount(const std::string& itemId) const = 0;
    // "RestoreHealthPopupView" with the flags and the description key.
    virtual void ShowRestoreHealthPopup(bool showStore, bool showRestart, bool showRestore, bool showClose,
                                        const std::string& descriptionKey) = 0;

    // The portrait of a character visual; nullptr for an unknown one.
    virtual std::shared_ptr<Engine::Sprite> CharacterIcon(const std::string& visualId) const = 0;
    // The character visual id of an enemy static; empty for an unknown enemy.
    virtual std::string EnemyVisualId(const std::string& enemyStaticId) const = 0;
    // The sprite of an asset id; nullptr (after a log line) when none is registered.
    virtual std::shared_ptr<Engine::Sprite> Sprite(const std::string& id) const = 0;
    virtual std::string Translate(const std::string& term, const std::string& language) const = 0;

    // The rewards' notice only (the rewards were granted already), or the grant with its notice.
    virtual void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& rewards) = 0;
    virtual void GiveReward(const std::vector<Items::InventoryItemPair>& rewards) = 0;
};

}  // namespace Gameplay::Dungeons::UI
