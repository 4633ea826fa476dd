/*
 * Defines the one static event that GUI handlers subscribe to.
 */
#include "Engine/ImmediateModeGui.h"

namespace Engine {

Event<> ImmediateModeGui::OnGUI;

}  // namespace Engine
