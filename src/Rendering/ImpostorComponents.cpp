/*
 * Feeds GlobalManager with the device and the scene's impostor set-up, and configures single
 * scenery objects from it. The setter components write into the shared RuntimeSetup and clear only
 * an entry that is still their own. SetImpostorLOD reads the enabled state from that set-up and
 * calls RuntimeConfigurator on each Update until the state is decided, then removes or disables
 * itself.
 */
#include "Rendering/ImpostorComponents.h"

#include <stdexcept>

#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalManager.h"
#include "Rendering/ImpostorQuality.h"

namespace Rendering {

using SceneSetup = GlobalManager::RuntimeSetup;

void SetDeviceInfo::Start() {
    if (fakeInBuild)
        RegisterFakeDevice();
    else
        RegisterRealDevice();
}

void SetDeviceInfo::RegisterFakeDevice() {
    GlobalManager::RegisterDevice(device, mbRAM);
}

void SetDeviceInfo::RegisterRealDevice() {
    const int memory = Engine::SystemInfo::SystemMemorySize();
    GlobalManager::RegisterDevice(Engine::SystemInfo::DeviceModel(),
                                  static_cast<std::uint32_t>(memory < 0 ? 0 : memory));
}

void SetImpostorsCamera::SetAsActive() {
    if (auto* camera = GetComponent<Engine::Camera>()) SceneSetup::SetCamera(camera);
}
void SetImpostorsCamera::UnsetAsActive() {
    auto* camera = GetComponent<Engine::Camera>();
    // Clears the entry only if it still holds this camera. When camera B has been set after camera
    // A, disabling A must not remove B. The other setters follow the same rule.
    if (camera && SceneSetup::Camera() == camera) SceneSetup::SetCamera(nullptr);
}

void SetImpostorsLight::SetAsActive() {
    if (auto* light = GetComponent<Engine::Light>()) SceneSetup::SetLight(light);
}
void SetImpostorsLight::UnsetAsActive() {
    auto* light = GetComponent<Engine::Light>();
    if (light && SceneSetup::Light() == light) SceneSetup::SetLight(nullptr);
}

void SetImpostorsCameraManager::SetAsActive() {
    if (auto* manager = val.Get()) SceneSetup::SetCameraManager(manager);
}
void SetImpostorsCameraManager::UnsetAsActive() {
    // The comparison uses the present val, so val must not change while its manager is registered,
    // or the old one stays in the set-up.
    if (auto* manager = val.Get(); manager && SceneSetup::CameraManager() == manager)
        SceneSetup::SetCameraManager(nullptr);
}

void SetImpostorsMainPrefab::SetAsActive() {
    if (auto* root = prefabRoot.Get()) SceneSetup::SetMainPrefab(root);
}
void SetImpostorsMainPrefab::UnsetAsActive() {
    if (auto* root = prefabRoot.Get(); root && SceneSetup::MainPrefab() == root)
        SceneSetup::SetMainPrefab(nullptr);
}

void ImpostorsDebugToggle::DoToggle() {
    // The manager found on the own object is kept in the field for later toggles.
    if (!cameraManager) cameraManager = GetComponent<Engine::CameraImpostorsManager>();
    if (auto* manager = cameraManager.Get()) manager->debugMode = !manager->debugMode;
}

void GlobalManagerDebug::DoDebug() {
    GlobalManager::LogFullState();
}

// Restores the waiting state: ordinary levels shown, impostor off, and this component on so that
// its Update can run.
void SetImpostorLOD::ResetEnabledStates() {
    if (auto* group = lodGroup.Get()) group->SetEnabled(true);
    if (auto* impostor = impostorLODGroup.Get()) impostor->SetEnabled(false);
    SetEnabled(true);
}

void SetImpostorLOD::Setup(bool isRuntimeAutoCall) {
    // The runtime call skips the lookup when both references are set. A call from the editor
    // always looks, and a component on the own object then replaces a reference to another one.
    if (!lodGroup || !impostorLODGroup || !isRuntimeAutoCall) {
        if (auto* own = GetComponent<Engine::LODGroup>(); own && own != lodGroup.Get()) lodGroup = own;
        if (auto* own = GetComponent<Engine::ImpostorLODGroup>(); own && own != impostorLODGroup.Get())
            impostorLODGroup = own;
        ResetEnabledStates();
    }
    _transform = GetTransform();
    if (!isRuntimeAutoCall) {
        // The editor call ignores the scene's state and writes values for the Normal tier. The
        // reset after it puts the enabled flags back to waiting, so the runtime call still decides
        // whether the impostor is shown.
        RuntimeConfigurator::ConfigureWithTier(_transform.Get(), lodGroup.Get(), impostorLODGroup.Get(),
                                               BoolOrUndefined::On, false, ImpostorsDeviceTier::Normal);
        ResetEnabledStates();
        return;
    }
    // False means that the state is still undefined; the component stays enabled and Update tries
    // again.
    if (!RuntimeConfigurator::Configure(_transform.Get(), lodGroup.Get(), impostorLODGroup.Get(),
                                        SceneSetup::EnabledInScene(), true))
        return;
    // Reached for both on and off, since either settles the object. A component that is only
    // disabled configures its object again when it is next enabled.
    if (removeOnDisable)
        Engine::Object::Destroy(this);
    else
        SetEnabled(false);
}

void SetImpostorLOD::LogLODGroup() {
    if (!lodGroup) lodGroup = GetComponent<Engine::LODGroup>();
    auto* group = lodGroup.Get();
    if (!group) throw std::logic_error("No LOD group found");
    std::string text = "<" + Name() + "> -> LODGroup:\n";
    bool first = true;
    for (const auto& lod : group->GetLODs()) {
        std::string names;
        // An empty renderer slot is listed as "null", so gaps in a level show up in the log.
        for (const auto& renderer : lod.renderers) {
            if (!names.empty()) names += ", ";
            names += renderer ? renderer->Name() : std::string("null");
        }
        if (!first) text += ",\n";
        first = false;
        text += Engine::Format("\ttransition: {0},\twidth: {1},\t[ {2} ]", lod.screenRelativeTransitionHeight,
                               lod.fadeTransitionWidth, names);
    }
    Engine::Debug::Log(text + "\n");
}

}  // namespace Rendering
