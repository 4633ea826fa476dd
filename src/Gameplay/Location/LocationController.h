#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Gameplay/Location/ILocationControllerEnvironment.h"
#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Core::Effects {
class IEffectsController;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Saving::Data {
class LocationSaveData;
}
namespace GrainInterfaces {
class IQuestAction;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}

namespace Gameplay::Location {

class LocationManager;
class ILocationNetwork;

// A quest whose state changed, as the location applies it.
struct LocationQuestUpdate {
    std::string id;
    std::string locationId;
    bool completed = false;
    bool rewardTaken = false;
    std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>> completeActions;
};

// The scene component of a loaded location: while the player walks it, drives the gameplay services every
// frame (only in the screen flow's main loop, with no screen blocking input and a live player), saves the
// run's state after completed interaction points, applies the actions of completed quests, sends the
// player's position to the server after a move of more than SendPositionMinThreshold, and once a second
// checks the quest popups, the location's completion and its expiry. Main thread.
class LocationController final : public Engine::Component {
public:
    static constexpr float LocationActivityPeriodFast = 1.0f;
    static constexpr float LocationActivityPeriodSlow = 5.0f;
    static constexpr float SendPositionMinThreshold = 1.0f;
    // The wait that gathers a burst of completed points into one save, unscaled seconds.
    static constexpr double SaveDelaySeconds = 0.01;

    ~LocationController() override;

    // The location's effects (fog), restored from and saved with the run; set in the scene, may be empty.
    Core::Effects::IEffectsController* m_effectsController = nullptr;
    // Holds the location's own effects and points m_effectsController at them.
    void SetEffectsController(std::shared_ptr<Core::Effects::IEffectsController> effects) {
        _ownEffects = std::move(effects);
        m_effectsController = _ownEffects.get();
    }

    // What the location drives; all must outlive its run (Initialize to Deinitialize).
    struct Dependencies {
        LocationManager* locationManager = nullptr;
        ILocationNetwork* network = nullptr;
        Player::PlayerInfo* playerInfo = nullptr;
        Core::Gameplay::ActorSystem::IActorManager* actorManager = nullptr;
        Core::Gameplay::GameplaySystem::IGameplayManager* gameplayManager = nullptr;
        std::shared_ptr<ILocationControllerEnvironment> environment;
        // The quests whose updates the location applies; none: it follows no quest.
        Progression::Quest::IQuestService* questService = nullptr;
    };

    // Nothing when initialized already. Takes the services, the run's save record (GetOrCreateSaveData),
    // arms the 1 s timer, restores the effects and subscribes to the completed points and the quest updates.
    void Initialize(Dependencies services);
    // Nothing when not initialized. Raises the location's before-destroyed event and unsubscribes.
    void Deinitialize();
    bool IsInitialized() const { return _isInitialized; }

    // Restores the effects from the save record (nothing without either); also used by scenes that only
    // restore a location's effects.
    void InitializeEffects();

    // One frame of the location; Update calls it with the frame's scaled time.
    void Tick(float deltaTime);

    // Sends the player's position when it moved more than the threshold since the last send (always the
    // first time). The position is stored before the call, so a refused send is not repeated for it: the
    // refusal is logged ("LocationController SetLocationPlayerPosition refused: {message}") and the next
    // move sends again. Never fails (it is started without awaiting); a cancellation still ends it.
    Tasks::Task<void> TrySendPosition();

    // A completed interaction point: saves once after SaveDelaySeconds, however many come in that time.
    void UpdateProgress();
    // A changed quest: a completed one of this location whose reward is not taken runs its complete
    // actions and asks for the completion checks at the next 1 s tick. std::out_of_range "Unknown quest
    // action {0}" for an action of another kind (the actions before it have run).
    void OnQuestUpdated(const LocationQuestUpdate& quest);

    // Saving waits while the player is dead or an actor is in an interaction.
    bool IsSaveBlocked() const;

    Saving::Data::LocationSaveData* SaveData() const { return _saveData.get(); }
    void SetSaveData(std::shared_ptr<Saving::Data::LocationSaveData> saveData) {
        _saveData = std::move(saveData);
    }
    std::optional<Engine::Vector3> LastSentPosition() const { return _lastSentPosition; }
    float ActivityTimerFast() const { return _activityTimerFast; }
    float ActivityTimerSlow() const { return _activityTimerSlow; }
    bool HaveToCheckQuestsComplete() const { return _haveToCheckQuestsComplete; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Core::Effects::IEffectsController> _ownEffects;
    std::shared_ptr<Saving::Data::LocationSaveData> GetOrCreateSaveData();
    // The player's position when a send is due, see TrySendPosition.
    std::optional<Engine::Vector3> PositionToSend() const;
    void ExecuteQuestAction(const GrainInterfaces::IQuestAction* action);
    Tasks::Task<void> SaveAfterDelay(std::uint64_t generation);
    void DoDataSaving();

    Dependencies _services;
    std::shared_ptr<Saving::Data::LocationSaveData> _saveData;
    float _activityTimerFast = 0.0f;
    float _activityTimerSlow = 0.0f;
    std::optional<Engine::Vector3> _lastSentPosition;
    bool _haveToCheckQuestsComplete = true;
    bool _isInitialized = false;
    std::uint64_t _saveGeneration = 0;
    Engine::Subscription _triggerCompleted;
    Engine::Subscription _questUpdated;
};

}  // namespace Gameplay::Location
