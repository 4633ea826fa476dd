#pragma once

// The device camera as a texture. The camera itself is reached through IWebCamBackend, installed by the
// platform layer (tests install one that feeds frames); without a backend there is no camera device.
// Main-thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Color32.h"
#include "Engine/Texture.h"

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
    // The capture sizes the camera offers; may be empty.
    std::vector<Resolution> availableResolutions;
};

// One captured picture: width x height pixels, row by row (the layout of Texture2D).
struct WebCamFrame {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

class IWebCamBackend {
public:
    virtual ~IWebCamBackend() = default;
    virtual std::vector<WebCamDevice> Devices() = 0;
    // Starts capturing; the camera may deliver another size or rate than requested.
    virtual void Start(const std::string& deviceName, int requestedWidth, int requestedHeight,
                       int requestedFps) = 0;
    virtual void Stop(const std::string& deviceName) = 0;
    // The latest frame of a started device; nullptr before its first frame.
    virtual std::shared_ptr<const WebCamFrame> CurrentFrame(const std::string& deviceName) = 0;
    // Clockwise degrees the picture must be turned to appear upright.
    virtual int VideoRotationAngle(const std::string& deviceName) = 0;
};

class WebCamTexture final : public Texture {
public:
    // nullptr removes the backend.
    static void SetBackend(std::shared_ptr<IWebCamBackend> backend);
    static std::shared_ptr<IWebCamBackend> Backend();
    // The cameras of the installed backend (none without one).
    static std::vector<WebCamDevice> Devices();

    // An empty device name means the first device.
    WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFps);
    ~WebCamTexture() override;
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    // std::runtime_error when there is no backend or no such device. Playing twice does nothing.
    void Play();
    // Not playing: nothing.
    void Stop();
    bool IsPlaying() const { return _playing; }

    const std::string& DeviceName() const { return _deviceName; }
    int RequestedWidth() const { return _requestedWidth; }
    int RequestedHeight() const { return _requestedHeight; }
    int RequestedFps() const { return _requestedFps; }

    // The latest frame while playing; nullptr when stopped or before the first frame. Read the size and the
    // pixels from one frame: a later call may return a newer one.
    std::shared_ptr<const WebCamFrame> CurrentFrame() const;
    // Of the latest frame; 0 when there is none.
    int Width() const override;
    int Height() const override;
    std::vector<Color32> GetPixels32() const;
    int VideoRotationAngle() const;

private:
    std::shared_ptr<IWebCamBackend> _backend;
    std::string _deviceName;
    int _requestedWidth;
    int _requestedHeight;
    int _requestedFps;
    bool _playing = false;
};

}  // namespace Engine
