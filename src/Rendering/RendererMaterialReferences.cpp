/*
 * Remembers a renderer's base materials and swaps whole sets on it. InitializeBase records the
 * base, SetBase restores it, and SetFade and SetDissolve go through SetChanged, which converts on
 * first use.
 */
#include "Rendering/RendererMaterialReferences.h"

#include "Engine/GameObject.h"
#include "Rendering/RenderingModuleConfig.h"

namespace Rendering {

RendererMaterialReferences::RendererMaterialReferences(Engine::Renderer* renderer) : _renderer(renderer) {
    useRendererBounds = renderer &&
                        (dynamic_cast<Engine::MeshRenderer*>(renderer) ||
                         dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) &&
                        renderer->CompareTag(BodyTag);
    InitializeBase();
}

void RendererMaterialReferences::InitializeBase() {
    Engine::Renderer* renderer = _renderer.Get();
    std::vector<std::shared_ptr<Engine::Material>> current;
    if (renderer) current = renderer->SharedMaterials();
    // Compares pointers slot by slot; an unchanged base keeps its converted copies.
    if (!_hasBase || current != _baseMaterials) _changeMaterialsInitialized = false;
    _baseMaterials = std::move(current);
    _hasBase = true;
}

void RendererMaterialReferences::SetBase() {
    if (Engine::Renderer* renderer = _renderer.Get()) renderer->SetSharedMaterials(_baseMaterials);
}

// Defined here because only this file uses the template. Conversion keeps slot order, so each
// converted material lands where its base was. Copies are reused, so values written into them
// survive a swap to base and back.
template <class Convert>
void RendererMaterialReferences::SetChanged(Convert convert) {
    if (!_changeMaterialsInitialized) {
        _changeMaterialsInitialized = true;
        _changeMaterials.clear();
        for (const auto& material : _baseMaterials) _changeMaterials.push_back(convert(material));
    }
    if (Engine::Renderer* renderer = _renderer.Get()) renderer->SetSharedMaterials(_changeMaterials);
}

void RendererMaterialReferences::SetFade(const RenderingModuleConfig& moduleConfig) {
    SetChanged([&moduleConfig](const auto& material) { return moduleConfig.BaseToFadeMaterial(material); });
}

void RendererMaterialReferences::SetDissolve(const RenderingModuleConfig& moduleConfig) {
    SetChanged(
        [&moduleConfig](const auto& material) { return moduleConfig.BaseToDissolveMaterial(material); });
}

}  // namespace Rendering
