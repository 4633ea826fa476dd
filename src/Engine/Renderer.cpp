#include "Engine/Renderer.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return _sharedMaterials.empty() ? none : _sharedMaterials.front();
}

void Renderer::MakeInstances() {
    if (_ownsInstance) return;
    for (auto& material : _sharedMaterials) {
        if (!material) continue;
        auto copy = std::make_shared<Material>(*material);
        copy->SetName(material->Name() + " (Instance)");
        material = std::move(copy);
    }
    _ownsInstance = true;
}

Material& Renderer::GetMaterial() {
    if (_sharedMaterials.empty()) _sharedMaterials.push_back(std::make_shared<Material>());
    MakeInstances();
    return *_sharedMaterials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    MakeInstances();
    return _sharedMaterials;
}

}  // namespace Engine
