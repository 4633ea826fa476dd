#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Gameplay::DailyCheckIn::UI {

// The arithmetic of the check-in screens, apart from their objects.
struct DailyCheckInGeometry {
    // The reward that can be taken now: the one after the last taken while the series holds and the list
    // goes on; else the first, which is a reset when a reward had been taken.
    struct Current {
        std::int32_t index = 0;
        bool wasReset = false;
    };
    static Current CurrentReward(std::optional<std::uint32_t> lastIndex, bool periodFailed,
                                 std::size_t count);

    // The horizontal scroll position that brings the card at cardX (in the content) to the viewport's
    // centre: 0 when the content fits or the card lies left of the centre, at most 1.
    static float CenterOnReward(float leftPadding, float cardX, float viewportWidth, float contentWidth);

    // The progress line under n cards at the given x (one space): the background from the first to the
    // last card, a checkpoint at each card, and a segment joining card i and i + 1 for each i < current.
    struct Segment {
        float x = 0.0f;
        float width = 0.0f;
    };
    struct ProgressLine {
        Segment background;
        std::vector<float> checkpoints;
        std::vector<Segment> segments;
    };
    static ProgressLine Progress(const std::vector<float>& cardXs, std::int32_t current);
};

}  // namespace Gameplay::DailyCheckIn::UI
