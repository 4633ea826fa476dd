/*
 * Wraps one shared reward record as a client configuration; Fields pairs the document key with the
 * member, so renaming the string changes the format.
 */
#pragma once

#include "Network/GameShared/Config/RewardConfig.h"

namespace Core::Data::ClientConfig {

struct PvpRewardToDisplayConfig {
    GameShared::Config::RewardConfig RewardConfig;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("RewardConfig", self.RewardConfig);
    }
    friend bool operator==(const PvpRewardToDisplayConfig&, const PvpRewardToDisplayConfig&) = default;
};

}  // namespace Core::Data::ClientConfig
