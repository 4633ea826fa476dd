/*
 * Converts between progress within a stage and overall progress, both through the stage's start;
 * the two undo each other for positive stage progress as long as nothing wraps.
 */
#include "Utils/CustomizationUtils.h"

namespace Utils {

namespace {

std::int32_t StageStart(std::int32_t customizationStage) {
    // Unsigned arithmetic wraps where signed overflow would be undefined; stage 3 gives (3 - 1) *
    // 100 = 200.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(customizationStage) - 1u) * 100u);
}

}  // namespace

std::int32_t CustomizationUtils::ConvertToCustomizationProgress(std::int32_t stageProgress,
                                                                std::int32_t customizationStage) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stageProgress) +
                                     static_cast<std::uint32_t>(StageStart(customizationStage)));
}

std::int32_t CustomizationUtils::ConvertToStageProgress(std::int32_t progress,
                                                        std::int32_t customizationStage) {
    const std::int32_t start = StageStart(customizationStage);
    // For stage 3, progress 250 gives 50, while 200 or less gives 0.
    if (progress <= start) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(progress) -
                                     static_cast<std::uint32_t>(start));
}

}  // namespace Utils
