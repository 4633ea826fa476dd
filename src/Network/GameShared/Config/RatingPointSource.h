#pragma once

#include <cstdint>

namespace GameShared::Config {

// Kinds of action that give rating points. First and Last name the range.
enum class RatingPointSource : std::int32_t {
    PvpWins = 1,
    PvpLoses = 2,
    BloodFromVictim = 3,
    BloodFromAnimal = 4,
    AddUnion = 5,
    RemoveUnion = 6,
    ChatMessage = 7,
    CollectedCard = 8,
    ReferralJoin = 9,
    ReferralLevel1 = 10,
    ReferralGotEr = 11,
    ReferralLevel7 = 12,
    First = 1,
    Last = 12,
};

}  // namespace GameShared::Config
