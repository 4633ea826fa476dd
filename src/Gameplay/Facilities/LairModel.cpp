/*
 * Derives the lair's progress from the bottom up: a facility reads its level from the player's
 * state, a zone takes the lowest of its facilities and a location the lowest of its zones. Levels,
 * progress and availability are worked out on each call, while the maximum levels are fixed at
 * construction or in SetFacilities and SetZones. Those two must therefore run in that order, after
 * the facilities exist. A level change travels from the player's state to the facility, which
 * updates its level entries and then tells its own listeners.
 */
#include "Gameplay/Facilities/LairModel.h"

#include <algorithm>
#include <limits>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Network/GameShared/Config/DestroyableActorUtils.h"

namespace Gameplay::Facilities {

using GameShared::Static::Lair::LairFacilityLevelStatic;
using GameShared::Static::Lair::LairFacilityStatic;
using GameShared::Static::Lair::LairZoneStatic;

namespace {

template <class T, class Level>
std::int32_t LowestLevel(const std::vector<T*>& items, Level level) {
    // Without this, an empty list would return the largest int32 as its level.
    if (items.empty()) return 0;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const T* item : items) lowest = std::min(lowest, level(*item));
    return lowest;
}

std::int32_t NextLevel(std::int32_t level, std::int32_t levelMax) {
    // Stops at the maximum: with a maximum of 5, level 4 gives 5, and both 5 and 7 give 5.
    return level < levelMax ? level + 1 : levelMax;
}

}  // namespace

// --- LairFacilityLevel ---

LairFacilityLevel::LairFacilityLevel(LairFacility& facility, const LairFacilityLevelStatic& config,
                                     const Configs::LairFacilityLevelVisualConfig* visualConfig,
                                     std::int32_t clientLevelMax)
    : _facility(&facility),
      _config(&config),
      _visualConfig(visualConfig),
      _price(Items::ItemPairArrayExtensions::ToInventoryItemPairs(config.Price.Items)),
      _isVisible(config.Level <= clientLevelMax) {}

void LairFacilityLevel::SetState(std::int32_t currentLevel) {
    const std::int32_t number = Id();
    // With currentLevel 2, entry 1 becomes Previous, entry 2 Current and entry 3 Next.
    _state = number < currentLevel    ? LevelState::Previous
             : number == currentLevel ? LevelState::Current
                                      : LevelState::Next;
}

bool LairFacilityLevel::GetIsAvailable() const {
    const LairZone& zone = _facility->Zone();
    // The comparison uses the zone's lowest level, not this facility's own. With two facilities at
    // 1 and 2 the zone is at 1, so level 3 of the second stays unavailable until the first reaches
    // 2.
    return zone.IsAvailable() && _isVisible && Id() == zone.Level() + 1;
}

// --- LairFacility ---

LairFacility::LairFacility(std::shared_ptr<const LairFacilityStatic> config, LairZone& zone,
                           std::shared_ptr<Player::PlayerInfo::LairFacilityState> state,
                           const Configs::LairFacilityVisualConfig* visualConfig, std::int32_t clientLevelMax)
    : _config(std::move(config)), _zone(&zone), _state(std::move(state)), _visualConfig(visualConfig) {
    // The callback holds this, which ties the subscription to this object's address; the deleted
    // copy operations keep that address the only one.
    _levelSubscription = _state->Level.OnValueChangedOldNew.Subscribe(
        [this](const std::int32_t& previous, const std::int32_t& current) {
            HandleLevelChanged(previous, current);
        });
    std::int32_t highest = 0;
    for (const LairFacilityLevelStatic& level : _config->Levels) highest = std::max(highest, level.Level);
    // With static levels up to 5 and a client limit of 3 the maximum is 3. Entries 4 and 5 are
    // still created below, but are not visible.
    _levelMax = std::min(clientLevelMax, highest);
    _levels.reserve(_config->Levels.size());
    for (const LairFacilityLevelStatic& level : _config->Levels) {
        const Configs::LairFacilityLevelVisualConfig* levelVisual =
            _visualConfig ? _visualConfig->GetLevel(level.Level) : nullptr;
        // The entry keeps a pointer to this static level, which stays valid because _config shares
        // ownership of the record.
        _levels.push_back(std::make_unique<LairFacilityLevel>(*this, level, levelVisual, clientLevelMax));
    }
    // The subscription reports changes only, so the states for the starting level are set here.
    RefreshLevels();
}

std::int32_t LairFacility::Level() const {
    return _state->Level.Value();
}

bool LairFacility::GetIsAvailable() const {
    return _zone->IsAvailable();
}

void LairFacility::SetLevel(std::int32_t level) {
    // The level is written as given; LevelMax is not applied here.
    _state->Level.SetValue(level);
}

void LairFacility::RefreshLevels() {
    const std::int32_t level = Level();
    for (const auto& entry : _levels) entry->SetState(level);
}

void LairFacility::HandleLevelChanged(std::int32_t previous, std::int32_t current) {
    // Must come before the event, so that listeners reading the level entries see states that
    // match the new level.
    RefreshLevels();
    OnLevelChanged.Invoke(previous, current);
}

void LairFacility::Dispose() {
    // Level() still reads the player's state afterwards, but the entries' states no longer follow
    // it and OnLevelChanged is no longer raised by changes.
    _levelSubscription.Unsubscribe();
}

// --- LairZone ---

LairZone::LairZone(std::shared_ptr<const LairZoneStatic> config,
                   const Configs::LairZoneVisualConfig* visualConfig, LairLocation& location,
                   std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager)
    : _config(std::move(config)),
      _visualConfig(visualConfig),
      _location(&location),
      _actorManager(std::move(actorManager)) {
    _destroyableActorBlockers.reserve(_config->DestroyableActorBlockers.size());
    for (const std::string& entry : _config->DestroyableActorBlockers)
        _destroyableActorBlockers.push_back(
            GameShared::Config::DestroyableActorUtils::DeconstructDestroyableActorId(entry).second);
}

std::int32_t LairZone::GetLevel() const {
    return LowestLevel(_facilities, [](const LairFacility& facility) { return facility.Level(); });
}

std::int32_t LairZone::GetLevelNext() const {
    return NextLevel(GetLevel(), _levelMax);
}

float LairZone::GetLevelProgress() const {
    if (_facilities.empty()) return 0.0f;
    const std::int32_t next = GetLevelNext();
    // Facilities at 1, 2 and 2 with a maximum of 3 put the zone at level 1 and the next at 2, so
    // two of three have reached it: about 0.67. Once all are at the maximum, next equals the level
    // and the result is 1.
    const auto reached =
        std::count_if(_facilities.begin(), _facilities.end(),
                      [next](const LairFacility* facility) { return facility->Level() >= next; });
    return static_cast<float>(reached) / static_cast<float>(_facilities.size());
}

bool LairZone::GetIsAvailable() const {
    using Core::Gameplay::States::StateNames;
    if (_destroyableActorBlockers.empty()) return true;
    // Without an actor manager (no location loaded) the blockers cannot have been removed.
    if (!_actorManager) return false;
    for (const std::string& blocker : _destroyableActorBlockers) {
        Core::Gameplay::ActorSystem::IActor* actor = _actorManager->Get(blocker);
        // An actor that cannot be found counts as still blocking, not as destroyed, and so does
        // one without a current state below.
        if (!actor) return false;
        const Core::Gameplay::States::IState* state = actor->States().Current();
        if (!state || (state->Id() != StateNames::Hidden && state->Id() != StateNames::Dead)) return false;
    }
    return true;
}

// Keeps plain pointers, so the facilities must outlive their use here. The maximum restarts from
// 0, so a second call does not carry over the old one.
void LairZone::SetFacilities(std::vector<LairFacility*> facilities) {
    _facilities = std::move(facilities);
    _levelMax = 0;
    for (const LairFacility* facility : _facilities) _levelMax = std::max(_levelMax, facility->LevelMax());
}

// --- LairLocation ---

std::int32_t LairLocation::GetLevel() const {
    return LowestLevel(_zones, [](const LairZone& zone) { return zone.Level(); });
}

std::int32_t LairLocation::GetLevelNext() const {
    return NextLevel(GetLevel(), _levelMax);
}

float LairLocation::GetLevelProgress() const {
    if (_zones.empty()) return 0.0f;
    const std::int32_t level = GetLevel();
    const std::int32_t next = GetLevelNext();
    float sum = 0.0f;
    for (const LairZone* zone : _zones) {
        const std::int32_t zoneLevel = zone->Level();
        // This test has to come first: at the maximum, next is not above level, and each zone then
        // counts as 1. Below it, take zones at 1 with progress 0.5, at 1 with progress 0 and at 2:
        // next is 2 and the result is (0.5 + 0 + 1) / 3 = 0.5.
        if (zoneLevel >= next)
            sum += 1.0f;
        else if (zoneLevel == level)
            sum += zone->LevelProgress();
    }
    return sum / static_cast<float>(_zones.size());
}

void LairLocation::SetZones(std::vector<LairZone*> zones) {
    _zones = std::move(zones);
    _levelMax = 0;
    // Copies each zone's maximum as it is now; calling SetFacilities on a zone later does not
    // update the location.
    for (const LairZone* zone : _zones) _levelMax = std::max(_levelMax, zone->LevelMax());
}

// --- LairLevel ---

void LairLevel::SetState(std::int32_t currentLevel, float currentLevelProgress) {
    if (Number <= currentLevel) {
        State = Number == currentLevel ? LevelState::Current : LevelState::Previous;
        Progress = 1.0f;
    } else {
        State = LevelState::Next;
        // With currentLevel 2 and progress 0.4, steps 1 and 2 are full, step 3 shows 0.4 and step
        // 4 is empty.
        Progress = Number == currentLevel + 1 ? currentLevelProgress : 0.0f;
    }
}

}  // namespace Gameplay::Facilities
