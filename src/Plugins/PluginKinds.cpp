/*
 * Registers six plugin component classes in the registry it is given, under text names equal to
 * the class names without their namespaces.
 */
#include "Plugins/PluginKinds.h"

#include "Engine/World/KindFields.h"
#include "Plugins/DebugTouches/DebugTouches.h"
#include "Plugins/ThingsInput/ThingsInput.h"

namespace Plugins {

// IThingInfo is an abstract interface, so its concrete component ThingInfo is entered here
// instead.
void RegisterPluginKinds(Engine::World::KindRegistry& registry) {
    registry.Component<Plugins::DebugTouches::DebugTouches>("DebugTouches");
    registry.Component<Plugins::ThingsInput::ThingDragGhost>("ThingDragGhost");
    registry.Component<Plugins::ThingsInput::ThingDragGhostController>("ThingDragGhostController");
    registry.Component<Plugins::ThingsInput::ThingInfo>("ThingInfo");
    registry.Component<Plugins::ThingsInput::ThingInput>("ThingInput");
    registry.Component<Plugins::ThingsInput::ThingsInputController>("ThingsInputController");
}

}  // namespace Plugins
