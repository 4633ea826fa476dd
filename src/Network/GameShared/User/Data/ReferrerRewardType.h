#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// Milestones of referred players that reward the referring player.
enum class ReferrerRewardType : std::int32_t {
    FirstLocation = 0,
    SeventhLocation = 1,
    ErGot = 2,
};

}  // namespace GameShared::User::Data
