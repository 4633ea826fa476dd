/*
 * Stands in for the camera behind Engine::WebCamTexture, so tests run without a device. A test
 * makes a ScopedFakeWebCam, fills the public fields through its arrow operator and then drives the
 * texture code. That code calls back into the overrides, which answer from the same fields and log
 * into them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/WebCamTexture.h"

namespace UtilsTest {

// A camera whose pictures are scripted: each read of the current frame hands out the next scripted frame,
// the last one repeating. Records starts and stops.
class FakeWebCam final : public Engine::IWebCamBackend {
public:
    struct StartCall {
        std::string device;
        int width;
        int height;
        int fps;
    };

    std::vector<Engine::WebCamDevice> devices;
    std::vector<std::shared_ptr<const Engine::WebCamFrame>> frames;
    std::vector<StartCall> starts;
    int stops = 0;
    int reads = 0;
    int rotation = 0;
    bool playing = false;

    void AddFrame(Engine::WebCamFrame frame) {
        frames.push_back(std::make_shared<Engine::WebCamFrame>(std::move(frame)));
    }

    std::vector<Engine::WebCamDevice> Devices() override { return devices; }
    void Start(const std::string& device, int width, int height, int fps) override {
        starts.push_back({device, width, height, fps});
        playing = true;
    }
    void Stop(const std::string&) override {
        ++stops;
        playing = false;
    }
    std::shared_ptr<const Engine::WebCamFrame> CurrentFrame(const std::string&) override {
        // Must come first, since size() - 1 would wrap around on an empty list. A read without
        // frames isn't counted.
        if (frames.empty()) return nullptr;
        // With two frames, reads 0, 1, 2 and 3 give indexes 0, 1, 1 and 1.
        const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(reads), frames.size() - 1);
        ++reads;
        return frames[index];
    }
    int VideoRotationAngle(const std::string&) override { return rotation; }
};

// Installs a FakeWebCam for the life of the scope.
class ScopedFakeWebCam {
public:
    ScopedFakeWebCam() : cam(std::make_shared<FakeWebCam>()) { Engine::WebCamTexture::SetBackend(cam); }
    ~ScopedFakeWebCam() { Engine::WebCamTexture::SetBackend(nullptr); }
    // A copy's destructor would clear the backend while the first scope still needs it.
    ScopedFakeWebCam(const ScopedFakeWebCam&) = delete;
    ScopedFakeWebCam& operator=(const ScopedFakeWebCam&) = delete;
    FakeWebCam* operator->() const { return cam.get(); }

    std::shared_ptr<FakeWebCam> cam;
};

}  // namespace UtilsTest
