#pragma once

namespace Gameplay::RivuruvSense {

// The vampire-vision screen effect: global values the location's shading reads. Main thread.
class RivuruvVision {
public:
    // Space scale = 1 / max(fadeSize, 0.001); distance offset = max(minDistance, 0) × that scale.
    static void SetFadeRange(float minDistance, float fadeSize);
    // Each exponent is clamped to 1..4.
    static void SetFadePow(float prePow, float postPow);
    // A space scale of 0 switches the effect off.
    static void Disable();

    static float SpaceScale() { return _spaceScale; }
    static float DistanceOffset() { return _distanceOffset; }
    static float PrePow() { return _prePow; }
    static float PostPow() { return _postPow; }

private:
    static inline float _spaceScale = 0.0f;
    static inline float _distanceOffset = 0.0f;
    static inline float _prePow = 1.0f;
    static inline float _postPow = 1.0f;
};

}  // namespace Gameplay::RivuruvSense
