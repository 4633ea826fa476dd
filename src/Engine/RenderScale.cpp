/*
 * Keeps the pipeline asset, device type and buffer scales in one static state shared by both
 * classes, so GraphicsSettings::Reset also restores the factors ScalableBufferManager reports.
 */
#include "Engine/RenderScale.h"

namespace Engine {

namespace {

struct State {
    RenderPipelineAsset pipeline;
    GraphicsDeviceType device = GraphicsDeviceType::Null;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

RenderPipelineAsset* GraphicsSettings::CurrentRenderPipeline() {
    // The pointer stays valid across Reset, which assigns over the same object; a holder then
    // reads render scale 1.
    return &TheState().pipeline;
}

GraphicsDeviceType GraphicsSettings::DeviceType() {
    return TheState().device;
}

void GraphicsSettings::SetDeviceType(GraphicsDeviceType type) {
    TheState().device = type;
}

void GraphicsSettings::Reset() {
    TheState() = State{};
}

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    TheState().widthScale = widthScale;
    TheState().heightScale = heightScale;
}

float ScalableBufferManager::WidthScaleFactor() {
    return TheState().widthScale;
}

float ScalableBufferManager::HeightScaleFactor() {
    return TheState().heightScale;
}

}  // namespace Engine
