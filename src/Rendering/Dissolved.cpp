/*
 * Swaps renderers to dissolve materials for a transition and feeds its progress to them. Awake
 * gathers the mesh renderers once; DissolvedBase then calls DissolveStarted, SetProgress at every
 * step and DissolveCompleted. The swap has to come before the first SetProgress, which writes only
 * to materials outside the base set.
 */
#include "Rendering/Dissolved.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/RenderingModuleConfig.h"

namespace Rendering {

void Dissolved::Awake() {
    if (!_moduleConfig)
        if (NearCamFadeManager* manager = NearCamFadeManager::Instance())
            _moduleConfig = manager->ModuleConfig();
    // Covers both a missing manager and a manager without a configuration, since DissolveStarted
    // dereferences the pointer unchecked.
    if (!_moduleConfig) _moduleConfig = std::make_shared<const RenderingModuleConfig>();
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(false))
        if (dynamic_cast<Engine::MeshRenderer*>(renderer) ||
            dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
            _renderMaterials.emplace_back(renderer);
}

void Dissolved::SetProgress() {
    for (const auto& reference : _renderMaterials) {
        Engine::Renderer* renderer = reference.renderer();
        if (!renderer) continue;
        const auto& base = reference.BaseMaterials();
        // Only the converted copies, which are this renderer's own; a shared base is never edited.
        for (const auto& material : renderer->SharedMaterials())
            if (material && std::find(base.begin(), base.end(), material) == base.end())
                material->SetFloat(_transitionProperty, Progress());
    }
}

void Dissolved::DissolveStarted() {
    for (auto& reference : _renderMaterials) reference.SetDissolve(*_moduleConfig);
}

void Dissolved::DissolveCompleted() {
    const float progress = Progress();
    // Progress 0 passes through the second term, as 0 is below 8 * denorm_min; progress 1 fails,
    // as 1 is not below 0.000001. Only an undissolve therefore gives the base materials back.
    const bool atZero = std::abs(progress) < std::max(0.000001f * std::abs(progress),
                                                      8.0f * std::numeric_limits<float>::denorm_min());
    if (!atZero) return;
    for (auto& reference : _renderMaterials) reference.SetBase();
}

}  // namespace Rendering
