/*
 * Presents a device camera as a texture by forwarding to an installed backend. Play checks the
 * device, starts the capture and keeps a share of that backend, so Stop and the frame reads reach
 * the one that started the capture even after SetBackend installs another. While stopped, the
 * reads give null, zero or empty results.
 */
#include "Engine/WebCamTexture.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"

namespace Engine {

namespace {
std::shared_ptr<IWebCamBackend>& InstalledBackend() {
    static std::shared_ptr<IWebCamBackend> backend;
    return backend;
}
}  // namespace

void WebCamTexture::SetBackend(std::shared_ptr<IWebCamBackend> backend) {
    InstalledBackend() = std::move(backend);
}

std::shared_ptr<IWebCamBackend> WebCamTexture::Backend() {
    return InstalledBackend();
}

std::vector<WebCamDevice> WebCamTexture::Devices() {
    auto backend = InstalledBackend();
    return backend ? backend->Devices() : std::vector<WebCamDevice>{};
}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                             int requestedFps)
    : _deviceName(std::move(deviceName)),
      _requestedWidth(requestedWidth),
      _requestedHeight(requestedHeight),
      _requestedFps(requestedFps) {}

WebCamTexture::~WebCamTexture() {
    // An exception leaving a destructor would terminate the program, so a failing backend Stop is
    // logged instead.
    try {
        Stop();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void WebCamTexture::Play() {
    if (_playing) return;
    auto backend = InstalledBackend();
    if (!backend) throw std::runtime_error("WebCamTexture: no camera backend");
    const auto devices = backend->Devices();
    if (devices.empty()) throw std::runtime_error("WebCamTexture: no camera device");
    if (_deviceName.empty()) {
        // The chosen name is stored, so a later Play asks for this device by name even if the
        // device order has changed.
        _deviceName = devices.front().name;
    } else {
        bool found = false;
        for (const auto& d : devices) found = found || d.name == _deviceName;
        if (!found) throw std::runtime_error("WebCamTexture: no camera device named " + _deviceName);
    }
    // The playing state is set only after Start returns; if it throws, the texture stays stopped
    // and holds no backend.
    backend->Start(_deviceName, _requestedWidth, _requestedHeight, _requestedFps);
    _backend = std::move(backend);
    _playing = true;
}

void WebCamTexture::Stop() {
    if (!_playing) return;
    // Cleared before the backend call, so a Stop that throws still leaves the texture stopped and
    // the destructor does not repeat it.
    _playing = false;
    auto backend = std::exchange(_backend, nullptr);
    backend->Stop(_deviceName);
}

std::shared_ptr<const WebCamFrame> WebCamTexture::CurrentFrame() const {
    return _playing ? _backend->CurrentFrame(_deviceName) : nullptr;
}

int WebCamTexture::Width() const {
    auto frame = CurrentFrame();
    return frame ? frame->width : 0;
}

int WebCamTexture::Height() const {
    auto frame = CurrentFrame();
    return frame ? frame->height : 0;
}

std::vector<Color32> WebCamTexture::GetPixels32() const {
    auto frame = CurrentFrame();
    return frame ? frame->pixels : std::vector<Color32>{};
}

int WebCamTexture::VideoRotationAngle() const {
    return _playing ? _backend->VideoRotationAngle(_deviceName) : 0;
}

}  // namespace Engine
