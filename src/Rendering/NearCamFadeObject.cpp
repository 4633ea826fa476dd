/*
 * Switches an object's renderers between base and fade materials and feeds depth to the fade
 * copies. Activate registers with the manager and collects the renderers; the manager then calls
 * Refresh, which measures the distance and decides the swap, and SetDistanceToCamera, which ends
 * in SetDepth. _isOnFade records which set is shown, and _lastDepth limits material writes.
 * Deactivate undoes it all, in the order that still has the material references at hand.
 */
#include "Rendering/NearCamFadeObject.h"

#include <algorithm>
#include <cmath>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalShading.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/RenderingModuleConfig.h"

namespace Rendering {

namespace {

// Extents are half sizes, so each corner is the centre plus or minus them. With centre y 1 and
// extent y 1 the corners lie at y 0 and 2. Exactly eight are written, z changing fastest.
void FillCorners(const Engine::Bounds& bounds, std::array<Engine::Vector3, 8>& corners) {
    const Engine::Vector3 c = bounds.center;
    const Engine::Vector3 e = bounds.extents;
    int i = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) corners[i++] = {c.x + sx * e.x, c.y + sy * e.y, c.z + sz * e.z};
}

// Compares pointers, not contents: an equal-looking copy is not a base material.
bool IsBaseMaterial(const std::vector<std::shared_ptr<Engine::Material>>& base,
                    const std::shared_ptr<Engine::Material>& material) {
    return std::find(base.begin(), base.end(), material) != base.end();
}

}  // namespace

// Only stores the links; Activate does the registering. Call it while inactive, since Deactivate
// unregisters from whichever manager is stored at that time.
void NearCamFadeObject::Initialize(NearCamFadeManager* controller,
                                   std::shared_ptr<const RenderingModuleConfig> moduleConfig) {
    _controller = controller;
    _moduleConfig = std::move(moduleConfig);
    _isOnFade = false;
    _lastDepth = -1.0f;
}

// OnEnable does nothing while no manager is stored, so activation is tried again here once the
// manager has been looked up.
void NearCamFadeObject::Start() {
    NearCamFadeManager* manager = NearCamFadeManager::Instance();
    _controller = manager;
    _moduleConfig = manager ? manager->ModuleConfig() : nullptr;
    _isOnFade = false;
    _lastDepth = -1.0f;
    Activate();
}

void NearCamFadeObject::Activate() {
    NearCamFadeManager* manager = _controller.Get();
    if (!manager || _isActive) return;
    if (!_moduleConfig) _moduleConfig = manager->ModuleConfig();
    // Must be set before RefreshRenderMaterials, which returns at once on an inactive object.
    _isActive = true;
    manager->Register(this);
    RefreshRenderMaterials();
}

void NearCamFadeObject::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    // The base materials go back before the references are dropped, as those hold the only record
    // of them here. Disabling and then destroying is harmless, because the second call stops at
    // the flag.
    SetBase(false);
    if (NearCamFadeManager* manager = _controller.Get()) manager->Unregister(this);
    _renderMaterials.reset();
}

void NearCamFadeObject::RefreshRenderMaterials() {
    if (!_isActive) return;
    SetBase(true);
    std::vector<RendererMaterialReferences> references;
    // Renderers of other kinds are left out and so keep their materials during a fade.
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(false))
        if (dynamic_cast<Engine::MeshRenderer*>(renderer) ||
            dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
            references.emplace_back(renderer);
    _renderMaterials = std::move(references);
}

// With initialize the references read their base from the renderers and assign nothing; without it
// they put the stored base back.
void NearCamFadeObject::SetBase(bool initialize) {
    _isOnFade = false;
    _lastDepth = -1.0f;
    if (!_renderMaterials) return;
    for (auto& reference : *_renderMaterials) {
        if (initialize)
            reference.InitializeBase();
        else
            reference.SetBase();
    }
}

// Without references or a configuration the flag stays false, so a later Refresh tries again.
void NearCamFadeObject::SetFade() {
    if (!_renderMaterials || !_moduleConfig) return;
    _isOnFade = true;
    // -1 lies outside the clamped range 0 to 2 and differs from its nearest value by 1, more than
    // the 0.1 change limit, so the next SetDepth always writes.
    _lastDepth = -1.0f;
    for (auto& reference : *_renderMaterials) reference.SetFade(*_moduleConfig);
}

void NearCamFadeObject::Refresh(Engine::Vector3 cameraPosition) {
    // With no body renderer the distance stays at the maximum: the object counts as far away and
    // falls into the slowest band.
    _sqrDistance = std::numeric_limits<float>::max();
    if (_renderMaterials)
        for (const auto& reference : *_renderMaterials) {
            Engine::Renderer* renderer = reference.renderer();
            if (!reference.useRendererBounds || !renderer) continue;
            _sqrDistance =
                std::min(_sqrDistance, (renderer->WorldBounds().center - cameraPosition).SqrMagnitude());
        }
    // A dissolve overrides distance. The distance is still measured above, because the manager
    // picks the next delay from it.
    if (Progress() > 0.0f) {
        if (!_isOnFade) SetFade();
        return;
    }
    const bool near = _moduleConfig && _sqrDistance <= _moduleConfig->FadeSwitchSqrDistance();
    // Materials are swapped only when the state changes, not at each refresh.
    if (near == _isOnFade) return;
    if (near)
        SetFade();
    else
        SetBase(false);
}

void NearCamFadeObject::SetDistanceToCamera(const Engine::Camera& camera) {
    _minDepth = std::numeric_limits<float>::max();
    const Engine::Transform* view = camera.GetTransform();
    const Engine::Vector3 eye = view->Position();
    const Engine::Vector3 forward = view->Forward();
    if (_renderMaterials)
        for (const auto& reference : *_renderMaterials) {
            Engine::Renderer* renderer = reference.renderer();
            if (!reference.useRendererBounds || !renderer || !renderer->Enabled() ||
                !renderer->GetGameObject()->ActiveSelf())
                continue;
            FillCorners(renderer->WorldBounds(), _corners);
            // The dot product with the view direction gives depth along it, not straight distance,
            // and the nearest corner counts. A corner behind the camera gives a negative depth,
            // which SetDepth raises to 0.
            for (const auto& corner : _corners)
                _minDepth = std::min(_minDepth, Engine::Vector3::Dot(corner - eye, forward));
        }
    // A nearest depth of 1.5 at Progress 0.4 gives 0.9. With no renderer measured and no dissolve,
    // the maximum is clamped to 2.
    SetDepth(_minDepth * (1.0f - Progress()));
}

void NearCamFadeObject::SetDepth(float value) {
    if (!_renderMaterials) return;
    value = std::clamp(value, MinDepthClamp, MaxDepthClamp);
    // _lastDepth moves only on a write, so small steps add up: after 1.00, a value of 1.06 is
    // skipped but 1.12 is written.
    if (std::abs(_lastDepth - value) <= MinimalDepthChange) return;
    _lastDepth = value;
    for (const auto& reference : *_renderMaterials) {
        Engine::Renderer* renderer = reference.renderer();
        if (!renderer) continue;
        // The converted copies are this renderer's own; a material without a fade variant stays the shared
        // base and is left alone.
        for (const auto& material : renderer->SharedMaterials())
            if (material && !IsBaseMaterial(reference.BaseMaterials(), material))
                NearCamFadeSettings::SetMaterialDepthFromCamera(*material, value);
    }
}

}  // namespace Rendering
