#pragma once

// What game logic sets of the render pipeline: the pipeline asset's render scale, the scalable render
// buffers and the graphics interface in use. The headless engine keeps the values for whoever renders and
// for tests. Main-thread only.

namespace Engine {

enum class GraphicsDeviceType { Null = 4, OpenGLES3 = 11, Metal = 16, Vulkan = 21 };

class RenderPipelineAsset {
public:
    // 1 by default.
    float RenderScale() const { return _renderScale; }
    void SetRenderScale(float scale) { _renderScale = scale; }

private:
    float _renderScale = 1.0f;
};

class GraphicsSettings {
public:
    // The pipeline asset in use (always one in this engine).
    static RenderPipelineAsset* CurrentRenderPipeline();
    // Null in the headless engine unless set.
    static GraphicsDeviceType DeviceType();
    static void SetDeviceType(GraphicsDeviceType type);
    // Render scale 1, buffers at 1, device Null.
    static void Reset();
};

class ScalableBufferManager {
public:
    static void ResizeBuffers(float widthScale, float heightScale);
    static float WidthScaleFactor();
    static float HeightScaleFactor();
};

}  // namespace Engine
