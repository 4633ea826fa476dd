#pragma once

// What the location gameplay actions need of the play session around them: the player's health and the
// battle gate, the battle start, the lose splash and the restore-health popup, the player's skills and
// inventory, the obstacle popups and the shop, the actors' states, the location's server commands and its
// replay, and the player's movement switch. The app's form (AppLocationActionsEnvironment) reaches the play
// session's services; tests give their own. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Engine {
class Transform;
}

namespace Core::Gameplay::GameplaySystem::Actions {

// The server commands of one kind of location interaction point, each with (locationId, actorId) and an
// empty answer; a refusal ends the task with GameShared::ExceptionWithCode.
enum class LocationInteractionCommand : std::uint8_t {
    UseActionPoint,
    TakeLocationItem,
    BiteLocationVictim,
    UseInteractiveObject,
    DestroyActor,
};

class ILocationActionsEnvironment {
public:
    using BattleEndedHandler = std::function<void(const ::Gameplay::NewBattle::Core::BattleResult&)>;
    using StrategyPtr = std::shared_ptr<const ::Gameplay::NewBattle::Core::Strategies::BattleStrategyData>;

    virtual ~ILocationActionsEnvironment() = default;

    // ---- the battle gate
    virtual std::uint32_t PlayerCurrentHealth() = 0;
    // BattleModuleConfig::minHealthForBattle of the configuration.
    virtual std::int32_t MinHealthForBattle() = 0;
    // The battle manager's regular start (not awaited by the caller); onEnded runs when the battle ends.
    virtual void StartRegularBattle(Fields::ICharacterStatsValue::Stats enemiesStats,
                                    Fields::ICharacterStatsValue::Stats alliesStats,
                                    std::vector<::Gameplay::Items::InventoryItemPair> rewards,
                                    std::shared_ptr<Fields::IBattlePositionValue> battlePosition,
                                    std::string actorId, BattleEndedHandler onEnded) = 0;
    // "SplashEndLose" exists and is visible (looked up without creating it).
    virtual bool IsLoseSplashVisible() = 0;
    // The restore-health popup (RestoreHealthButton::ShowBloodHelper(false)).
    virtual void ShowRestoreHealthPopup() = 0;

    // ---- skills and obstacles
    virtual bool HasSkill(const GameShared::Config::SkillId& skillId) = 0;
    // The player's decks.
    virtual std::vector<StrategyPtr> Strategies() = 0;
    virtual bool AutoConfirmUseSkillForObstacles() = 0;
    virtual bool AutoConfirmUseBloodForObstacles() = 0;
    virtual void SetAutoConfirmUseBloodForObstacles(bool value) = 0;
    virtual bool InventoryContainsItems(const std::vector<::Gameplay::Items::InventoryItemPair>& items) = 0;
    virtual void InventoryRemoveItems(const std::vector<::Gameplay::Items::InventoryItemPair>& items) = 0;
    // "SkillRequiredPopupView" for the skill; onConfirm gets the player's answer (exactly once).
    virtual void ShowSkillRequiredPopup(const GameShared::Config::SkillId& skillId, bool hasSkill,
                                        std::function<void(bool)> onConfirm) = 0;
    // "ActionActivationConfirmPopupView" with the texts and the price; exactly one of the callbacks runs
    // (onConfirm with the popup's remember toggle).
    virtual void ShowConfirmPopup(const std::string& title, const std::string& body,
                                  const std::string& remember, const std::string& confirm,
                                  const std::vector<::Gameplay::Items::InventoryItemPair>& price,
                                  std::function<void()> onClose, std::function<void(bool)> onConfirm) = 0;
    // "GenericDialog" with the no-currency texts, the Blood header icon, both buttons, onYes on yes.
    virtual void ShowNoCurrencyDialog(std::function<void()> onYes) = 0;
    // "InAppShopPopupView" on the hot offers with the button and window ids.
    virtual void ShowStore(const std::string& buttonId, const std::string& windowId) = 0;

    // ---- actors and the server
    virtual void SetActorState(ActorSystem::IActor& actor, States::StateNames state) = 0;
    // The player actor's position; the zero point without one on the scene.
    virtual GameShared::Config::SharedVector3 PlayerPosition() = 0;
    virtual Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                             GameShared::Config::SharedVector3 position) = 0;
    virtual Tasks::Task<void> SendInteractionCommandAsync(LocationInteractionCommand command,
                                                          std::string locationId, std::string actorId) = 0;
    virtual Tasks::Task<void> UseSkillOnLocationAsync(std::string locationId,
                                                      GameShared::Config::SkillId skillId,
                                                      std::string actorId) = 0;
    // GameFlow::ReplayLocationAsync(clearProgress, useCheckpoint), started and not awaited.
    virtual void ReplayLocation(bool clearProgress, bool useCheckpoint) = 0;

    // ---- the player's movement
    // LocationManager::SetPlayerControllerEnable.
    virtual void SetPlayerControllerEnable(Engine::Transform* player, bool value) = 0;
};

}  // namespace Core::Gameplay::GameplaySystem::Actions
