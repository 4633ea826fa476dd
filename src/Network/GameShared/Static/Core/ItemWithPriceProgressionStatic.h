/*
 * Pairs a reward with a list of prices and a period, keyed by a text id.
 */
#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Config/ItemWithPriceProgressionConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ItemWithPriceProgressionStatic : public StaticObject<std::string> {
public:
    explicit ItemWithPriceProgressionStatic(
        const ::GameShared::Config::ItemWithPriceProgressionConfig& config)
        : StaticObject(config.StaticId),
          PriceProgression(config.PriceProgression.begin(), config.PriceProgression.end()),
          Reward(config.Reward),
          ProgressionPeriod(config.ProgressionPeriod) {}

    // Keeps the configured order, which carries the progression, so it must not be sorted. An
    // empty list is accepted, so check before indexing.
    std::vector<::GameShared::Config::PriceConfig> PriceProgression;
    ::GameShared::Config::RewardConfig Reward;
    Wire::TimeSpan ProgressionPeriod;
};

}  // namespace GameShared::Static::Core
