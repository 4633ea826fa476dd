#pragma once

// An object (a character, a marked prop) that must not block the third-person view: while its body is
// within the fade switch distance of the camera its renderers show the fade variants of their materials,
// and its depth in front of the camera goes into each of them every frame so that the shader dithers it
// away. A dissolve (Progress above 0) forces the fade variants and scales the depth by (1 - Progress), so
// at 1 the object is dithered away entirely. The manager measures it at random delays by distance band.
// Main thread.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Rendering/DissolvedBase.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/RendererMaterialReferences.h"

namespace Engine {
class Camera;
}

namespace Rendering {

class RenderingModuleConfig;

class NearCamFadeObject : public DissolvedBase {
public:
    static constexpr float DissolveTransitionTime = 0.25f;
    static constexpr float MinimalDepthChange = 0.1f;
    static constexpr float MinDepthClamp = 0.0f;
    static constexpr float MaxDepthClamp = 2.0f;

    // Seconds of a dissolve; 0 or less dissolves at once. Scenes keep the standard time.
    float _transitionTime = DissolveTransitionTime;

    float TransitionTime() const override { return _transitionTime; }
    bool IsOnFade() const { return _isOnFade; }
    float SqrDistance() const { return _sqrDistance; }
    float RefreshTimer() const { return _refreshTimer; }
    void SetRefreshTimer(float seconds) { _refreshTimer = seconds; }
    bool IsActive() const { return _isActive; }
    // The depth last written to the materials; -1 when none was written since the last swap.
    float LastDepth() const { return _lastDepth; }
    const std::vector<RendererMaterialReferences>* RenderMaterials() const {
        return _renderMaterials ? &*_renderMaterials : nullptr;
    }

    // Registers with the manager and collects the renderers; nothing without a manager or when active.
    void Activate();
    // Puts the base materials back and leaves the manager; nothing when inactive.
    void Deactivate();
    void Initialize(NearCamFadeManager* controller,
                    std::shared_ptr<const RenderingModuleConfig> moduleConfig);

    // The manager's steps: the distance refresh and, while on fade, the depth pass.
    void Refresh(Engine::Vector3 cameraPosition);
    void SetDistanceToCamera(const Engine::Camera& camera);

    void SetBase(bool initialize);
    void SetFade();
    void SetDepth(float value);
    void RefreshRenderMaterials();

protected:
    void Start() override;
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }
    void OnDestroy() override { Deactivate(); }

    // A dissolve acts only through Progress, which the manager's steps read.
    void SetProgress() override {}
    void DissolveStarted() override {}
    void DissolveCompleted() override {}

private:
    float _refreshTimer = 0.0f;
    bool _isOnFade = false;
    float _sqrDistance = std::numeric_limits<float>::max();
    float _minDepth = std::numeric_limits<float>::max();
    std::optional<std::vector<RendererMaterialReferences>> _renderMaterials;
    bool _isActive = false;
    std::shared_ptr<const RenderingModuleConfig> _moduleConfig;
    Engine::Ref<NearCamFadeManager> _controller;
    std::array<Engine::Vector3, 8> _corners{};
    float _lastDepth = -1.0f;
};

}  // namespace Rendering
