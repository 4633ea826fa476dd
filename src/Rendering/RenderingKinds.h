#pragma once

// The rendering kinds: the global shading and dither settings, the impostor set-up pieces, the near-camera
// fade, the dissolve, the animator pause at far levels of detail and their debug views.

namespace Engine::World {
class KindRegistry;
}

namespace Rendering {

void RegisterRenderingKinds(Engine::World::KindRegistry& registry);

}  // namespace Rendering
