/*
 * Copies the trophy road's version, last main level and period from the config, and tells whether
 * the period is running at a time the caller passes. If End is not after Start, no time is active.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/TrophyRoadCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class TrophyRoadCommonStatic : public StaticObject<> {
public:
    explicit TrophyRoadCommonStatic(const ::GameShared::Config::TrophyRoadCommonConfig& c)
        : Version(c.Version), LastMainLevel(c.LastMainLevel), Start(c.Start), End(c.End) {}

    std::uint32_t Version;
    std::uint32_t LastMainLevel;
    Wire::DateTime Start;
    Wire::DateTime End;

    // Strictly between Start and End; pass the server's time.
    bool IsActive(Wire::DateTime time) const { return Start < time && time < End; }
};

}  // namespace GameShared::Static::Core
