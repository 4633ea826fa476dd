/*
 * Three stats (duration alone, with an amount, with a multiplier) each have a modifier holding an
 * optional stat per side. The modifiers' IsNegative looks at the Other side alone, so a harmful
 * effect on the user does not count. Comparison goes field by field.
 */
#pragma once
// Effect-duration stats of skills and the modifiers that pair them per side (Self: the skill's
// user, Other: its target; an absent side has no effect).

#include <cstdint>
#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DurationStat {
    std::uint32_t Duration{};
    friend bool operator==(const DurationStat&, const DurationStat&) = default;
};
WIRE_RECORD(DurationStat, (0, Duration));

struct AmountDurationStat {
    std::uint32_t Duration{};
    std::int32_t Amount{};
    friend bool operator==(const AmountDurationStat&, const AmountDurationStat&) = default;
};
WIRE_RECORD(AmountDurationStat, (0, Duration), (1, Amount));

struct MultiplierDurationStat {
    std::uint32_t Duration{};
    float Multiplier{};
    friend bool operator==(const MultiplierDurationStat&, const MultiplierDurationStat&) = default;
};
WIRE_RECORD(MultiplierDurationStat, (0, Duration), (1, Multiplier));

struct DurationModifer {
    std::optional<DurationStat> Self;
    std::optional<DurationStat> Other;
    // Harms the target: Other present with a non-zero duration.
    bool IsNegative() const { return Other && Other->Duration != 0; }
    // An absent side differs from a present one with duration 0, although IsNegative is false for
    // both.
    friend bool operator==(const DurationModifer&, const DurationModifer&) = default;
};
WIRE_RECORD(DurationModifer, (0, Self), (1, Other));

struct AmountDurationModifer {
    std::optional<AmountDurationStat> Self;
    std::optional<AmountDurationStat> Other;
    // The sign decides as well as the duration: for the target, 2 with amount -5 is negative,
    // while 2 with 5 or 0 with -5 is not.
    bool IsNegative() const { return Other && Other->Duration != 0 && Other->Amount < 0; }
    friend bool operator==(const AmountDurationModifer&, const AmountDurationModifer&) = default;
};
WIRE_RECORD(AmountDurationModifer, (0, Self), (1, Other));

struct MultiplierDurationModifer {
    std::optional<MultiplierDurationStat> Self;
    std::optional<MultiplierDurationStat> Other;
    // Negative means below zero, not below one: a multiplier of -0.25 with a non-zero duration
    // counts, 0.5 does not.
    bool IsNegative() const { return Other && Other->Duration != 0 && Other->Multiplier < 0.0f; }
    friend bool operator==(const MultiplierDurationModifer&, const MultiplierDurationModifer&) = default;
};
WIRE_RECORD(MultiplierDurationModifer, (0, Self), (1, Other));

}  // namespace GameShared::Config
