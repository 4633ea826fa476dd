#include "Rendering/NearCamFadeObject.h"

#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Tasks/Waits.h"

namespace Rendering {

Tasks::Task<void> NearCamFadeObject::Animate(float from, float to) {
    const std::uint64_t fade = ++_fades;
    if (_transitionTime <= 0.0f) {
        _progress = to;
        co_return;
    }
    Engine::Ref<NearCamFadeObject> self = this;
    _progress = from;
    float elapsed = 0.0f;
    // Frame times summed in floats fall just short of the total: a fade within this of its end is done.
    constexpr float Slack = 1e-5f;
    while (elapsed < _transitionTime - Slack) {
        co_await Tasks::NextFrame();
        if (!self || _fades != fade) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        const float t = elapsed >= _transitionTime - Slack ? 1.0f : elapsed / _transitionTime;
        _progress = from + (to - from) * t;
    }
}

}  // namespace Rendering
