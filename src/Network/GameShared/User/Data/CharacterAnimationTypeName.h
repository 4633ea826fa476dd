#pragma once

#include <string>

#include "Network/GameShared/User/Data/CharacterAnimationType.h"

namespace GameShared::User::Data {

// The member's name as the logs write it ("Action_1_Attack_Direct", ...); the number for an unknown one.
std::string CharacterAnimationTypeName(CharacterAnimationType type);

}  // namespace GameShared::User::Data
