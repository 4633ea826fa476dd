#include <cmath>

#include "Engine/Time.h"
#include "Gameplay/InteractionActions/IStagingEnvironment.h"

namespace Gameplay::InteractionActions {

int FrameRateSample() {
    const float frameTime = Engine::Time::SmoothDeltaTime();
    // Before the first frame there is no frame time to divide by.
    if (!(frameTime > 0.0f)) return 0;
    return static_cast<int>(std::nearbyint(1.0f / frameTime));
}

}  // namespace Gameplay::InteractionActions
