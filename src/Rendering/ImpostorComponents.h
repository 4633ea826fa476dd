#pragma once

// Scene components that hand the device and the scene's impostor set-up to GlobalManager, and the one-shot
// SetImpostorLOD that configures one scenery object once the state is known. The setters hand their object
// in when created or enabled and take it back when disabled or destroyed. Main thread.

#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Impostors.h"
#include "Engine/LODGroup.h"
#include "Engine/Ref.h"

namespace Rendering {

class SetDeviceInfo : public Engine::Component {
public:
    std::string device = "Galaxy A32";
    std::uint32_t mbRAM = 6144;
    bool fakeInBuild = false;

    void RegisterFakeDevice();
    void RegisterRealDevice();

protected:
    void Start() override;
};

// Hands one piece of the scene's set-up in while it lives and is enabled.
class ImpostorsSetupPiece : public Engine::Component {
public:
    virtual void SetAsActive() = 0;
    virtual void UnsetAsActive() = 0;

protected:
    void Awake() override { SetAsActive(); }
    void OnEnable() override { SetAsActive(); }
    void OnDisable() override { UnsetAsActive(); }
    void OnDestroy() override { UnsetAsActive(); }
};

// The camera on its object.
class SetImpostorsCamera : public ImpostorsSetupPiece {
public:
    void SetAsActive() override;
    void UnsetAsActive() override;
};

// The light on its object.
class SetImpostorsLight : public ImpostorsSetupPiece {
public:
    void SetAsActive() override;
    void UnsetAsActive() override;
};

class SetImpostorsCameraManager : public ImpostorsSetupPiece {
public:
    Engine::Ref<Engine::CameraImpostorsManager> val;
    void SetAsActive() override;
    void UnsetAsActive() override;
};

class SetImpostorsMainPrefab : public ImpostorsSetupPiece {
public:
    Engine::Ref<Engine::GameObject> prefabRoot;
    void SetAsActive() override;
    void UnsetAsActive() override;
};

class ImpostorsDebugToggle : public Engine::Component {
public:
    Engine::Ref<Engine::CameraImpostorsManager> cameraManager;
    void DoToggle();
};

class GlobalManagerDebug : public Engine::Component {
public:
    void DoDebug();
};

// Waits while the impostor state is undefined, configures its object once it is on or off, then removes
// itself (or only disables itself without removeOnDisable).
class SetImpostorLOD : public Engine::Component {
public:
    Engine::Ref<Engine::LODGroup> lodGroup;
    Engine::Ref<Engine::ImpostorLODGroup> impostorLODGroup;
    bool removeOnDisable = true;

    void Setup(bool isRuntimeAutoCall);
    void InitialSetup() { Setup(false); }
    void Reset() { Setup(false); }
    // std::logic_error "No LOD group found" without a group.
    void LogLODGroup();

protected:
    void OnEnable() override { Setup(true); }
    void Update() override { Setup(true); }

private:
    void ResetEnabledStates();

    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Rendering
