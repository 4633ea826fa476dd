#include "Engine/Renderer.h"

namespace Engine {

Material& Renderer::GetMaterial() {
    if (!_ownsInstance) {
        _sharedMaterial = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
        _ownsInstance = true;
    }
    return *_sharedMaterial;
}

}  // namespace Engine
