/*
 * Passes each call straight to the shared player model and keeps no progress of its own. The one
 * thing added is a translated event: construction subscribes to the model's completed locations,
 * and each change there is raised again as the list of ids it added. An id passed to
 * AddCompleteLocation therefore reaches listeners by way of the player model's collection, not
 * directly from this class.
 */
#include "Gameplay/Player/PlayerProgressModel.h"

#include <stdexcept>

#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::Player {

PlayerProgressModel::PlayerProgressModel(std::shared_ptr<PlayerInfo> playerInfo)
    : _playerInfo(std::move(playerInfo)) {
    // Checked before the subscription below, which dereferences the model.
    if (!_playerInfo) throw std::invalid_argument("PlayerProgressModel needs the player model");
    _collectionChanged = _playerInfo->CompleteLocations.OnCollectionChanged.Subscribe(
        [this](CollectionChangeAction action, std::size_t index) {
            // Starts empty for each change, so after a removal or a clear the event still fires,
            // with an empty list. Listeners must accept that.
            std::vector<std::string> added;
            const auto& locations = _playerInfo->CompleteLocations;
            // A replacement adds its new id; removals and a clear add nothing.
            if ((action == CollectionChangeAction::Add || action == CollectionChangeAction::Replace) &&
                index < locations.size())
                added.push_back(locations[index]);
            _completeLocationsChanged.Invoke(added);
        });
}

PlayerProgressModel::~PlayerProgressModel() = default;

PlayerProgressModel::Observable<std::int32_t>& PlayerProgressModel::LevelObservable() {
    return _playerInfo->LevelObservable;
}

PlayerProgressModel::Observable<std::int32_t>& PlayerProgressModel::CustomizationStepObservable() {
    return _playerInfo->CustomizationStepObservable;
}

PlayerProgressModel::Observable<std::string>& PlayerProgressModel::CurrentLocationObservable() {
    return _playerInfo->CurrentLocationObservable;
}

PlayerProgressModel::Observable<std::string>& PlayerProgressModel::LastLocationCompletedObservable() {
    return _playerInfo->LastLocationCompletedObservable;
}

bool PlayerProgressModel::CharacterCreated() const {
    return _playerInfo->CharacterCreated();
}

bool PlayerProgressModel::CompleteLocationsContains(const std::string& locationId) const {
    return _playerInfo->CompleteLocations.Contains(locationId);
}

void PlayerProgressModel::AddCompleteLocation(const std::string& locationId) {
    _playerInfo->CompleteLocations.Add(locationId);
}

Engine::Event<const GameShared::User::Data::PlayerProgressDto&>&
PlayerProgressModel::OnPlayerProgressDtoInitialized() {
    return _playerInfo->OnPlayerProgressDtoInitialized;
}

void PlayerProgressModel::Dispose() {
    // The handler captures this, so it must not stay subscribed longer than the object lives. The
    // forwarding methods keep working afterwards because the player model is still held.
    _collectionChanged.Unsubscribe();
}

}  // namespace Gameplay::Player
