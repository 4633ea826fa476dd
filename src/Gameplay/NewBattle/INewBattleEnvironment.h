#pragma once

// What the battle manager and its battle instances reach of the rest of the game: the screens, the
// location, the server, analytics and the scene. The game's form is AppNewBattleEnvironment, made by the
// gameplay services initializer; tests record the calls. Main thread only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Media/MusicMessages.h"
#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace Engine {
class Transform;
}
namespace GameShared::Static::Core {
struct PveChatConfig;
}
namespace Gameplay::Battle {
class IBattleCharacterStats;
namespace Chat {
class IBattleChatManager;
}
namespace UI {
class IBattleUIProvider;
}
}  // namespace Gameplay::Battle
namespace Gameplay::Battle::Skills {
class ISkillData;
}
namespace Gameplay::Equipment {
class EquipmentData;
}
namespace Gameplay::Items {
class InventoryItemPair;
}
namespace Gameplay::Location {
class ILocationBattleEvents;
}

namespace Gameplay::NewBattle {

namespace View {
class BattleView;
}
namespace Core {
class BattleResult;
class IBattleProcessor;
struct TurnResult;
namespace Strategies {
class BattleStrategyData;
}
}  // namespace Core

// Where a location actor stands: its scene object's name, world position and yaw (degrees).
struct BattleActorPose {
    std::string Name;
    GameShared::Config::SharedVector3 Position;
    float Yaw = 0.0f;
};

// The scenario running on the current location.
struct BattleLocationScenario {
    std::string ScenarioId;
    std::chrono::system_clock::time_point CreatedAt;
};

// What a battle instance drives of its view: the scene object "BattleView" with its battle view.
class BattleFinishedMessage;
class INewBattleManager;

class IBattleInstanceView {
public:
    virtual ~IBattleInstanceView() = default;
    Engine::Event<const Core::BattleResult&> OnLastTurnPlayed;
    Engine::Event<const Core::BattleResult&> OnBattleFinished;
    Engine::Event<const Core::TurnResult&> OnViewFinishedTurn;

    virtual void Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                            std::shared_ptr<Core::IBattleProcessor> processor,
                            std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                            std::shared_ptr<Battle::Chat::IBattleChatManager> battleChatManager,
                            bool markNearActors) = 0;
    // The round number on the battle HUD.
    virtual void UpdateRoundIndex(std::uint32_t roundIndex) = 0;
    // The view component itself; nullptr for a view that has none. Its scene object goes with the battle
    // manager's DestroyCurrentBattleView.
    virtual View::BattleView* BattleView() const = 0;
};

class INewBattleEnvironment {
public:
    virtual ~INewBattleEnvironment() = default;

    // ---- screens ----
    // The versus popup "BattleStartPopupView" over both sides; completes when it is shown.
    virtual Tasks::Task<void> ShowBattleStartPopup(
        const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& alliesStats,
        const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& enemiesStats) = 0;
    virtual void HideBattleStartPopup() = 0;
    // The strategy popup "SelectStrategyPopupView" of the PvE decks: the index the player picks, none when
    // the popup closed without a choice.
    virtual Tasks::Task<std::optional<std::uint32_t>> SelectPveStrategy() = 0;
    // The battle's result popup, opened without waiting for it.
    virtual void ShowPopupWin(Battle::UI::IBattleUIProvider& battleUIProvider,
                              const std::vector<Items::InventoryItemPair>& rewards) = 0;
    virtual void ShowPopupLose(Battle::UI::IBattleUIProvider& battleUIProvider) = 0;
    // In place of the win splash when the server refused the kill: the location's screens back and the
    // error popup "popup/location_battle_error".
    virtual void ShowOutcomeRefused() = 0;
    // Hides every screen of the categories closed when a battle starts, respectively ends.
    virtual void HideScreensOnBattleStart() = 0;
    virtual void HideScreensOnBattleEnd() = 0;

    // ---- location ----
    virtual std::string CurrentLocationId() const = 0;
    // The id of the current location's configuration (the scripted battle chat is chosen by it).
    virtual std::string CurrentLocationConfigId() const = 0;
    virtual std::optional<BattleLocationScenario> CurrentLocationScenario() const = 0;
    // nullptr without a location.
    virtual Location::ILocationBattleEvents* LocationEvents() = 0;
    // The player's actor and the actor of that id on the location; none when missing.
    virtual std::optional<BattleActorPose> PlayerActorPose() const = 0;
    virtual std::optional<BattleActorPose> ActorPose(const std::string& actorId) const = 0;
    // The location's screens switch to the battle HUD (making the location's screen flow first when
    // there is none).
    virtual void SwitchLocationUiToBattle() = 0;
    // Shows or hides the player's location character; nothing without one.
    virtual void SetLocationCharacterActive(bool active) = 0;
    virtual void PlayMusicOnCurrentLocation() = 0;
    // The battle node of the named battle position of the location.
    virtual Engine::Transform* BattlePositionTransform(const std::string& positionName) = 0;

    // ---- scene ----
    virtual void ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                            const std::vector<std::uint32_t>& removeLayers) = 0;
    virtual void EnableGameplayCamera() = 0;
    // The scene object "BattleView" with its battle view; nullptr when the asset cannot be made.
    virtual std::unique_ptr<IBattleInstanceView> CreateBattleView() = 0;
    // Deinitialises the view and destroys its scene object.
    virtual void DestroyBattleView(View::BattleView& battleView) = 0;
    // The battle music of that character visual id.
    virtual ::Core::Media::MusicId BattleMusicId(const std::string& visualId) const = 0;
    virtual void PlayMusic(::Core::Media::MusicId musicId) = 0;

    // The UI providers of a location battle and of a dungeon battle (HUD, damage numbers, result popups).
    // A provider hands the battle back to the manager (FinishBattleView) once its result screen is shown.
    virtual std::shared_ptr<Battle::UI::IBattleUIProvider> CreateOfflineBattleUIProvider(
        INewBattleManager& manager) = 0;
    virtual std::shared_ptr<Battle::UI::IBattleUIProvider> CreateDungeonBattleUIProvider(
        INewBattleManager& manager) = 0;

    // Whether a worn piece's equipment category is unlocked.
    virtual bool IsAvailableEquipment(const Equipment::EquipmentData& equipment) const = 0;

    // ---- the rest of the game ----
    // On the message bus.
    virtual void PublishBattleFinished(const BattleFinishedMessage& message) = 0;
    virtual void FireAnalyticEvent(Services::Analytics::AnalyticEventId eventId,
                                   const Services::Analytics::AnalyticParameters& parameters) = 0;
    // nullptr without the client configuration.
    virtual std::shared_ptr<const GameShared::Static::Core::PveChatConfig> PveChatConfig() const = 0;
    virtual Tasks::Task<void> FailLocationBattleAsync(std::string locationId, std::string enemyId,
                                                      std::uint32_t healthLeft,
                                                      std::uint32_t aidKitsUsed) = 0;
    virtual Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                             GameShared::Config::SharedVector3 position) = 0;
    virtual Tasks::Task<void> KillLocationEnemyAsync(std::string locationId, std::string enemyId,
                                                     std::uint32_t healthLeft, std::uint32_t aidKitsUsed) = 0;
    // Fetches the location's progress from the server again (after a refused outcome).
    virtual Tasks::Task<void> RefreshLocationProgressAsync(std::string locationId) = 0;
};

}  // namespace Gameplay::NewBattle
