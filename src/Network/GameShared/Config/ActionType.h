#pragma once

#include <cstdint>

namespace GameShared::Config {

// Kinds of action run when a quest completes.
enum class ActionType : std::uint8_t {
    CompleteLocation = 0,
    SetActorEnabled = 1,
    SetActorInteracted = 2,
    SetActorExist = 3,
    SetGlobalVariable = 4,
};

}  // namespace GameShared::Config
