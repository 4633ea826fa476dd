#pragma once

// The plugins' components: the drag-and-drop things input and the debug touches.

namespace Engine::World {
class KindRegistry;
}

namespace Plugins {

void RegisterPluginKinds(Engine::World::KindRegistry& registry);

}  // namespace Plugins
