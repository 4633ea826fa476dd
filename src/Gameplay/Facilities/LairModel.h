#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}

namespace Gameplay::Facilities {

namespace Configs {
class LairZoneVisualConfig;
class LairFacilityVisualConfig;
class LairFacilityLevelVisualConfig;
}  // namespace Configs

// The lair's client model: location > zone > facility > level. Built once by the facilities manager from
// the static data; levels are the player's (PlayerInfo) and every derived value is computed on demand.
// The manager owns every object; the references between them stay valid until it is disposed.

template <class TId, class TConfig>
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual TId Id() const = 0;
    virtual const TConfig& Config() const = 0;
};

class LairFacility;
class LairZone;

class LairFacilityLevel
    : public IConfigurable<std::int32_t, GameShared::Static::Lair::LairFacilityLevelStatic> {
public:
    enum class LevelState { Previous = 0, Current = 1, Next = 2 };

    // `config` lives in the facility's static record, which the facility keeps.
    LairFacilityLevel(LairFacility& facility, const GameShared::Static::Lair::LairFacilityLevelStatic& config,
                      const Configs::LairFacilityLevelVisualConfig* visualConfig,
                      std::int32_t clientLevelMax);

    std::int32_t Id() const override { return _config->Level; }
    const GameShared::Static::Lair::LairFacilityLevelStatic& Config() const override { return *_config; }
    // nullptr when the configuration has no entry (logged when the level was made).
    const Configs::LairFacilityLevelVisualConfig* VisualConfig() const { return _visualConfig; }
    LairFacility& Facility() const { return *_facility; }

    LevelState State() const { return _state; }
    // Previous below currentLevel, Current at it, Next above.
    void SetState(std::int32_t currentLevel);
    const std::vector<Items::InventoryItemPair>& Price() const { return _price; }
    // The number is at most the client's LairConfig.LevelMax.
    bool IsVisible() const { return _isVisible; }
    // Can be bought now: the zone is available, the level visible and its number the zone level + 1.
    bool IsAvailable() const { return GetIsAvailable(); }
    bool GetIsAvailable() const;

private:
    LairFacility* _facility;
    const GameShared::Static::Lair::LairFacilityLevelStatic* _config;
    const Configs::LairFacilityLevelVisualConfig* _visualConfig;
    LevelState _state = LevelState::Next;
    std::vector<Items::InventoryItemPair> _price;
    bool _isVisible;
};

class LairFacility : public IConfigurable<std::string, GameShared::Static::Lair::LairFacilityStatic>,
                     public ::Core::IDisposable {
public:
    // Listens to the state's level (until Dispose), makes one level per static level and sets their states.
    LairFacility(std::shared_ptr<const GameShared::Static::Lair::LairFacilityStatic> config, LairZone& zone,
                 std::shared_ptr<Player::PlayerInfo::LairFacilityState> state,
                 const Configs::LairFacilityVisualConfig* visualConfig, std::int32_t clientLevelMax);
    LairFacility(const LairFacility&) = delete;
    LairFacility& operator=(const LairFacility&) = delete;

    // (previous level, new level), after the levels' states follow the change.
    Engine::Event<std::int32_t, std::int32_t> OnLevelChanged;

    std::string Id() const override { return _config->StaticId; }
    const GameShared::Static::Lair::LairFacilityStatic& Config() const override { return *_config; }
    const Configs::LairFacilityVisualConfig* VisualConfig() const { return _visualConfig; }
    LairZone& Zone() const { return *_zone; }

    // 0 means not built.
    std::int32_t Level() const;
    // The smaller of the client's LairConfig.LevelMax and the highest static level.
    std::int32_t LevelMax() const { return _levelMax; }
    const std::vector<std::unique_ptr<LairFacilityLevel>>& Levels() const { return _levels; }
    // Its zone is available.
    bool IsAvailable() const { return GetIsAvailable(); }
    bool GetIsAvailable() const;

    // Writes the player's state; the change (when the value differs) refreshes the levels and raises
    // OnLevelChanged.
    void SetLevel(std::int32_t level);
    void RefreshLevels();
    // Stops listening to the state.
    void Dispose() override;

private:
    void HandleLevelChanged(std::int32_t previous, std::int32_t current);

    std::shared_ptr<const GameShared::Static::Lair::LairFacilityStatic> _config;
    LairZone* _zone;
    std::shared_ptr<Player::PlayerInfo::LairFacilityState> _state;
    const Configs::LairFacilityVisualConfig* _visualConfig;
    std::int32_t _levelMax = 0;
    std::vector<std::unique_ptr<LairFacilityLevel>> _levels;
    Engine::Subscription _levelSubscription;
};

class LairLocation;

class LairZone : public IConfigurable<std::string, GameShared::Static::Lair::LairZoneStatic> {
public:
    // The blockers are cut from the static entries ("location:actor" keeps "actor"); a malformed entry
    // throws std::invalid_argument "Invalid destroyableActor: <entry>".
    LairZone(std::shared_ptr<const GameShared::Static::Lair::LairZoneStatic> config,
             const Configs::LairZoneVisualConfig* visualConfig, LairLocation& location,
             std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager);

    std::string Id() const override { return _config->StaticId; }
    const GameShared::Static::Lair::LairZoneStatic& Config() const override { return *_config; }
    const Configs::LairZoneVisualConfig* VisualConfig() const { return _visualConfig; }
    LairLocation& Location() const { return *_location; }
    const std::vector<LairFacility*>& Facilities() const { return _facilities; }
    const std::vector<std::string>& DestroyableActorBlockers() const { return _destroyableActorBlockers; }
    std::int32_t LevelMax() const { return _levelMax; }

    // The lowest level of its facilities (0 without facilities).
    std::int32_t Level() const { return GetLevel(); }
    std::int32_t GetLevel() const;
    // Level + 1 below LevelMax, else LevelMax.
    std::int32_t LevelNext() const { return GetLevelNext(); }
    std::int32_t GetLevelNext() const;
    // The share of its facilities at LevelNext or above (0 without facilities).
    float LevelProgress() const { return GetLevelProgress(); }
    float GetLevelProgress() const;
    std::int32_t GetLevelMax() const { return _levelMax; }
    // Every blocker names an actor that is Hidden or Dead; a zone without blockers is always available.
    bool IsAvailable() const { return GetIsAvailable(); }
    bool GetIsAvailable() const;

    // Sets the facilities and fixes LevelMax as the highest of theirs.
    void SetFacilities(std::vector<LairFacility*> facilities);

private:
    std::shared_ptr<const GameShared::Static::Lair::LairZoneStatic> _config;
    const Configs::LairZoneVisualConfig* _visualConfig;
    LairLocation* _location;
    std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> _actorManager;
    std::vector<std::string> _destroyableActorBlockers;
    std::vector<LairFacility*> _facilities;
    std::int32_t _levelMax = 0;
};

class LairLocation {
public:
    explicit LairLocation(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    const std::vector<LairZone*>& Zones() const { return _zones; }
    std::int32_t LevelMax() const { return _levelMax; }

    // The lowest level of its zones (0 without zones).
    std::int32_t Level() const { return GetLevel(); }
    std::int32_t GetLevel() const;
    std::int32_t LevelNext() const { return GetLevelNext(); }
    std::int32_t GetLevelNext() const;
    // Per zone: 1 at LevelNext or above, the zone's progress at the location's level, else 0; averaged
    // (0 without zones).
    float LevelProgress() const { return GetLevelProgress(); }
    float GetLevelProgress() const;
    std::int32_t GetLevelMax() const { return _levelMax; }

    // Sets the zones and fixes LevelMax as the highest of theirs.
    void SetZones(std::vector<LairZone*> zones);

private:
    std::string _id;
    std::vector<LairZone*> _zones;
    std::int32_t _levelMax = 0;
};

// One step of a level strip on the lair screens.
class LairLevel {
public:
    enum class LevelState { Previous = 0, Current = 1, Next = 2 };

    explicit LairLevel(std::int32_t number) : Number(number) {}

    std::int32_t Number;
    LevelState State = LevelState::Next;
    float Progress = 0.0f;  // 0 to 1

    // At or below currentLevel: Current when equal, else Previous, full bar; above: Next, with
    // currentLevelProgress for the step right after currentLevel and an empty bar for the later ones.
    void SetState(std::int32_t currentLevel, float currentLevelProgress);
};

}  // namespace Gameplay::Facilities
