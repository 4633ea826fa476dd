#pragma once

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Sets the main colour of a mesh renderer's own material instance, so that other objects sharing the
// material keep theirs; without a renderer it does nothing.
class MaterialColorChanger : public ColorChanger {
public:
    void SetMeshRenderer(Engine::MeshRenderer* meshRenderer) { _meshRenderer = meshRenderer; }
    Engine::Color Default() const { return _default; }

    // Editor set-up: without a renderer, the one on this object; the main colour of its shared material
    // becomes the default.
    void OnValidate() {
        if (!_meshRenderer) _meshRenderer = GetComponent<Engine::MeshRenderer>();
        if (_meshRenderer && _meshRenderer->SharedMaterial()) {
            _default = _meshRenderer->SharedMaterial()->GetColor();
        }
    }

    void SetColor(Engine::Color color) override {
        if (auto* renderer = _meshRenderer.Get()) renderer->GetMaterial().SetColor(color);
    }
    void ToDefault() override { SetColor(_default); }

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Color _default;
};

}  // namespace Utils::ValueChangers
