#pragma once

#include "Engine/Component.h"

namespace Engine {
class Renderer;
}

namespace Gameplay::Customization {

// The customizable character preview (character customization); here only the renderer group that model
// variants gather for recolouring.
class CustomizableCharacterView : public Engine::Component {
public:
    struct MeshMaterialsGroup {
        Engine::Renderer* Renderer = nullptr;
    };
};

}  // namespace Gameplay::Customization
