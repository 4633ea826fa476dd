#pragma once

// Global rendering quality settings that game logic reads. Main-thread only.

namespace Engine {

class QualitySettings {
public:
    // Scales level-of-detail distances: above 1 keeps detailed levels longer. 1 by default; a Runtime start
    // does not reset it.
    static float LodBias();
    // std::invalid_argument for a value that is not positive and finite.
    static void SetLodBias(float bias);
};

}  // namespace Engine
