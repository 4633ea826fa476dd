#pragma once

#include <cstdint>

namespace GrainInterfaces {

// Which kinds of player change can advance a quest condition (flags).
enum class QuestChangedType : std::int32_t {
    None = 0,
    Unions = 1,
    Pvp = 2,
    Lair = 4,
    GlobalVariable = 8,
};

constexpr QuestChangedType operator|(QuestChangedType a, QuestChangedType b) {
    return static_cast<QuestChangedType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace GrainInterfaces
