#include "Rendering/NearCamFadeManager.h"

namespace Rendering {

namespace {
bool& Flag() {
    static bool enabled = true;
    return enabled;
}
}  // namespace

void NearCamFadeManager::SetEnabled(bool enabled) {
    Flag() = enabled;
}

bool NearCamFadeManager::Enabled() {
    return Flag();
}

}  // namespace Rendering
