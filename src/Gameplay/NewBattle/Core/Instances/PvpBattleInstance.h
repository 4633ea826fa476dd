#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/Core/PvpBattleProcessor.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Transform;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
class IBattleCharacterStats;
namespace UI {
class IBattleUIProvider;
}
}  // namespace Gameplay::Battle

namespace Gameplay::NewBattle {
class INewBattleManager;
class INewBattleEnvironment;
class IBattleInstanceView;
}  // namespace Gameplay::NewBattle

namespace Gameplay::NewBattle::Core::Logging {
class SkillActionLogger;
}

namespace Gameplay::NewBattle::Core::Instances {

// What a PvP battle instance is played with, handed over by the PvP battle provider.
struct PvpBattleInstanceContext {
    INewBattleManager* Manager = nullptr;          // required
    INewBattleEnvironment* Environment = nullptr;  // required
    // Whether a vampire id is the local player's (the rooms service's test). Required.
    std::function<bool(std::int64_t rivuruvId)> IsLocalPlayer;
    // The running fight as the server holds it (none: the fight is over). Required.
    std::function<Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>>()> GetPvpFullData;
    // The player's finished fights. Required.
    std::function<Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>>(std::int64_t rivuruvId)>
        GetPvpHistory;
    // The opponent's battle statistics shown on the versus popup (empty: none).
    std::function<std::shared_ptr<Battle::IBattleCharacterStats>()> EnemyBattleStats;
    // The pushes of the fight (none: the battle hears none).
    Meta::NetworkManager::Messages::NetworkMessageManager* Messages = nullptr;
    // Where the reconnection, focus and pause messages come from (none: no recovery on them).
    std::shared_ptr<::Core::MessageSystem::IMessageBus> MessageBus;
    std::shared_ptr<const Battle::BattleModuleConfig> BattleConfig;  // none: the initial values
    // Ends the delayed recoveries when the application goes.
    Tasks::CancellationToken ApplicationLifetime;
    Logging::IBattleLog* BattleLog = nullptr;  // none: the engine log
};

// One server-driven PvP battle: the versus popup, the battle view over a PvpBattleProcessor, the
// opponent's battle music, the result splash, and a re-read of the fight from the server whenever the
// connection comes back or the application returns to the foreground. Used for one battle only; main
// thread.
class PvpBattleInstance final
    : public IBattleInstance,
      public ::Core::MessageSystem::IMessageListener<::Core::WebSocketConnectedMessage>,
      public ::Core::MessageSystem::IMessageListener<::Core::ApplicationFocusMessage>,
      public ::Core::MessageSystem::IMessageListener<::Core::ApplicationPauseMessage> {
public:
    using PvpPlayer = GameShared::Pvp::Data::PvpPlayer;
    using RoomPlayerFullInfo = GameShared::Room::Data::RoomPlayerFullInfo;

    // Subscribes itself to the message bus. std::invalid_argument for a missing fighter or required part
    // of the context.
    PvpBattleInstance(std::shared_ptr<IBattleActor> playerActor, std::shared_ptr<IBattleActor> enemyActor,
                      PvpPlayer playerPvpData, RoomPlayerFullInfo playerFullInfo, PvpPlayer enemyPvpData,
                      RoomPlayerFullInfo enemyFullInfo, std::uint32_t roundIndex,
                      Engine::Transform* battleTransform, std::vector<Items::InventoryItemPair> rewards,
                      std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                      PvpBattleInstanceContext context);
    ~PvpBattleInstance() override;

    Core::BattleType BattleType() const override { return Core::BattleType::PvP; }
    // "<opponent's clan>:<opponent's level>".
    std::string BattleId() const override;
    // A PvP battle has no scripted dialog.
    const DialogSteps& BattleDialogStepConfigs() const override;
    const Team& PlayerTeam() const override { return _playerTeam; }
    const Team& EnemyTeam() const override { return _enemyTeam; }
    const std::vector<Items::InventoryItemPair>& Rewards() const override { return _rewards; }
    View::BattleView* BattleView() const override;
    const Core::BattleResult* BattleResult() const override;
    // The versus popup, the battle mode of the location, the view and the replay. Throws when the view
    // cannot be made.
    Tasks::Task<void> StartBattle() override;
    // A PvP battle is the server's to end: logs an error only.
    void ForceFinish(bool win) override;
    // Stops the replay, drops the processor and the view, leaves the bus; idempotent.
    void Dispose() override;

    // The splash of the result, once per battle; later calls change nothing.
    void FinishBattle(const Core::BattleResult& result);
    // Re-reads the fight from the server after delayMilliseconds (0: at once) and puts the server's state
    // into the battle, or ends it with the server's verdict. One at a time; nothing once the battle is
    // finished. Never throws: a failed attempt leaves the battle as it was.
    Tasks::Task<void> TryRecoverPvpState(std::uint32_t delayMilliseconds);

    void OnMessage(const ::Core::WebSocketConnectedMessage& message) override;
    void OnMessage(const ::Core::ApplicationFocusMessage& message) override;
    void OnMessage(const ::Core::ApplicationPauseMessage& message) override;

    // nullptr before the start and after disposal.
    PvpBattleProcessor* Processor() const { return _battleProcessor.get(); }
    const Logging::SkillActionLogger* SkillLogger() const { return _skillActionLogger.get(); }
    bool IsRecovering() const { return _recoveringPvpState; }

private:
    void StartPvpBattle();
    void PlayBattleMusic();
    void UpdateRoundIndex();
    Tasks::Task<void> RecoverPvpState();
    Core::BattleResult MakeResult(bool isWin) const;
    void Unsubscribe();

    Team _playerTeam;
    Team _enemyTeam;
    std::shared_ptr<IBattleActor> _playerActor;
    std::shared_ptr<IBattleActor> _enemyActor;
    Engine::Transform* _battleTransform;
    std::vector<Items::InventoryItemPair> _rewards;
    std::shared_ptr<Battle::UI::IBattleUIProvider> _battleUIProvider;
    std::shared_ptr<PvpBattleProcessor> _battleProcessor;
    Tasks::CancellationTokenSource _cancellationTokenSource;
    std::shared_ptr<const Battle::BattleModuleConfig> _battleModuleConfig;
    std::unique_ptr<IBattleInstanceView> _battleView;
    PvpPlayer _playerPvpData;
    PvpPlayer _enemyPvpData;
    RoomPlayerFullInfo _playerFullData;
    RoomPlayerFullInfo _enemyFullData;
    std::uint32_t _roundIndex;
    bool _recoveringPvpState = false;
    bool _finished = false;
    bool _disposed = false;
    PvpBattleInstanceContext _context;
    std::unique_ptr<Logging::SkillActionLogger> _skillActionLogger;
    std::vector<Engine::Subscription> _subscriptions;
    // Lets a recovery that outlives the instance see that it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Gameplay::NewBattle::Core::Instances
