/*
 * Turns the location's trigger events into activity entries: a handler takes the point's type from
 * the event, ActivityOf maps type and outcome to an activity or to none, and a match is added to
 * the player's activity points. Nothing is counted before Initialize, and Dispose ends the
 * counting. No count is held here.
 */
#include "Gameplay/ActivityPoints/ActivityPointsController.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::ActivityPoints {

namespace {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionType;

// Tests the number, since an enum variable can hold a value that names no enumerator. It relies on
// General being the lowest and Destroyable the highest value.
bool IsKnown(InteractionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= static_cast<std::int32_t>(InteractionType::General) &&
           value <= static_cast<std::int32_t>(InteractionType::Destroyable);
}

// The activity an interaction point of that type counts when it completes (completed true) or fails;
// none for the types that count nothing. An unknown type is logged and counts nothing.
std::optional<ActivityId> ActivityOf(InteractionType type, bool completed) {
    if (!IsKnown(type)) {
        Engine::Debug::LogError(
            Engine::Format("Unknown InteractionType {0}", static_cast<std::int32_t>(type)));
        return std::nullopt;
    }
    // A battle counts either way, a victim only on completion: a failed Victim falls through to
    // nullopt without a log entry.
    if (type == InteractionType::Battle) return completed ? ActivityId::BattleWon : ActivityId::BattleLost;
    if (type == InteractionType::Victim && completed) return ActivityId::VictimKill;
    return std::nullopt;
}

}  // namespace

ActivityPointsController::ActivityPointsController(Dependencies dependencies)
    : _playerInfo(std::move(dependencies.playerInfo)),
      _locationManager(std::move(dependencies.locationManager)) {
    // The checks read the members, because the constructor's argument has been moved from by now.
    if (!_playerInfo) throw std::invalid_argument("ActivityPointsController needs the player model");
    if (!_locationManager) throw std::invalid_argument("ActivityPointsController needs the location manager");
}

ActivityPointsController::~ActivityPointsController() = default;

void ActivityPointsController::Initialize() {
    auto& events = _locationManager->LocationEvents();
    // The handlers hold a bare this, so neither subscription may outlive the controller.
    _triggerCompleted = events.OnTriggerCompleted.Subscribe(
        [this](const InteractEventArgs& args) { OnTriggerCompleted(args); });
    _triggerFailed =
        events.OnTriggerFailed.Subscribe([this](const InteractEventArgs& args) { OnTriggerFailed(args); });
}

void ActivityPointsController::Dispose() {
    _triggerCompleted.Unsubscribe();
    _triggerFailed.Unsubscribe();
}

void ActivityPointsController::OnTriggerCompleted(const InteractEventArgs& args) {
    // Without an interactable there is no type to map, so the event counts nothing.
    if (!args.Interactable) return;
    // Adds 1 under the location current at this moment; a point that completes twice counts twice.
    if (auto activity = ActivityOf(args.Interactable->Type(), true))
        _playerInfo->ActivityPoints().AddEntry(*activity, 1, _locationManager->CurrentLocationId());
}

void ActivityPointsController::OnTriggerFailed(const InteractEventArgs& args) {
    if (!args.Interactable) return;
    if (auto activity = ActivityOf(args.Interactable->Type(), false))
        _playerInfo->ActivityPoints().AddEntry(*activity, 1, _locationManager->CurrentLocationId());
}

}  // namespace Gameplay::ActivityPoints
