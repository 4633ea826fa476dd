#pragma once
// The actors a location places on its map, one class per kind; each is its placement plus a reference
// to the record of its kind.

#include "Network/GameShared/Static/Location/ActionPointStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GameShared/Static/LocationEntity.h"

namespace GameShared::Static::Location {

template <class TStatic>
class OnMap : public LocationEntity<TStatic> {
public:
    OnMap(const ::GameShared::Config::LocationActorConfig& config, const Statics& statics)
        : LocationEntity<TStatic>(config, statics) {}
};

using VictimOnMap = OnMap<VictimStatic>;
using EnemyOnMap = OnMap<EnemyStatic>;
using LocationItemOnMap = OnMap<LocationItemStatic>;
using InteractiveObjectOnMap = OnMap<InteractiveObjectStatic>;
using ActionPointOnMap = OnMap<ActionPointStatic>;

}  // namespace GameShared::Static::Location
