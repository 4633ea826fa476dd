/*
 * Keeps the device and scene objects for impostor drawing in one static State and pushes them into
 * the camera manager. RegisterDevice decides the global switch from the device tier; the
 * RuntimeSetup setters store what the scene hands in. Both paths end in UpdateSceneSetup, which
 * can run with any part still absent, so registration and setters may come in any order.
 * EnabledInScene combines the switch with the completeness of the set-up, and its answer decides
 * whether the manager runs.
 */
#include "Rendering/GlobalManager.h"

#include <optional>
#include <stdexcept>

#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/Light.h"
#include "Engine/Transform.h"
#include "Rendering/ImpostorQuality.h"

namespace Rendering {

namespace {

// Everything that Reset has to forget sits in this one struct, so a single assignment of a fresh
// State clears it. A new field that should survive a reset does not belong here.
struct State {
    std::optional<GlobalManager::DeviceData> deviceData;
    BoolOrUndefined enabledGlobal = BoolOrUndefined::Undefined;
    Engine::Ref<Engine::GameObject> mainPrefab;
    Engine::Ref<Engine::CameraImpostorsManager> cameraManager;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Light> light;
    bool wasFullSet = false;
};

// Built on the first call, so it is ready even when used during static initialisation of another
// source file.
State& TheState() {
    static State state;
    return state;
}

std::string NameOf(const Engine::Object* object) {
    return object ? object->Name() : std::string("null");
}

template <class M>
void LogSet(const char* what, M* old, M* value) {
    if (!GlobalManager::DoLog) return;
    if (value)
        Engine::Debug::Log(Engine::Format("[Impostors] {0}: Setting from <{1}> to: <{2}>", what, NameOf(old),
                                          NameOf(value)));
    else if (old)
        Engine::Debug::Log(Engine::Format("[Impostors] {0}: Un-setting: <{1}>", what, NameOf(old)));
}

// Returns true only when the slot really changed. The setters update the scene on true alone, so
// handing in the same object again does nothing. The old pointer is read before the slot is
// overwritten because the log names both objects.
template <class M>
bool Assign(const char* what, Engine::Ref<M>& slot, M* value) {
    M* old = slot.Get();
    if (old == value) return false;
    LogSet(what, old, value);
    slot = value;
    return true;
}

}  // namespace

bool GlobalManager::DoLog = false;

// The tier comes from the name as passed in, not from the trimmed _device, which is filled only
// afterwards.
GlobalManager::DeviceData::DeviceData(const std::string& device, std::uint32_t mbRAM)
    : _mbRAM(mbRAM), _deviceTier(DeviceClassifier::DetectDeviceTier(device, mbRAM)) {
    // The model is kept trimmed, not normalised.
    const auto first = device.find_first_not_of(" \t\n\r\f\v");
    const auto last = device.find_last_not_of(" \t\n\r\f\v");
    // For "  Foo Bar " first is 2 and last is 8, so 7 characters are kept: "Foo Bar". A name of
    // blanks only finds no first character and leaves _device empty.
    if (first != std::string::npos) _device = device.substr(first, last - first + 1);
}

void GlobalManager::RegisterDevice(const std::string& device, std::uint32_t mbRAM) {
    State& s = TheState();
    // A second registration replaces the earlier device. The switch is then recomputed before
    // UpdateSceneSetup, which reads both.
    s.deviceData.emplace(device, mbRAM);
    s.enabledGlobal = s.deviceData->DeviceTier() != ImpostorsDeviceTier::BlackList ? BoolOrUndefined::On
                                                                                   : BoolOrUndefined::Off;
    Log(Engine::Format("Device registered: {0}\nEnabled: {1}", LogDeviceString(), ToString(s.enabledGlobal)));
    RuntimeSetup::UpdateSceneSetup();
}

ImpostorsDeviceTier GlobalManager::DeviceTier() {
    const auto& data = TheState().deviceData;
    if (!data)
        throw std::logic_error("[Impostors] Device tier is accessed before device itself is registered.");
    return data->DeviceTier();
}

// Returns nullptr before registration, where DeviceTier throws. The pointer leads into the static
// State, so it must not be kept across a later RegisterDevice or Reset.
const GlobalManager::DeviceData* GlobalManager::Device() {
    const auto& data = TheState().deviceData;
    return data ? &*data : nullptr;
}

BoolOrUndefined GlobalManager::EnabledGlobal() {
    return TheState().enabledGlobal;
}

void GlobalManager::Log(const std::string& message) {
    if (DoLog) Engine::Debug::Log("[Impostors] " + message);
}

std::string GlobalManager::LogDeviceString() {
    const auto& data = TheState().deviceData;
    if (!data) return "<null>";
    return Engine::Format("<{0}> / {1} Mb (Tier: {2})", data->Device(), data->MbRAM(),
                          ToString(data->DeviceTier()));
}

// Can be called at any time: an unregistered device shows as "<null>" and an empty slot as the
// name "null".
std::string GlobalManager::LogFullStateString() {
    const State& s = TheState();
    return "[Impostors] Device: " + LogDeviceString() + "\n" +
           Engine::Format("Enabled (globally/in-scene): {0} / {1}", ToString(s.enabledGlobal),
                          ToString(RuntimeSetup::EnabledInScene())) +
           "\n" + Engine::Format("Main prefab: <{0}>", NameOf(s.mainPrefab.Get())) + "\n" +
           Engine::Format("Manager: <{0}>", NameOf(s.cameraManager.Get())) + "\n" +
           Engine::Format("Camera: <{0}>", NameOf(s.camera.Get())) + "\n" +
           Engine::Format("Light: <{0}>", NameOf(s.light.Get()));
}

// Logs even while DoLog is off, unlike Log.
void GlobalManager::LogFullState() {
    Engine::Debug::Log(LogFullStateString() + "\n");
}

// The active quality is held outside State and so needs its own call. DoLog keeps its value, and
// the scene objects are only let go of, not disabled.
void GlobalManager::Reset() {
    TheState() = State{};
    RuntimeConfigurator::SetActiveQuality(QualitySetting::Disabled());
}

Engine::GameObject* GlobalManager::RuntimeSetup::MainPrefab() {
    return TheState().mainPrefab.Get();
}
void GlobalManager::RuntimeSetup::SetMainPrefab(Engine::GameObject* value) {
    if (Assign("Main prefab", TheState().mainPrefab, value)) UpdateSceneSetup();
}
Engine::CameraImpostorsManager* GlobalManager::RuntimeSetup::CameraManager() {
    return TheState().cameraManager.Get();
}
void GlobalManager::RuntimeSetup::SetCameraManager(Engine::CameraImpostorsManager* value) {
    State& s = TheState();
    if (!Assign("Camera Manager", s.cameraManager, value)) return;
    Engine::Transform* parent = value ? value->GetTransform()->Parent() : nullptr;
    // SetMainPrefab runs UpdateSceneSetup itself once it has filled the empty slot, so each branch
    // leads to one update. The manager is already stored by then, and that update sees both.
    if (!s.mainPrefab && parent)
        SetMainPrefab(parent->GetGameObject());
    else
        UpdateSceneSetup();
}
Engine::Camera* GlobalManager::RuntimeSetup::Camera() {
    return TheState().camera.Get();
}
void GlobalManager::RuntimeSetup::SetCamera(Engine::Camera* value) {
    if (Assign("Camera", TheState().camera, value)) UpdateSceneSetup();
}
Engine::Light* GlobalManager::RuntimeSetup::Light() {
    return TheState().light.Get();
}
void GlobalManager::RuntimeSetup::SetLight(Engine::Light* value) {
    if (Assign("Light", TheState().light, value)) UpdateSceneSetup();
}

// Off or Undefined from the global switch passes straight through. With the switch on, an
// incomplete set-up gives Undefined, not Off. The camera and light are looked up on the manager,
// so ones it already had count even when nobody called SetCamera or SetLight.
BoolOrUndefined GlobalManager::RuntimeSetup::EnabledInScene() {
    const State& s = TheState();
    if (s.enabledGlobal != BoolOrUndefined::On) return s.enabledGlobal;
    const auto* manager = s.cameraManager.Get();
    if (!s.mainPrefab || !manager || !manager->mainCamera || !manager->directionalLight)
        return BoolOrUndefined::Undefined;
    return BoolOrUndefined::On;
}

void GlobalManager::RuntimeSetup::UpdateSceneSetup() {
    State& s = TheState();
    // The main object is only ever activated here; a switch that is Off or Undefined leaves it as
    // it is.
    if (Engine::GameObject* main = s.mainPrefab.Get();
        main && !main->ActiveSelf() && s.enabledGlobal == BoolOrUndefined::On)
        main->SetActive(true);
    if (Engine::CameraImpostorsManager* manager = s.cameraManager.Get()) {
        // The camera and light go in before EnabledInScene is asked, because it reads them from
        // the manager. An empty slot leaves the manager's own value in place.
        if (s.camera && s.camera.Get() != manager->mainCamera.Get()) manager->mainCamera = s.camera.Get();
        if (s.light && s.light.Get() != manager->directionalLight.Get())
            manager->directionalLight = s.light.Get();
        const bool enable = EnabledInScene() == BoolOrUndefined::On;
        // Undefined counts as not enabled. The comparison avoids a SetEnabled call that would
        // change nothing.
        if (manager->Enabled() != enable) manager->SetEnabled(enable);
    }
    if (DoLog) {
        const bool full = s.cameraManager && s.mainPrefab && s.camera && s.light;
        // wasFullSet makes each message appear once per change. The warning needs an earlier full
        // set-up, so the incomplete steps while a scene is still being wired stay silent. The flag
        // moves only while DoLog is on.
        if (s.wasFullSet && !full) {
            s.wasFullSet = false;
            Engine::Debug::LogWarning(
                s.cameraManager ? Engine::Format("[Impostors] Runtime setup isn't fully configured: <{0}>",
                                                 NameOf(s.cameraManager.Get()))
                                : std::string("[Impostors] Runtime setup isn't fully configured"));
        } else if (!s.wasFullSet && full) {
            Engine::Debug::Log(Engine::Format("[Impostors] Runtime setup is fully configured: <{0}>",
                                              NameOf(s.cameraManager.Get())));
            s.wasFullSet = true;
        }
    }
    // The quality settings depend on the tier, so they wait until a device is registered.
    if (s.deviceData) RuntimeConfigurator::UpdateCachedQualitySettings(s.deviceData->DeviceTier());
}

}  // namespace Rendering
