#pragma once

// Frame rate and dynamic render scale (App::GraphicsManager()). Follows the settings "target_framerate" and
// "dynamic_resolution": while dynamic resolution is on, each refresh compares the GPU time of the latest
// frame with the frame-time budget and lowers the render scale at once, or raises it after enough frames
// with headroom, between 0.75 and 1. App refreshes it every frame, before the main-thread executor, and
// disposes it after the network manager. Main thread.

#include <array>
#include <memory>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Engine/Event.h"
#include "Engine/FrameTiming.h"

namespace Engine {
class RenderPipelineAsset;
}
namespace Core::Settings {
class SettingsManager;
}

namespace Core::Graphics {

class GraphicsManager : public Interfaces::IRefreshable, public IDisposable {
public:
    static constexpr unsigned scaleRaiseCounterLimit = 120;
    static constexpr unsigned scaleRaiseCounterSmallIncrement = 3;
    static constexpr unsigned scaleRaiseCounterBigIncrement = 10;
    static constexpr double headroomThreshold = 0.06;
    static constexpr double deltaThreshold = 0.035;
    static constexpr float scaleIncreaseBasis = 0.035f;
    static constexpr float scaleIncreaseSmallFactor = 0.25f;
    static constexpr float scaleIncreaseBigFactor = 1.0f;
    static constexpr float scaleHeadroomClampMin = 0.1f;
    static constexpr float scaleHeadroomClampMax = 0.5f;
    static constexpr unsigned numFrameTimings = 1;
    static constexpr float minScaleFactor = 0.75f;
    static constexpr float maxScaleFactor = 1.0f;
    // Applied when the frame-rate setting is not a positive number.
    static constexpr int DefaultTargetFrameRate = 30;

    // Applies both settings at once (full scale, the engine's target frame rate).
    explicit GraphicsManager(std::shared_ptr<Settings::SettingsManager> settingsManager);
    ~GraphicsManager() override;

    void Dispose() override;
    // One step of dynamic resolution; deltaTime is not used.
    void Refresh(float deltaTime) override;
    // Back to full scale; the next refresh reads no timing.
    void ResetScale();
    // The immediate-mode GUI hook, called by App in the engine's GUI pass: draws nothing.
    virtual void OnGUI() {}

    float CurrentScaleFactor() const { return currentScaleFactor; }
    int TargetFrameRate() const { return targetFrameRate; }
    double TargetFrameTime() const { return targetFrameTime; }
    bool PlatformSupported() const { return platformSupported; }

protected:
    // Follows no settings and touches nothing of the renderer (test doubles of the manager).
    GraphicsManager() = default;

private:
    void OnTargetFramerateChanged(float value);
    void OnDynamicResolutionChanged(float value);
    void GetFrameStats();
    void ApplyFactor(float factor);
    void SetResolutionScale(float scale);

    unsigned frameCount = 0;
    std::array<Engine::FrameTiming, numFrameTimings> frameTimings{};
    double frameTimeGPU = 0.0;
    double timeDeltaGPU = 0.0;
    unsigned scaleRaiseCounter = 0;
    float currentScaleFactor = 1.0f;
    bool platformSupported = true;
    std::shared_ptr<Settings::SettingsManager> settingsManager;
    Engine::RenderPipelineAsset* _pipelineAsset = nullptr;
    int targetFrameRate = DefaultTargetFrameRate;
    double targetFrameTime = 1000.0 / DefaultTargetFrameRate;
    bool useDynamicResolution = false;

    Engine::Subscription _targetFramerateChanged;
    Engine::Subscription _dynamicResolutionChanged;
};

}  // namespace Core::Graphics
