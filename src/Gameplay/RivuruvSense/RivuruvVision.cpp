/*
 * Keeps the shared values of the vision effect within usable limits; a later SetFadeRange turns a
 * disabled effect on again.
 */
#include "Gameplay/RivuruvSense/RivuruvVision.h"

#include <algorithm>

namespace Gameplay::RivuruvSense {

void RivuruvVision::SetFadeRange(float minDistance, float fadeSize) {
    // A distance of 5 and a size of 10 give scale 0.1 and offset 0.5.
    _spaceScale = 1.0f / std::max(fadeSize, 0.001f);
    _distanceOffset = std::max(minDistance, 0.0f) * _spaceScale;
}

void RivuruvVision::SetFadePow(float prePow, float postPow) {
    _prePow = std::clamp(prePow, 1.0f, 4.0f);
    _postPow = std::clamp(postPow, 1.0f, 4.0f);
}

void RivuruvVision::Disable() {
    _spaceScale = 0.0f;
}

}  // namespace Gameplay::RivuruvSense
