#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"
#include "Engine/Event.h"
#include "Gameplay/Dungeons/DungeonOpenType.h"
#include "Gameplay/Dungeons/DungeonTimer.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle {
struct BattleStateData;
}

namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Shop::Configs {
class InAppProductConfig;
}

namespace GameShared::Static::Dungeon {
class DungeonScenarioStatic;
class DungeonScenarioEntryStatic;
}  // namespace GameShared::Static::Dungeon

namespace Gameplay::Dungeons {

// The client's configuration of a dungeon station: its id and the battle position of its location.
struct DungeonStationClientConfig {
    std::string StaticId;
    std::string BattlePositionKey;
};

// The dungeons, their stations and scenarios. A gameplay service registered by the
// gameplay initializer; the dungeons and lairs subsystem fills it.
class DungeonService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    DungeonService() : Placeholder(typeid(DungeonService), "the dungeons are not built") {}
    Tasks::Task<void> Initialize() { co_return; }
    // Without dungeons no saved battle is resumed in one and no lobby screen belongs to one.
    virtual bool ShouldLoadToBattle(const Battle::BattleStateData& /*battleStateData*/) const {
        return false;
    }
    virtual bool IsAvailable() const { return false; }
    // The dungeon's unlock location is not complete yet.
    virtual bool IsLocked() const { return true; }
    // The current dungeon scenario is the tutorial one.
    virtual bool IsDungeonTutorial() const { return false; }
    // Switches the lobby to the dungeon screen.
    virtual void ShowDungeon(DungeonOpenType /*openType*/) {}
    // The shop's "shop_dungeon_pass" and the player's inventory item of it; nullptr without dungeons.
    virtual std::shared_ptr<const Shop::Configs::InAppProductConfig> DungeonPassProduct() const {
        return nullptr;
    }
    virtual std::shared_ptr<Inventory::InventoryItemModel> DungeonPassCurrency() const { return nullptr; }
    // Starts a new dungeon at once on the server, then spends one pass.
    virtual Tasks::Task<void> DungeonPassAsync() {
        throw std::logic_error("the dungeons are not built");
        co_return;
    }
    virtual bool TryFindScenarioForLocationScenario(const std::string& /*locationScenarioId*/) const {
        return false;
    }
    virtual void StartStationBattle(const std::string& /*dungeonStationId*/, bool /*cheat*/) {}
    // The running scenario, the entry of the current station and that station's configuration; nullptr
    // outside a dungeon.
    virtual std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> CurrentScenario()
        const {
        return nullptr;
    }
    virtual const GameShared::Static::Dungeon::DungeonScenarioEntryStatic* CurrentDungeonScenarioEntry()
        const {
        return nullptr;
    }
    virtual const DungeonStationClientConfig* CurrentStationConfig() const { return nullptr; }
    // When the running dungeon was created.
    virtual std::chrono::system_clock::time_point CreatedAt() const { return {}; }
    // How long a dungeon cycle runs, and the wait before the next one.
    virtual std::chrono::system_clock::duration Lifetime() const { return {}; }
    virtual std::chrono::system_clock::duration WaitPeriod() const { return {}; }
    // Reports a location scenario of a station of the current dungeon as finished.
    virtual Tasks::Task<void> FinishScenarioLocation(std::string /*locationScenarioId*/, bool /*success*/) {
        co_return;
    }
    // The running dungeon's countdown; it never ticks while the dungeons are not built.
    const std::shared_ptr<DungeonTimer>& Timer() const { return _timer; }
    // Raised when the dungeon moves to another state.
    Engine::Event<> OnStateChanged;
    void Dispose() override {}

private:
    std::shared_ptr<DungeonTimer> _timer = std::make_shared<DungeonTimer>();
};

}  // namespace Gameplay::Dungeons
