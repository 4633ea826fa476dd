/*
 * Copies the clean, joy and feed bonuses of one pet care record, keyed by a string id. Each is
 * optional, so a missing bonus stays distinct from one of zero length.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/GameShared/Config/PetCareConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class PetCareStatic : public StaticObject<std::string> {
public:
    explicit PetCareStatic(const ::GameShared::Config::PetCareConfig& config)
        : StaticObject(config.StaticId),
          CleanBonus(config.CleanBonus),
          JoyBonus(config.JoyBonus),
          FeedBonus(config.FeedBonus) {}

    std::optional<Wire::TimeSpan> CleanBonus;
    std::optional<Wire::TimeSpan> JoyBonus;
    std::optional<Wire::TimeSpan> FeedBonus;
};

}  // namespace GameShared::Static::Lair
