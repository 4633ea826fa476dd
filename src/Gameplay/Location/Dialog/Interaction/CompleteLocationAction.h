#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Ref.h"

namespace Gameplay::Location::LocationData {
class LocationScenario;
}

namespace Gameplay::Location::Dialog {

// What the location-complete action reaches: the location manager's current location, its complete or
// incomplete popup and its finish, and the gameplay flow's trip to the lobby. AppCompleteLocationEnvironment
// is the running app's. Main thread.
class ICompleteLocationEnvironment {
public:
    using Action = std::function<void()>;
    virtual ~ICompleteLocationEnvironment() = default;
    virtual std::string CurrentLocationId() = 0;
    virtual bool IsCompleteLocation(const std::string& locationId) = 0;
    virtual std::shared_ptr<LocationData::LocationScenario> CurrentLocationScenario() = 0;
    // Completes once the player answered the popup it opened (at once when none could open).
    virtual Tasks::Task<void> ShowLocationCompletePopup(Action onClickCompleted, Action onClickClose,
                                                        Action onCompletedShow, Action onIncompletedShow) = 0;
    // The location manager's finish, started and not awaited (the cheat flag off).
    virtual void StartFinishLocation(std::string locationId,
                                     std::shared_ptr<LocationData::LocationScenario> scenario,
                                     std::optional<std::string> actorId, bool isBackgroundAction) = 0;
    // The trip to the lobby, started and not awaited.
    virtual void StartMoveToLobby() = 0;
};

// Offers the location-complete screen. Accepted, it finishes the location (a scenario location was already
// finished when the screen showed) and, unless _stayOnLocation, takes the player to the lobby; closed, it
// cancels the interactable's interactions and runs its Break. An already complete location does nothing.
class CompleteLocationAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    static constexpr const char* LoadingLocalizationKey = "loading_location";

    // std::invalid_argument without an environment.
    explicit CompleteLocationAction(std::shared_ptr<ICompleteLocationEnvironment> environment);

    Engine::Ref<Core::Gameplay::ActorSystem::Actor> _actor;
    std::string _actorId;  // used when _actor is empty
    bool _stayOnLocation = false;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    // Takes _actor from the children when both are empty; requires _actor without an id, and an id without
    // white space without an actor.
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    std::shared_ptr<ICompleteLocationEnvironment> _environment;
};

}  // namespace Gameplay::Location::Dialog
