#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/IBattleInstance.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
class IMedicKitService;
namespace UI {
class IBattleUIProvider;
}
}  // namespace Gameplay::Battle
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::NewBattle {
class INewBattleManager;
class INewBattleEnvironment;
class IBattleInstanceView;
}  // namespace Gameplay::NewBattle

namespace Gameplay::NewBattle::Core::Logging {
class SkillActionLogger;
}

namespace Gameplay::NewBattle::Core::Instances {

// What every PvE battle instance is played with, handed over by the battle manager.
struct BattleInstanceContext {
    INewBattleManager* Manager = nullptr;            // required
    INewBattleEnvironment* Environment = nullptr;    // required
    std::shared_ptr<Player::PlayerInfo> PlayerInfo;  // required: it keeps the saved battle
    std::shared_ptr<Battle::IMedicKitService> MedicKits;
    std::shared_ptr<const Battle::BattleModuleConfig> BattleConfig;  // none: the initial values
    std::shared_ptr<Dungeons::DungeonService> Dungeons;              // a dungeon battle's save reads it
    // The random source, skill records and damage growth of the processor; its medic kit count is the
    // medic kit service's.
    PveBattleRules Rules;
    // Whether the server took the won battle's outcome (none: a win needs no answer). The win splash waits
    // for it: a refused kill leaves the enemy alive, so the battle ends on the error popup instead. No
    // answer: the manager is gone.
    std::function<Tasks::Task<std::optional<bool>>()> WinAccepted;
};

// A PvE battle against computer-controlled opponents on a location: a PveBattleProcessor shown by the
// battle view, saved after every shown round. Used for one battle only.
class RegularBattleInstance : public IBattleInstance {
public:
    RegularBattleInstance(Team playerActors, Team enemyActors, std::string enemyActorId,
                          Engine::Transform* battleTransform, std::vector<Items::InventoryItemPair> rewards,
                          std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                          std::uint32_t selectedStrategy, BattleInstanceContext context);
    ~RegularBattleInstance() override;

    Core::BattleType BattleType() const override { return Core::BattleType::PvE; }
    std::string BattleId() const override { return _enemyActorId; }
    const DialogSteps& BattleDialogStepConfigs() const override;
    const Team& PlayerTeam() const override { return _playerActors; }
    const Team& EnemyTeam() const override { return _enemyActors; }
    const std::vector<Items::InventoryItemPair>& Rewards() const override { return _rewards; }
    View::BattleView* BattleView() const override;
    const Core::BattleResult* BattleResult() const override;
    // Runs the whole set-up before it returns (a completed task). Throws when the view cannot be made.
    Tasks::Task<void> StartBattle() override;
    void ForceFinish(bool win) override;
    void Dispose() override;

    // nullptr before the set-up and after disposal.
    PveBattleProcessor* Processor() const { return _battleProcessor.get(); }
    const Logging::SkillActionLogger* SkillLogger() const { return _skillActionLogger.get(); }
    const std::string& EnemyStaticId() const { return _enemyStaticId; }

protected:
    virtual void SaveBattleState(std::uint32_t currentRound, std::uint32_t skillIndex);
    virtual DialogSteps GetBattleDialogStepsConfigs() const;
    // The save with that dungeon part (none for a location battle).
    void WriteSave(std::uint32_t currentRound, std::uint32_t skillIndex,
                   std::optional<Battle::DungeonBattleStateData> dungeonPart);
    // The default dialog of the first enemy's static id; empty when none names it.
    DialogSteps DefaultDialogSteps() const;
    const BattleInstanceContext& Context() const { return _context; }

private:
    void InitializeBattleStateData();
    std::optional<Battle::LocationBattleStateData> GetLocationBattleState() const;
    void StartRegularBattle();
    void PlayBattleMusic();
    void OnViewFinishedTurn(const Core::TurnResult& turnResult);
    void OnViewBattleFinished(const Core::BattleResult& result);
    void Unsubscribe();

    Team _playerActors;
    Team _enemyActors;
    std::shared_ptr<PveBattleProcessor> _battleProcessor;
    std::string _enemyStaticId;
    Engine::Transform* _battleTransform;
    std::vector<Items::InventoryItemPair> _rewards;
    std::shared_ptr<Battle::UI::IBattleUIProvider> _battleUIProvider;
    std::string _enemyActorId;
    std::shared_ptr<const Battle::BattleModuleConfig> _battleModuleConfig;
    std::unique_ptr<IBattleInstanceView> _battleView;
    std::uint32_t _selectedStrategy;
    BattleInstanceContext _context;
    std::unique_ptr<Logging::SkillActionLogger> _skillActionLogger;
    std::optional<DialogSteps> _dialogSteps;
    std::vector<Engine::Subscription> _subscriptions;
};

// A regular battle at a dungeon station: its own type and id, a dungeon part in its save, the station's
// dialog.
class DungeonBattleInstance final : public RegularBattleInstance {
public:
    DungeonBattleInstance(Team playerActors, Team enemyActors, Engine::Transform* battleTransform,
                          std::vector<Items::InventoryItemPair> rewards,
                          std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                          std::string dungeonScenarioId, std::string dungeonStationId,
                          std::uint32_t selectedStrategy, BattleInstanceContext context);

    Core::BattleType BattleType() const override { return Core::BattleType::Dungeon; }
    std::string BattleId() const override { return _dungeonScenarioId + ":" + _dungeonStationId; }

protected:
    void SaveBattleState(std::uint32_t currentRound, std::uint32_t skillIndex) override;
    DialogSteps GetBattleDialogStepsConfigs() const override;

private:
    std::string _dungeonScenarioId;
    std::string _dungeonStationId;
};

}  // namespace Gameplay::NewBattle::Core::Instances
