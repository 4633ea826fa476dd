#pragma once

// The engine's own component kinds (colliders, lights, levels of detail, audio, cameras ...).

namespace Engine::World {

class KindRegistry;

void RegisterEngineKinds(KindRegistry& registry);

}  // namespace Engine::World
