/*
 * Holds one process-wide LOD bias, replaced only once the new value has passed its check.
 */
#include "Engine/QualitySettings.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
float g_lodBias = 1.0f;
}

float QualitySettings::LodBias() {
    return g_lodBias;
}

void QualitySettings::SetLodBias(float bias) {
    // The negated comparison also rejects NaN, which compares false with everything.
    if (!(bias > 0.0f) || !std::isfinite(bias))
        throw std::invalid_argument("QualitySettings: LOD bias must be positive");
    g_lodBias = bias;
}

}  // namespace Engine
