#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Config/LocationConfig.h"
#include "Network/GameShared/Static/Location/LocationActors.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GrainInterfaces/QuestChangedType.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Location {

class QuestStatic;

class LocationStatic : public StaticObject<std::string> {
public:
    // Throws std::out_of_range for an actor type outside the five kinds and NullReferenceException
    // when the record has no actor list.
    LocationStatic(const ::GameShared::Config::LocationConfig& config, const Statics& statics);

    // Sorts the record's actors into the five lists, keeping record order within each kind.
    void LoadActors(const ::GameShared::Config::LocationConfig& config, const Statics& statics);

    // Once every record exists: collects what the conditions of quests (this location's, in registry
    // order) listen to.
    void AfterInitialize(const std::vector<const QuestStatic*>& quests);

    bool HasActor(std::string_view actorId) const;

    GrainInterfaces::QuestChangedType QuestChangedListen() const { return _questChangedListen; }
    void SetQuestChangedListen(GrainInterfaces::QuestChangedType value) { _questChangedListen = value; }
    const std::vector<std::string>& GlobalVariablesListen() const { return _globalVariablesListen; }
    void SetGlobalVariablesListen(std::vector<std::string> value) {
        _globalVariablesListen = std::move(value);
    }

    std::vector<VictimOnMap> Victims;
    std::vector<EnemyOnMap> Enemies;
    std::vector<LocationItemOnMap> LocationItems;
    std::vector<InteractiveObjectOnMap> InteractiveObjects;
    std::vector<ActionPointOnMap> ActionPoints;
    Wire::TimeSpan TimeForScenario{};
    bool DestroyOnComplete{};
    std::uint32_t Version{};
    std::uint32_t GloryFragments{};

private:
    GrainInterfaces::QuestChangedType _questChangedListen = GrainInterfaces::QuestChangedType::None;
    std::vector<std::string> _globalVariablesListen;
};

}  // namespace GameShared::Static::Location
