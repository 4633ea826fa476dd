/*
 * Holds the list of event chances in config order. The member is const, so the list is fixed once
 * the object is built.
 */
#pragma once

#include "Network/GameShared/Config/DungeonEventsCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Dungeon {

class DungeonEventsCommonStatic : public StaticObject<> {
public:
    explicit DungeonEventsCommonStatic(const ::GameShared::Config::DungeonEventsCommonConfig& config)
        : EventChance(config.EventChance) {}

    const Wire::List<float> EventChance;
};

}  // namespace GameShared::Static::Dungeon
