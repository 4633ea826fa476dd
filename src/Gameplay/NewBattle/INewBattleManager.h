#pragma once

// The single battle service of the game world (battle engine, NewBattleManager): it starts every kind of
// battle, holds the running one and turns its end into its outside effects. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::Fields {
class IBattlePositionValue;
}
namespace Gameplay::BloodVisuals {
class BloodFlowAnimationView;
}
namespace Gameplay::Battle {
class IBattleCharacterStats;
namespace Chat {
class IBattleChatManager;
}
}  // namespace Gameplay::Battle
namespace Gameplay::Items {
class InventoryItemPair;
}
namespace Gameplay::Online::Pvp {
struct PvpBattleStartData;
}

namespace Gameplay::NewBattle {

class IBattleInstance;
namespace View {
class BattleView;
}
namespace Core {
class BattleResult;
class BattleEquipment;
}  // namespace Core

class INewBattleManager : public ::Core::IDisposable {
public:
    using Stats = std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>;
    using ResultCallback = std::function<void(const Core::BattleResult&)>;

    // The lifesteal blood-flow animation of the current battle instance's battle view; nullptr when no
    // battle runs, it has no view, or the view has no such animation.
    virtual BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const = 0;

    // The running battle: set when a battle starts, cleared by FinishBattleView.
    virtual const std::shared_ptr<IBattleInstance>& CurrentBattleInstance() const = 0;
    virtual void SetCurrentBattleInstance(std::shared_ptr<IBattleInstance> instance) = 0;
    // The chat of the running battle: made by CreateChatManager, dropped by DisposeChatManager.
    virtual const std::shared_ptr<Battle::Chat::IBattleChatManager>& BattleChatManager() const = 0;
    virtual void SetBattleChatManager(std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager) = 0;
    // The view of the running battle; nullptr without one.
    virtual View::BattleView* CurrentBattleView() const = 0;

    // A location battle against computer-controlled opponents. Completes once the battle has been
    // started (after the opening popups); the callback gets the result after the result screen. Checks no
    // health: the caller decides whether a battle may begin. Fails as its opening fails.
    virtual Tasks::Task<void> StartRegularBattle(
        Stats enemiesStats, Stats alliesStats, std::vector<Items::InventoryItemPair> rewards,
        std::shared_ptr<const ::Core::Gameplay::Fields::IBattlePositionValue> battlePosition,
        std::string actorID, ResultCallback onLocationEventsBattleEnded) = 0;
    // The battle of the current dungeon station; the callback runs when its view has shown the end.
    // False when the player closed the strategy choice and no battle was started. Fails outside a dungeon.
    virtual Tasks::Task<bool> StartDungeonBattle(ResultCallback onViewBattleSequenceFinished) = 0;
    // A PvP battle made from what the PvP battle state hands over, started without waiting.
    virtual void StartPvpBattle(Online::Pvp::PvpBattleStartData data) = 0;
    // The common start of every battle.
    virtual Tasks::Task<void> StartBattle(std::shared_ptr<IBattleInstance> battleInstance) = 0;
    // Called by the battle's UI provider once its result screen has been shown: tears the battle down
    // and raises the location's battle end. Without a running battle it logs an error only.
    virtual void FinishBattleView() = 0;
    // Called by a battle instance when it is disposed.
    virtual void DestroyCurrentBattleView() = 0;
    // Called by a battle instance when it starts, respectively when its end has been shown.
    virtual void CreateChatManager(bool isPve) = 0;
    virtual void DisposeChatManager() = 0;
    // The strategies tutorial before the player's first battle of that deck kind.
    virtual Tasks::Task<void> TryShowFirstBattleTutorial(GameShared::Config::DeckType deckType) = 0;
    // The player's equipment usable in a battle, in the equipment manager's order.
    virtual std::vector<std::shared_ptr<Core::BattleEquipment>> GetActiveEquipment() const = 0;
};

}  // namespace Gameplay::NewBattle
