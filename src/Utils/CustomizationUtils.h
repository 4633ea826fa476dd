#pragma once

#include <cstdint>

namespace Utils {

// Customization progress counts 100 per stage: stage s starts at (s - 1) * 100. The arithmetic wraps as
// 32-bit integers do.
class CustomizationUtils {
public:
    static std::int32_t ConvertToCustomizationProgress(std::int32_t stageProgress,
                                                       std::int32_t customizationStage);
    // 0 unless progress lies past the start of the stage.
    static std::int32_t ConvertToStageProgress(std::int32_t progress, std::int32_t customizationStage);
};

}  // namespace Utils
