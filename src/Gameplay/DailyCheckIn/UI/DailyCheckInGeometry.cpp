/*
 * Works out from plain numbers which reward is next, where to scroll and how to lay the progress
 * line, keeping no state between calls.
 */
#include "Gameplay/DailyCheckIn/UI/DailyCheckInGeometry.h"

#include <algorithm>
#include <cmath>

namespace Gameplay::DailyCheckIn::UI {

DailyCheckInGeometry::Current DailyCheckInGeometry::CurrentReward(std::optional<std::uint32_t> lastIndex,
                                                                  bool periodFailed, std::size_t count) {
    // With 7 rewards, a last index of 5 gives 6, while 6 gives 0 and counts as a reset.
    if (lastIndex && !periodFailed && static_cast<std::size_t>(*lastIndex) + 1 < count)
        return {static_cast<std::int32_t>(*lastIndex + 1), false};
    return {0, lastIndex.has_value()};
}

float DailyCheckInGeometry::CenterOnReward(float leftPadding, float cardX, float viewportWidth,
                                           float contentWidth) {
    const float p = leftPadding + cardX - viewportWidth / 2.0f;
    const float d = contentWidth - viewportWidth;
    // Testing d first keeps a zero width out of the division.
    if (d <= 0.0f || p / d < 0.0f) return 0.0f;
    return std::min(p / d, 1.0f);
}

DailyCheckInGeometry::ProgressLine DailyCheckInGeometry::Progress(const std::vector<float>& cardXs,
                                                                  std::int32_t current) {
    ProgressLine line;
    if (cardXs.empty()) return line;
    const float x1 = cardXs.front();
    const float x2 = cardXs.back();
    line.background = {(x1 + x2) / 2.0f, std::fabs(x2 - x1)};
    line.checkpoints = cardXs;
    // Cards at 100, 300 and 500 with current 2 give segments centred at 200 and 400, each 200
    // wide; the second bound stops at the last card.
    for (std::size_t i = 0; static_cast<std::int64_t>(i) < current && i + 1 < cardXs.size(); ++i)
        line.segments.push_back({(cardXs[i] + cardXs[i + 1]) / 2.0f, std::fabs(cardXs[i + 1] - cardXs[i])});
    return line;
}

}  // namespace Gameplay::DailyCheckIn::UI
