#pragma once

// The one registry of near-camera fade objects. After all movement of each frame it re-measures them at
// staggered random delays chosen by distance band (cut short when the camera jumps), and writes the depth
// of those on fade. Switched off while a scene has its own staged camera (cinematics). It survives scene
// changes; the start scene places it with the rendering configuration and the dither pattern. Main thread.

#include <memory>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Random.h"
#include "Engine/Ref.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Rendering {

class NearCamFadeObject;
class RenderingModuleConfig;

class NearCamFadeManager : public Engine::Component {
public:
    NearCamFadeManager();
    ~NearCamFadeManager() override;

    // The live manager, or nullptr.
    static NearCamFadeManager* Instance();

    float _minDistance = 0.5f;
    float _fadeSize = 1.0f;
    std::shared_ptr<Engine::Texture2D> _ditherTex;

    // The global configuration's rendering module; without one, the built-in bands and no switch distance.
    void SetModuleConfig(std::shared_ptr<const RenderingModuleConfig> config);
    const std::shared_ptr<const RenderingModuleConfig>& ModuleConfig() const { return _moduleConfig; }
    // The source of the refresh delays (the engine's shared one by default).
    void SetRandomSource(Engine::RandomSource* random) { _random = random; }

    bool IsEnabled() const { return _isEnabled; }
    // Also writes the global fade offset and range: the component's values when enabled, 0 otherwise.
    void SetEnabled(bool isEnabled);
    void Register(NearCamFadeObject* fadeObject);
    void Unregister(NearCamFadeObject* fadeObject);
    bool IsRegistered(const NearCamFadeObject* fadeObject) const;
    // The delay before the next refresh of an object at this squared distance.
    float RefreshTimeForSqrDistance(float sqrDistance);
    // Back to the state of a new manager: no camera, no objects, no configuration.
    void OnRuntimeInitialization();

    void Dispose() {}

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Engine::Ref<NearCamFadeObject>> _objectsList;
    bool _objectsArrayRefresh = false;
    std::vector<Engine::Ref<NearCamFadeObject>> _objectsArray;
    Engine::Ref<Engine::Transform> _cameraTransform;
    Engine::Vector3 _lastCameraPosition{};
    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<const RenderingModuleConfig> _moduleConfig;
    bool _isEnabled = true;
    Engine::RandomSource* _random = nullptr;
};

}  // namespace Rendering
