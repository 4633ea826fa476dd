#pragma once
// A skill effect of a fighter paired with the round in which it began.

#include <cstdint>

#include "Network/GameShared/Config/DurationStats.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

struct AmountDurationModifier {
    Config::AmountDurationStat Stat;
    std::uint32_t StartRound{};
};
WIRE_RECORD(AmountDurationModifier, (0, Stat), (1, StartRound));

struct DurationModifier {
    Config::DurationStat Stat;
    std::uint32_t StartRound{};
};
WIRE_RECORD(DurationModifier, (0, Stat), (1, StartRound));

struct MultiplierDurationModifier {
    Config::MultiplierDurationStat Stat;
    std::uint32_t StartRound{};
};
WIRE_RECORD(MultiplierDurationModifier, (0, Stat), (1, StartRound));

}  // namespace GameShared::Pvp::Data
