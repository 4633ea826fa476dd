/*
 * Lets the location actions work against one interface while the answers come from the running
 * app. The object's only state is the services source; it caches no service and no player data, so
 * each answer reflects the session at the time of the call. Questions are answered directly,
 * popups answer through callbacks, and server requests return a task to await.
 */
#pragma once

#include "Core/Gameplay/GameplaySystem/Actions/ILocationActionsEnvironment.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"

namespace Gameplay::InteractionActions {

// The location gameplay actions' world in the running app: the play session's player model, battle
// manager, skills, actors, purchasing manager and flow (from the services source), the app's screen manager
// and game network. A service the session lacks fails the call that needs it (std::logic_error naming it);
// the shop without a purchasing manager is logged as an error. Main thread.
class AppLocationActionsEnvironment final
    : public Core::Gameplay::GameplaySystem::Actions::ILocationActionsEnvironment {
public:
    // The id under which IsLoseSplashVisible asks the screen manager for the splash; it must match
    // the registered element's id.
    static constexpr const char* LoseSplashId = "SplashEndLose";

    explicit AppLocationActionsEnvironment(GameplayFlow::SessionServicesSource services);

    std::uint32_t PlayerCurrentHealth() override;
    std::int32_t MinHealthForBattle() override;
    void StartRegularBattle(Core::Gameplay::Fields::ICharacterStatsValue::Stats enemiesStats,
                            Core::Gameplay::Fields::ICharacterStatsValue::Stats alliesStats,
                            std::vector<Items::InventoryItemPair> rewards,
                            std::shared_ptr<Core::Gameplay::Fields::IBattlePositionValue> battlePosition,
                            std::string actorId, BattleEndedHandler onEnded) override;
    bool IsLoseSplashVisible() override;
    void ShowRestoreHealthPopup() override;

    bool HasSkill(const GameShared::Config::SkillId& skillId) override;
    std::vector<StrategyPtr> Strategies() override;
    bool AutoConfirmUseSkillForObstacles() override;
    bool AutoConfirmUseBloodForObstacles() override;
    void SetAutoConfirmUseBloodForObstacles(bool value) override;
    bool InventoryContainsItems(const std::vector<Items::InventoryItemPair>& items) override;
    void InventoryRemoveItems(const std::vector<Items::InventoryItemPair>& items) override;
    // onConfirm may be empty. If given, it gets false when there is no screen manager.
    void ShowSkillRequiredPopup(const GameShared::Config::SkillId& skillId, bool hasSkill,
                                std::function<void(bool)> onConfirm) override;
    // onClose may be empty and also runs when the popup cannot be shown, so it must not assume
    // that the player has seen anything.
    void ShowConfirmPopup(const std::string& title, const std::string& body, const std::string& remember,
                          const std::string& confirm, const std::vector<Items::InventoryItemPair>& price,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override;
    void ShowNoCurrencyDialog(std::function<void()> onYes) override;
    void ShowStore(const std::string& buttonId, const std::string& windowId) override;

    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                       Core::Gameplay::States::StateNames state) override;
    // Gives a default vector, not an error, when the player is not on the scene; a missing actor
    // manager still throws.
    GameShared::Config::SharedVector3 PlayerPosition() override;
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                     GameShared::Config::SharedVector3 position) override;
    // Throws std::out_of_range for a command it does not know, before any task exists.
    Tasks::Task<void> SendInteractionCommandAsync(
        Core::Gameplay::GameplaySystem::Actions::LocationInteractionCommand command, std::string locationId,
        std::string actorId) override;
    Tasks::Task<void> UseSkillOnLocationAsync(std::string locationId, GameShared::Config::SkillId skillId,
                                              std::string actorId) override;
    // Returns without waiting for the replay, so code after the call must not count on the
    // location being reset.
    void ReplayLocation(bool clearProgress, bool useCheckpoint) override;

    void SetPlayerControllerEnable(Engine::Transform* player, bool value) override;

private:
    // Defined in the .cpp, which is enough because only this class's own methods there use it.
    template <class T>
    std::shared_ptr<T> Require() const;

    GameplayFlow::SessionServicesSource _services;
};

}  // namespace Gameplay::InteractionActions
