#pragma once

#include <string>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Writes a colour, or only its alpha as a float, into a named property of a mesh renderer's own material
// instance. It keeps no default: ToDefault does nothing. Without a renderer it does nothing.
class MaterialPropertyChanger : public ColorChanger {
public:
    void SetMeshRenderer(Engine::MeshRenderer* meshRenderer) { _meshRenderer = meshRenderer; }
    void SetUseAlpha(bool useAlpha) { _useAlpha = useAlpha; }
    void SetPropertyName(std::string propertyName) { _propertyName = std::move(propertyName); }

    // Editor set-up: without a renderer, the one on this object.
    void OnValidate() {
        if (!_meshRenderer) _meshRenderer = GetComponent<Engine::MeshRenderer>();
    }

    void SetColor(Engine::Color color) override {
        auto* renderer = _meshRenderer.Get();
        if (renderer == nullptr) return;
        if (_useAlpha) {
            renderer->GetMaterial().SetFloat(_propertyName, color.a);
        } else {
            renderer->GetMaterial().SetColor(_propertyName, color);
        }
    }
    void ToDefault() override {}

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    bool _useAlpha = false;
    std::string _propertyName;
};

}  // namespace Utils::ValueChangers
