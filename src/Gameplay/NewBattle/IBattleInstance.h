#pragma once

// One running battle: its rules side and its view, connected. Implemented by the battle engine
// (RegularBattleInstance, DungeonBattleInstance) and by the PvP subsystem (its server-driven instance).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/MessageSystem/IMessage.h"
#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
struct BattleDialogStepConfig;
}
namespace Gameplay::Items {
class InventoryItemPair;
}

namespace Gameplay::NewBattle {

namespace View {
class BattleView;
}

class IBattleInstance : public ::Core::IDisposable {
public:
    using Team = std::vector<std::shared_ptr<Core::IBattleActor>>;
    using DialogSteps = std::vector<GameShared::Static::Core::BattleDialogStepConfig>;

    // The battle has been set up and its first save written.
    Engine::Event<> OnBattleStarted;
    // The view has shown the end of the battle (its result popup has been started).
    Engine::Event<const Core::BattleResult&> OnBattleViewFinished;
    // The rules side decided the battle.
    Engine::Event<const Core::BattleResult&> OnProcessorBattleFinished;
    // The view has played the last turn.
    Engine::Event<const Core::BattleResult&> OnLastTurnPlayed;
    // The view has finished showing a round; raised with the round's last turn.
    Engine::Event<const Core::TurnResult&> OnViewTurnFinished;

    virtual Core::BattleType BattleType() const = 0;
    // Sent with the outcome and used in analytics.
    virtual std::string BattleId() const = 0;
    // The scripted chat of this battle; empty when none applies.
    virtual const DialogSteps& BattleDialogStepConfigs() const = 0;
    // The two teams, each side's first fighter first (the local player's in the player team).
    virtual const Team& PlayerTeam() const = 0;
    virtual const Team& EnemyTeam() const = 0;
    // What the win screen shows.
    virtual const std::vector<Items::InventoryItemPair>& Rewards() const = 0;
    // nullptr before the battle is set up and after disposal.
    virtual View::BattleView* BattleView() const = 0;
    // The outcome the rules side holds; nullptr while the battle runs.
    virtual const Core::BattleResult* BattleResult() const = 0;
    // Sets the battle up and starts it.
    virtual Tasks::Task<void> StartBattle() = 0;
    // Ends the battle at once with that outcome.
    virtual void ForceFinish(bool win) = 0;
};

// Published on the message bus once per finished battle of any kind.
class BattleFinishedMessage final : public ::Core::MessageSystem::IMessage {
public:
    explicit BattleFinishedMessage(Core::BattleResult battleResult) : battleResult(std::move(battleResult)) {}
    Core::BattleResult battleResult;
};

}  // namespace Gameplay::NewBattle
