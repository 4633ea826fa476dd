#pragma once
// A quest of a location and its progress.

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

struct QuestProgress {
    std::uint32_t Current{};
    std::uint32_t Total{};
    bool Completed{};

    // A one-unit quest: done or not.
    static QuestProgress FromBool(bool result) { return {result ? 1u : 0u, 1u, result}; }
    bool IsEquals(const QuestProgress& other) const {
        return Current == other.Current && Total == other.Total && Completed == other.Completed;
    }
    // The server's hash, in wrapping 32-bit arithmetic.
    std::int32_t GetHashCode() const {
        const std::uint32_t h = ((Current * 397u) ^ Total) * 397u ^ (Completed ? 1u : 0u);
        return static_cast<std::int32_t>(h);
    }
};
WIRE_RECORD(QuestProgress, (0, Current), (1, Total), (2, Completed));

struct LocationQuestDto {
    Wire::Text QuestId;
    QuestProgress Progress;
    bool RewardTaken{};
};
WIRE_RECORD(LocationQuestDto, (0, QuestId), (1, Progress), (2, RewardTaken));

}  // namespace GameShared::Location::Data
