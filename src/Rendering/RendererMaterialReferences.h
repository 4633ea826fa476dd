#pragma once

// One renderer's base materials and their converted (fade or dissolve) copies, made once and reused, so a
// swap is only an assignment. Shared materials are never edited. Main thread.

#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Rendering {

class RenderingModuleConfig;

class RendererMaterialReferences {
public:
    static constexpr const char* BodyTag = "Body";

    explicit RendererMaterialReferences(Engine::Renderer* renderer);

    Engine::Renderer* renderer() const { return _renderer.Get(); }
    // A mesh or skinned mesh renderer on an object tagged "Body": its bounds are what fading measures.
    bool useRendererBounds = false;

    // Takes the renderer's current materials as the base; a change makes the converted set stale.
    void InitializeBase();
    const std::vector<std::shared_ptr<Engine::Material>>& BaseMaterials() const { return _baseMaterials; }
    void SetBase();
    void SetFade(const RenderingModuleConfig& moduleConfig);
    void SetDissolve(const RenderingModuleConfig& moduleConfig);

private:
    template <class Convert>
    void SetChanged(Convert convert);

    Engine::Ref<Engine::Renderer> _renderer;
    std::vector<std::shared_ptr<Engine::Material>> _baseMaterials;
    bool _hasBase = false;
    bool _changeMaterialsInitialized = false;
    std::vector<std::shared_ptr<Engine::Material>> _changeMaterials;
};

}  // namespace Rendering
