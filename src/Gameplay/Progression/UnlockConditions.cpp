/*
 * Decides whether something is unlocked from the player's level and a quest, where completing a
 * configured location can stand in for the quest. The sources are looked up on the first query or
 * subscription, not at construction, and are shared by both. Listeners on them are attached when
 * the handler is first read, and they reach that handler through Raise. Dispose ends all this for
 * good.
 */
#include "Gameplay/Progression/UnlockConditions.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Progression/Quest/IQuestService.h"

namespace Gameplay::Progression {

UnlockConditions::UnlockConditions(Config config) : _config(std::move(config)) {}

UnlockConditions::~UnlockConditions() {
    // The listeners capture this object as a raw pointer, so they must not outlive it.
    Unsubscribe();
}

UnlockConditions::Handler UnlockConditions::OnStateChanged() {
    Subscribe();
    return _onStateChangedInternal;
}

void UnlockConditions::SetOnStateChanged(Handler handler) {
    _onStateChangedInternal = std::move(handler);
}

bool UnlockConditions::IsAvailable() {
    return !IsLockedByLevel() && !IsLockedByQuest();
}

bool UnlockConditions::IsLockedByLevel() {
    Initialize();
    RequireSources();
    // Reaching the level is enough: with a configured level of 5, level 4 is locked and level 5 is
    // not.
    return _playerInfo->LevelObservable().Value() < _config.Level;
}

bool UnlockConditions::IsLockedByQuest() {
    Initialize();
    RequireSources();
    // A completed location lifts the quest lock whatever the quest's state. Below, a quest that
    // was not found does not lock either.
    if (!_config.LocationID.empty() && _locationManager->IsCompleteLocation(_config.LocationID)) return false;
    return _quest != nullptr && !_quest->Completed();
}

void UnlockConditions::Dispose() {
    // Set first, so that Initialize cannot fetch the sources again; later queries then throw in
    // RequireSources instead of using the pointers cleared here.
    _isDisposed = true;
    Unsubscribe();
    _playerInfo.reset();
    _locationManager.reset();
    _quest.reset();
}

void UnlockConditions::Initialize() {
    if (_isInitialized || _isDisposed) return;
    // Filled only when every lookup succeeded: a query made before the session's services exist fails
    // and a later one tries again.
    auto playerInfo = ::Gameplay::GameplayFlow::GetGameplayService<IPlayerProgressModel>();
    auto locationManager = ::Gameplay::GameplayFlow::GetGameplayService<Location::ILocationManager>();
    auto quest =
        ::Gameplay::GameplayFlow::GetGameplayService<Quest::IQuestService>()->GetQuest(_config.QuestID);
    _playerInfo = std::move(playerInfo);
    _locationManager = std::move(locationManager);
    _quest = std::move(quest);
    _isInitialized = true;
}

void UnlockConditions::Subscribe() {
    if (_isSubscribed || _isDisposed) return;
    // Runs before the flag is set: if a lookup throws, the object still counts as unsubscribed and
    // the next call tries again.
    Initialize();
    _isSubscribed = true;
    // A level above the configured one cannot change the lock.
    _levelChanged =
        _playerInfo->LevelObservable().OnValueChanged.Subscribe([this](const std::int32_t& level) {
            if (level <= _config.Level) Raise();
        });
    _completeLocationsChanged =
        _playerInfo->OnCompleteLocationsChanged().Subscribe([this](const std::vector<std::string>& added) {
            if (!_config.LocationID.empty() &&
                std::find(added.begin(), added.end(), _config.LocationID) != added.end())
                Raise();
        });
    if (_quest) {
        _questUpdated = _quest->OnQuestUpdated.Subscribe([this](Quest::ILocationQuest& quest) {
            if (&quest == _quest.get()) Raise();
        });
    }
}

void UnlockConditions::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _levelChanged.Unsubscribe();
    _completeLocationsChanged.Unsubscribe();
    _questUpdated.Unsubscribe();
}

void UnlockConditions::Raise() const {
    // A copy: a listener may replace the handler while it runs.
    const Handler handler = _onStateChangedInternal;
    if (handler) handler();
}

void UnlockConditions::RequireSources() const {
    if (_isDisposed) throw std::logic_error("UnlockConditions queried after Dispose");
}

}  // namespace Gameplay::Progression
