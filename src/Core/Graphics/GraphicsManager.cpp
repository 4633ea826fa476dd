/*
 * Keeps the GPU frame time within a budget by changing the render scale. The settings callbacks
 * set the budget and the on/off switch; each refresh then reads the latest timing and works on a
 * factor from 0 to 1, which is mapped to the real scale only when applied. Lowering is immediate,
 * while raising goes through a counter that any lowering clears.
 */
#include "Core/Graphics/GraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Core/Settings/SettingsManager.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/RenderScale.h"

namespace Core::Graphics {

namespace {

float Clamp01(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

}  // namespace

GraphicsManager::GraphicsManager(std::shared_ptr<Settings::SettingsManager> settings)
    : settingsManager(std::move(settings)) {
    if (!settingsManager) throw std::invalid_argument("GraphicsManager: there is no SettingsManager");
    // Fetched before the settings are applied, because applying them resets the scale and that
    // writes to this asset.
    _pipelineAsset = Engine::GraphicsSettings::CurrentRenderPipeline();

    _targetFramerateChanged = settingsManager->targetFramerate.OnValueChanged.Subscribe(
        [this](float value) { OnTargetFramerateChanged(value); });
    // Called directly so that the current value takes effect now, without waiting for a change.
    OnTargetFramerateChanged(settingsManager->targetFramerate.value.Value());
    _dynamicResolutionChanged = settingsManager->dynamicResolution.OnValueChanged.Subscribe(
        [this](float value) { OnDynamicResolutionChanged(value); });
    OnDynamicResolutionChanged(settingsManager->dynamicResolution.value.Value());

    const bool timed = Engine::FrameTimingManager::GetCpuTimerFrequency() != 0 &&
                       Engine::FrameTimingManager::GetGpuTimerFrequency() != 0;
    // Metal is accepted without timer frequencies; elsewhere both the CPU and the GPU timer must
    // report one. Without support only the scaling stops, and the target frame rate is still
    // followed.
    if (Engine::GraphicsSettings::DeviceType() != Engine::GraphicsDeviceType::Metal && !timed) {
        platformSupported = false;
        Engine::Debug::Log("GraphicsManager platform doesn't support dynamic resolution.");
    }
}

GraphicsManager::~GraphicsManager() = default;

void GraphicsManager::Dispose() {
    // Both callbacks capture this object, so they are detached here.
    _targetFramerateChanged.Unsubscribe();
    _dynamicResolutionChanged.Unsubscribe();
}

void GraphicsManager::OnTargetFramerateChanged(float value) {
    // Zero, a negative or a non-number would make the budget unbounded or meaningless.
    const bool usable = std::isfinite(value) && value >= 1.0f && value < 1.0e6f;
    targetFrameRate = usable ? static_cast<int>(value) : DefaultTargetFrameRate;
    targetFrameTime = 1000.0 / targetFrameRate;
    Engine::Application::SetTargetFrameRate(targetFrameRate);
    ResetScale();
}

void GraphicsManager::OnDynamicResolutionChanged(float value) {
    useDynamicResolution = value > 0.0f;
    if (!useDynamicResolution) ResetScale();
}

void GraphicsManager::ResetScale() {
    frameCount = 0;
    currentScaleFactor = 1.0f;
    SetResolutionScale(1.0f);
}

void GraphicsManager::SetResolutionScale(float scale) {
    Engine::ScalableBufferManager::ResizeBuffers(scale, scale);
    if (_pipelineAsset) _pipelineAsset->SetRenderScale(scale);
}

void GraphicsManager::GetFrameStats() {
    // The count only marks the first refresh after a reset, which is skipped; it does not go
    // beyond 1.
    if (frameCount == 0) {
        frameCount = 1;
        return;
    }
    Engine::FrameTimingManager::CaptureFrameTimings();
    const auto read = Engine::FrameTimingManager::GetLatestTimings(numFrameTimings, frameTimings);
    if (read == 0) return;
    const Engine::FrameTiming& latest = frameTimings[0];
    // A timing whose completion stamp precedes its present call is not used, and the previous
    // figures stay in force.
    if (latest.cpuTimeFrameComplete < latest.cpuTimePresentCalled) return;
    // Zero stands for no reading yet, so the first one yields no delta.
    if (frameTimeGPU != 0.0) timeDeltaGPU = latest.gpuFrameTime - frameTimeGPU;
    frameTimeGPU = latest.gpuFrameTime;
}

void GraphicsManager::Refresh(float /*deltaTime*/) {
    if (!useDynamicResolution || !platformSupported) return;
    GetFrameStats();

    const double headroom = targetFrameTime - frameTimeGPU;
    // Over budget: at a 33.3 ms target, a 40 ms frame has a headroom of -6.7 ms, so the factor
    // falls by 0.2, from 1 to 0.8.
    if (headroom < 0.0) {
        scaleRaiseCounter = 0;
        ApplyFactor(Clamp01(currentScaleFactor + headroom / targetFrameTime));
        return;
    }
    // Still within budget, but another rise of the same size would exceed it. With 3.3 ms left and
    // a rise of 5 ms, the factor falls by 0.15 in advance.
    if (timeDeltaGPU > headroom) {
        scaleRaiseCounter = 0;
        ApplyFactor(Clamp01(currentScaleFactor - timeDeltaGPU / targetFrameTime));
        return;
    }
    // A falling GPU time reaches the limit of 120 in 12 refreshes; a steady one with enough
    // headroom needs 40. When neither holds, the counter keeps its value.
    if (timeDeltaGPU < 0.0) {
        scaleRaiseCounter += scaleRaiseCounterBigIncrement;
    } else if (headroom > targetFrameTime * headroomThreshold &&
               timeDeltaGPU < targetFrameTime * deltaThreshold) {
        scaleRaiseCounter += scaleRaiseCounterSmallIncrement;
    }
    if (scaleRaiseCounter < scaleRaiseCounterLimit) return;

    const float share = static_cast<float>(headroom / targetFrameTime);
    // Headroom from 10% to 50% of the budget maps to 0 to 1. At 30%, t is 0.5 and the factor grows
    // by 0.035 * 0.625, about 0.022.
    const float t = share < scaleHeadroomClampMin
                        ? 0.0f
                        : (std::min(share, scaleHeadroomClampMax) - scaleHeadroomClampMin) /
                              (scaleHeadroomClampMax - scaleHeadroomClampMin);
    const float increase = scaleIncreaseBasis * (scaleIncreaseSmallFactor +
                                                 (scaleIncreaseBigFactor - scaleIncreaseSmallFactor) * t);
    scaleRaiseCounter = 0;
    ApplyFactor(Clamp01(currentScaleFactor + increase));
}

void GraphicsManager::ApplyFactor(float factor) {
    currentScaleFactor = factor;
    // Factor 0 gives scale 0.75, 0.8 gives 0.95 and 1 gives full scale.
    SetResolutionScale(minScaleFactor + factor * (maxScaleFactor - minScaleFactor));
}

}  // namespace Core::Graphics
