#pragma once

#include "Engine/Component.h"

namespace Utils::Extensions {

class ComponentExtensions {
public:
    // An enabled component is disabled and enabled again at once, so its disable and enable handlers run;
    // a disabled or missing one stays as it is.
    static void Refresh(Engine::Component* behaviour);
};

}  // namespace Utils::Extensions
