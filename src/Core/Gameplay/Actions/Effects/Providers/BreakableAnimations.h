#pragma once

// Break (shatter) animations of a renderer, played by writing shader floats into the renderer's property
// block once per frame in scaled game time, never into its materials. "_Spread" and "_Progress" run from 0
// to 1 as the object breaks; "_Piece_Scale" is the size of the broken pieces (1 whole, 0 gone).

#include <memory>

#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Renderer.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::Actions::Effects::Providers {

class IBreakableAnimationProvider {
public:
    virtual ~IBreakableAnimationProvider() = default;
    virtual Tasks::Task<void> ProcessAnimation(Engine::Renderer* renderer,
                                               std::shared_ptr<Engine::MaterialPropertyBlock> block,
                                               Tasks::CancellationToken token) = 0;
};

class BaseBreakableAnimationProvider : public IBreakableAnimationProvider {
public:
    // Moves the property from 0 to 1 (1 to 0 when reversed) over totalDuration seconds: the first value is
    // written at the call, then one per frame; the final value once the time is up. A cancelled token (or a
    // destroyed renderer) ends it where it is, without the final value.
    static Tasks::Task<void> ProcessProgress(Engine::Renderer* renderer,
                                             std::shared_ptr<Engine::MaterialPropertyBlock> block,
                                             int propertyHash, float totalDuration,
                                             Tasks::CancellationToken token, bool reversed);
    static void ApplyProperty(Engine::Renderer& renderer, Engine::MaterialPropertyBlock& block,
                              int propertyHash, float value);
};

// "_Spread" from 0 to 1 (the object breaks apart), or from 1 to 0 with appearance (the pieces come together).
class BreakableSpreadAnimation final : public BaseBreakableAnimationProvider {
public:
    static int SpreadPropertyHash();

    float duration = 3.75f;
    bool appearance = false;

    Tasks::Task<void> ProcessAnimation(Engine::Renderer* renderer,
                                       std::shared_ptr<Engine::MaterialPropertyBlock> block,
                                       Tasks::CancellationToken token) override;
};

// The vertex-animation break: "_Progress" from 0 to 1 over duration, then "_Piece_Scale" from 1 to 0 over
// fadeDuration, in the same block.
class BreakableVATAnimation final : public BaseBreakableAnimationProvider {
public:
    static int VATProgressPropertyHash();
    static int VATScalePropertyHash();

    float duration = 3.75f;
    float fadeDuration = 0.25f;

    Tasks::Task<void> ProcessAnimation(Engine::Renderer* renderer,
                                       std::shared_ptr<Engine::MaterialPropertyBlock> block,
                                       Tasks::CancellationToken token) override;
};

}  // namespace Core::Gameplay::Actions::Effects::Providers
