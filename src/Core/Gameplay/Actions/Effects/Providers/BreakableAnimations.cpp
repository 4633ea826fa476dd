/*
 * Drives shader floats on a renderer frame by frame to show an object breaking. Both providers
 * choose a property, a duration and a direction and leave the loop to ProcessProgress, which
 * writes through ApplyProperty. The run's state lives in the coroutine and the caller's property
 * block.
 */
#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"

#include "Engine/Ref.h"
#include "Engine/Shader.h"
#include "Engine/Time.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::Actions::Effects::Providers {

Tasks::Task<void> BaseBreakableAnimationProvider::ProcessProgress(
    Engine::Renderer* renderer, std::shared_ptr<Engine::MaterialPropertyBlock> block, int propertyHash,
    float totalDuration, Tasks::CancellationToken token, bool reversed) {
    // The renderer may go away between frames: it is only touched while it is there.
    Engine::Ref<Engine::Renderer> target(renderer);
    float time = 0.0f;
    while (true) {
        Engine::Renderer* alive = target.Get();
        if (!alive) co_return;
        // Comes before the token test, so a run whose time is up writes its final value even if
        // cancelled. A duration of 0 also ends here, before the division below.
        if (!(time < totalDuration)) {
            ApplyProperty(*alive, *block, propertyHash, reversed ? 0.0f : 1.0f);
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        // Time advances before the write: 0.5 s in frames of 0.125 s gives 0.25, 0.5, 0.75, 1,
        // then the final 1; reversed, 0.75 down to 0.
        time += Engine::Time::DeltaTime();
        const float t = time / totalDuration;
        ApplyProperty(*alive, *block, propertyHash, reversed ? 1.0f - t : t);
        co_await Tasks::NextFrame();
    }
}

void BaseBreakableAnimationProvider::ApplyProperty(Engine::Renderer& renderer,
                                                   Engine::MaterialPropertyBlock& block, int propertyHash,
                                                   float value) {
    block.SetFloat(propertyHash, value);
    renderer.SetPropertyBlock(block);
}

int BreakableSpreadAnimation::SpreadPropertyHash() {
    static const int id = Engine::Shader::PropertyToID("_Spread");
    return id;
}

Tasks::Task<void> BreakableSpreadAnimation::ProcessAnimation(
    Engine::Renderer* renderer, std::shared_ptr<Engine::MaterialPropertyBlock> block,
    Tasks::CancellationToken token) {
    return ProcessProgress(renderer, std::move(block), SpreadPropertyHash(), duration, std::move(token),
                           appearance);
}

int BreakableVATAnimation::VATProgressPropertyHash() {
    static const int id = Engine::Shader::PropertyToID("_Progress");
    return id;
}

int BreakableVATAnimation::VATScalePropertyHash() {
    static const int id = Engine::Shader::PropertyToID("_Piece_Scale");
    return id;
}

Tasks::Task<void> BreakableVATAnimation::ProcessAnimation(
    Engine::Renderer* renderer, std::shared_ptr<Engine::MaterialPropertyBlock> block,
    Tasks::CancellationToken token) {
    // Read before the first wait, so the provider's fields are not needed after it.
    const float fade = fadeDuration;
    Engine::Ref<Engine::Renderer> target(renderer);
    co_await ProcessProgress(renderer, block, VATProgressPropertyHash(), duration, token, false);
    // The renderer may be gone by now; Get then gives nullptr and the call ends at once. After a
    // cancelled first phase, a fade above 0 writes nothing. Reusing the block keeps the progress
    // value beside the scale.
    co_await ProcessProgress(target.Get(), block, VATScalePropertyHash(), fade, token, true);
}

}  // namespace Core::Gameplay::Actions::Effects::Providers
