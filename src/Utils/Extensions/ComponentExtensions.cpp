/*
 * Switches an enabled component off and on.
 */
#include "Utils/Extensions/ComponentExtensions.h"

namespace Utils::Extensions {

void ComponentExtensions::Refresh(Engine::Component* behaviour) {
    // Without the Enabled test a disabled component would end up enabled.
    if (behaviour == nullptr || !behaviour->Enabled()) return;
    behaviour->SetEnabled(false);
    behaviour->SetEnabled(true);
}

}  // namespace Utils::Extensions
