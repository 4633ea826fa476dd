#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/TaskCompletionSource.h"

namespace Engine {
class RandomSource;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
class IChatActionPhrasesManager;
class IMedicKitService;
}  // namespace Gameplay::Battle
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Player::Power {
class IPowerService;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::NewBattle {

class INewBattleEnvironment;
namespace Core::Instances {
struct BattleInstanceContext;
}

// The battle service of the gameplay services: one per session, reached as
// GameplayServices::NewBattleManager.
class NewBattleManager final : public INewBattleManager {
public:
    struct Dependencies {
        std::shared_ptr<INewBattleEnvironment> environment;  // required
        std::shared_ptr<Player::PlayerInfo> playerInfo;      // required
        std::shared_ptr<Equipment::IEquipmentManager> equipmentManager;
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager;
        // The player's decks (required to start a PvE battle).
        std::shared_ptr<Lobby::Skills::ISkillsManager> skillsManager;
        std::shared_ptr<Dungeons::DungeonService> dungeonService;
        std::shared_ptr<Unions::IUnionManager> unionManager;
        // The medic kits of the PvE battles (none: no kits).
        std::shared_ptr<Battle::IMedicKitService> medicKitService;
        std::shared_ptr<Online::Pvp::IPvpBattleProvider> pvpBattleProvider;
        // The battle chat: the owned action phrases (none: no phrase), the PvP lines, the pushes of the
        // opponent's lines with the send of the player's, and the chat's random source (none: one seeded by
        // the system).
        std::shared_ptr<Battle::IChatActionPhrasesManager> chatActionPhrasesManager;
        std::shared_ptr<Player::Power::IPowerService> powerService;  // none: no action phrase is offered
        GameShared::Static::Core::PvpChatConfig pvpChatConfig;
        Meta::NetworkManager::Messages::NetworkMessageManager* networkMessages = nullptr;
        std::function<Tasks::Task<void>(std::string messageLocalizationKey)> sendPvpChatMessage;
        std::shared_ptr<Engine::RandomSource> chatRandom;
        std::shared_ptr<const Battle::BattleModuleConfig> battleConfig;  // none: the initial values
        // The random source and skill records of every simulated battle (both required to start one).
        std::shared_ptr<Core::IRandom> random;
        std::shared_ptr<const Core::Skill::ISkillStaticSource> skillStatics;
        float damageProgressionStep = 0.0f;
        Core::Logging::IBattleLog* battleLog = nullptr;  // none: the engine log
    };

    static constexpr const char* PveTutorialFlag = "tutor_made_strategy_pve";
    static constexpr const char* PvpTutorialFlag = "tutor_made_strategy_pvp";
    static constexpr const char* FirstBattleFlag = "tutor_first_battle";
    static constexpr std::uint32_t PlayerMaxDefence = 50;

    explicit NewBattleManager(Dependencies dependencies);
    ~NewBattleManager() override;

    BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const override;
    const std::shared_ptr<IBattleInstance>& CurrentBattleInstance() const override {
        return _currentBattleInstance;
    }
    void SetCurrentBattleInstance(std::shared_ptr<IBattleInstance> instance) override {
        _currentBattleInstance = std::move(instance);
    }
    const std::shared_ptr<Battle::Chat::IBattleChatManager>& BattleChatManager() const override {
        return _battleChatManager;
    }
    void SetBattleChatManager(std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager) override {
        _battleChatManager = std::move(chatManager);
    }
    View::BattleView* CurrentBattleView() const override;

    Tasks::Task<void> StartRegularBattle(
        Stats enemiesStats, Stats alliesStats, std::vector<Items::InventoryItemPair> rewards,
        std::shared_ptr<const ::Core::Gameplay::Fields::IBattlePositionValue> battlePosition,
        std::string actorID, ResultCallback onLocationEventsBattleEnded) override;
    Tasks::Task<bool> StartDungeonBattle(ResultCallback onViewBattleSequenceFinished) override;
    void StartPvpBattle(Online::Pvp::PvpBattleStartData data) override;
    Tasks::Task<void> StartBattle(std::shared_ptr<IBattleInstance> battleInstance) override;
    void FinishBattleView() override;
    void DestroyCurrentBattleView() override;
    void CreateChatManager(bool isPve) override;
    void DisposeChatManager() override;
    Tasks::Task<void> TryShowFirstBattleTutorial(GameShared::Config::DeckType deckType) override;
    std::vector<std::shared_ptr<Core::BattleEquipment>> GetActiveEquipment() const override;
    // Nothing to release: a running battle belongs to its screens.
    void Dispose() override {}

    // First-battle tutorial, then the versus popup and the strategy choice; the strategy index, none when
    // the player closed the choice (the battle is then not started).
    Tasks::Task<std::optional<std::uint32_t>> PLayBattleStartSequence(Stats alliesStats, Stats enemiesStats,
                                                                      bool haveToSelectStrategy);
    Tasks::Task<std::optional<std::uint32_t>> ShowStartAndSelectStrategy(Stats alliesStats,
                                                                         Stats enemiesStats,
                                                                         bool haveToSelectStrategy);
    void AbandonBattleStart();
    // The enemy team of a battle, place n dressed as the n-th enemy place.
    std::vector<std::shared_ptr<Core::IBattleActor>> CreateEnemyActors(const Stats& enemies) const;
    void OnBattleFinished(const Core::BattleResult& battleResult);
    // The outcome to the server (a location battle only) and to the player model.
    void TryFinishBattleForPve(const Core::BattleResult& battleResult);
    void OnLocationEventsBattleEnded(const Core::BattleResult& battleResult);

    // The union blocker held while a battle runs.
    const Unions::ServiceBlocker& ServiceBlocker() const { return _serviceBlocker; }

private:
    std::shared_ptr<Core::IBattleActor> MakePlayerActor(std::uint32_t strategyIndex) const;
    std::shared_ptr<Core::IBattleActor> MakeComputerActor(
        const std::shared_ptr<Battle::IBattleCharacterStats>& stats,
        const Core::BattleActorVisualConfig& visualConfig) const;
    Core::Instances::BattleInstanceContext InstanceContext();
    const std::shared_ptr<Battle::IMedicKitService>& MedicKits() const {
        return _dependencies.medicKitService;
    }
    // Starts the send now; a refusal is logged and the location's progress fetched again. The answer (true:
    // taken) goes to the answer source given.
    void ObserveOutcomeSend(const char* commandName, std::string locationId, Tasks::Task<void> send,
                            bool isKill = false);
    // The server's answer to the kill of the battle being finished; true without a kill, none when the
    // manager was destroyed before the answer came.
    Tasks::Task<std::optional<bool>> WinAccepted();
    const Battle::BattleModuleConfig& Config() const { return *_battleConfig; }

    Dependencies _dependencies;
    std::shared_ptr<const Battle::BattleModuleConfig> _battleConfig;
    std::shared_ptr<IBattleInstance> _currentBattleInstance;
    std::shared_ptr<Battle::Chat::IBattleChatManager> _battleChatManager;
    ResultCallback _onBattleFinished;
    // The kill of the battle being finished; shared with its send, which may outlive the manager.
    struct KillAnswer {
        std::optional<Tasks::TaskCompletionSource<bool>> answer;
        bool refused = false;
        bool managerGone = false;
    };
    std::shared_ptr<KillAnswer> _kill;
    Unions::ServiceBlocker _serviceBlocker;
    Engine::Subscription _processorFinished;
    Engine::Subscription _locationBattleEnded;
    Engine::Subscription _dungeonViewFinished;
};

}  // namespace Gameplay::NewBattle
