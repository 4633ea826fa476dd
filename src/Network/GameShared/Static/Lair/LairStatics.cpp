/*
 * Builds lair zones, facilities and traps from their config records and looks up zone and facility
 * levels by number. Facilities and traps refer to their zone by a reference made through Statics,
 * not by holding the zone itself. Levels keep their config order, so lookups compare numbers
 * instead of using them as indexes.
 */
#include <stdexcept>

#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairTrapStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/Statics.h"

namespace GameShared::Static::Lair {

LairZoneStatic::LairZoneStatic(const Config::LairZoneConfig& config) : StaticObject(config.StaticId) {
    if (config.Levels.IsNil())
        throw NullReferenceException("Lair zone " + config.StaticId + " has no level list");
    if (config.Levels.empty()) throw std::out_of_range("Lair zone " + config.StaticId + " has no levels");
    // Valid only after the two checks above, since front() on an empty list has no element to
    // refer to.
    const auto& first = config.Levels.front();
    DestroyableActorBlockers.assign(first.DestroyableActors.begin(), first.DestroyableActors.end());
    Levels.reserve(config.Levels.size());
    for (const auto& level : config.Levels) {
        Levels.push_back({level.Level, level.Reward, level.DefenceChance});
        // MaxLevel starts at 0, so levels 2, 5 and 3 give 5, while a zone with only negative
        // levels keeps 0.
        if (level.Level > MaxLevel) MaxLevel = level.Level;
    }
    Location = first.Location;
}

// The pointer refers into Levels, so it is valid only while the zone lives and that vector is
// unchanged.
const LairZoneLevelStatic* LairZoneStatic::GetLevel(std::int32_t level) const {
    for (const auto& l : Levels)
        if (l.Level == level) return &l;
    return nullptr;
}

LairFacilityStatic::LairFacilityStatic(const Config::LairFacilityConfig& config, const Statics& statics)
    : StaticObject(config.StaticId), LairZone(statics.CreateRef<LairZoneStatic>(config.ZoneId)) {
    // Unlike a zone, a facility may have an empty level list; TryGetLevel then returns false for
    // every number.
    if (config.Levels.IsNil())
        throw NullReferenceException("Lair facility " + config.StaticId + " has no level list");
    Levels.reserve(config.Levels.size());
    for (const auto& level : config.Levels)
        Levels.push_back({level.Level, level.Price, level.DestroyChance, level.FixPrice});
}

bool LairFacilityStatic::TryGetLevel(std::int32_t level, const LairFacilityLevelStatic*& result) const {
    for (const auto& l : Levels)
        if (l.Level == level) {
            result = &l;
            return true;
        }
    // Clearing the result on failure keeps a pointer from an earlier lookup from being taken for
    // this one's.
    result = nullptr;
    return false;
}

LairTrapStatic::LairTrapStatic(const Config::LairTrapConfig& config, const Statics& statics)
    : StaticObject(config.StaticId),
      LairZone(statics.CreateRef<LairZoneStatic>(config.ZoneStaticId)),
      MinLevel(config.ZoneMinLevel),
      DefenceChance(config.DefenceChance),
      Price(config.Price),
      OnlyVip(config.OnlyVip) {}

}  // namespace GameShared::Static::Lair
