#pragma once

// Whether far scenery is drawn as impostors on this device, and the scene's set-up of the impostor
// package: the registered device with its tier, and the main object, camera manager, camera and light that
// the scene hands in. The manager is enabled only when impostors are on for the device and the set-up is
// complete. Static state shared by every scene. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Rendering/DeviceClassifier.h"

namespace Engine {
class Camera;
class CameraImpostorsManager;
class GameObject;
class Light;
}  // namespace Engine

namespace Rendering {

class GlobalManager {
public:
    class DeviceData {
    public:
        DeviceData(const std::string& device, std::uint32_t mbRAM);
        const std::string& Device() const { return _device; }
        std::uint32_t MbRAM() const { return _mbRAM; }
        ImpostorsDeviceTier DeviceTier() const { return _deviceTier; }

    private:
        std::string _device;
        std::uint32_t _mbRAM;
        ImpostorsDeviceTier _deviceTier;
    };

    class RuntimeSetup {
    public:
        static Engine::GameObject* MainPrefab();
        static void SetMainPrefab(Engine::GameObject* value);
        static Engine::CameraImpostorsManager* CameraManager();
        // Without a main object, the manager's parent object becomes it.
        static void SetCameraManager(Engine::CameraImpostorsManager* value);
        static Engine::Camera* Camera();
        static void SetCamera(Engine::Camera* value);
        static Engine::Light* Light();
        static void SetLight(Engine::Light* value);
        static BoolOrUndefined EnabledInScene();
        static void UpdateSceneSetup();
    };

    static bool DoLog;

    static void RegisterDevice(const std::string& device, std::uint32_t mbRAM);
    // std::logic_error "[Impostors] Device tier is accessed before device itself is registered." before a
    // device is registered.
    static ImpostorsDeviceTier DeviceTier();
    static const DeviceData* Device();
    static BoolOrUndefined EnabledGlobal();

    static void Log(const std::string& message);
    static std::string LogDeviceString();
    static std::string LogFullStateString();
    static void LogFullState();

    // No device, no scene set-up (a new run; tests).
    static void Reset();
};

}  // namespace Rendering
