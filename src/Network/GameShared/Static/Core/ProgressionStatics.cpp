#include "Network/GameShared/Static/Core/RatingStatic.h"

namespace GameShared::Static::Core {

RatingStatic::RatingStatic(const Config::RatingConfig& c)
    : StaticObject(c.StaticId),
      Start(c.Start),
      Duration(c.Duration),
      DelayAfterFinish(c.DelayAfterFinish),
      Enabled(c.Enabled),
      RewardDescription(c.RewardDescription),
      Prizes(c.Prizes.begin(), c.Prizes.end()) {
    for (const auto& entry : c.Source) Source[entry.Source] = entry.Amount;
}

bool RatingStatic::IsRatingActive(Wire::DateTime time) const {
    if (!Enabled || time <= Start) return false;
    const std::int64_t period = Wire::Ticks(Duration) + Wire::Ticks(DelayAfterFinish);
    if (period <= 0) return false;
    // The cycle that began before `time` and whose start of the next one is at or after it; the
    // offset into it is in (0, period].
    const std::int64_t sinceStart = Wire::Ticks(time) - Wire::Ticks(Start);
    const std::int64_t intoCycle = sinceStart - (sinceStart - 1) / period * period;
    return intoCycle <= Wire::Ticks(Duration);
}

}  // namespace GameShared::Static::Core
