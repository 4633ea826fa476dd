#pragma once

// The switch of near-camera fading: characters that come close to the camera fade out while it is on.
// Staged scenes with their own camera (cinematics) switch it off. Main thread.

namespace Rendering {

class NearCamFadeManager {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
};

}  // namespace Rendering
