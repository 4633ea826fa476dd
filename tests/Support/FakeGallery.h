#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/NativeGallery.h"
#include "Engine/Texture.h"
#include "Engine/WebCamTexture.h"
#include "Utils/QRCodeUtils.h"

namespace TestSupport {

// A gallery whose pictures are set by the test: the picker records its request and keeps the callback
// until the test picks (Pick); loading answers from the pictures by path (a missing path loads nothing).
class FakeGallery final : public Engine::INativeGalleryBackend {
public:
    struct Request {
        std::string title;
        std::string mime;
    };

    std::map<std::string, std::shared_ptr<Engine::Texture2D>> pictures;
    std::vector<Request> requests;
    std::vector<std::string> loads;

    void GetImageFromGallery(std::function<void(const std::string& path)> callback, const std::string& title,
                             const std::string& mime) override {
        requests.push_back({title, mime});
        _pending = std::move(callback);
    }
    std::shared_ptr<Engine::Texture2D> LoadImageAtPath(const std::string& path, int) override {
        loads.push_back(path);
        const auto found = pictures.find(path);
        return found == pictures.end() ? nullptr : found->second;
    }

    bool IsPicking() const { return static_cast<bool>(_pending); }
    // The player picks path (empty: nothing) in the open picker.
    void Pick(const std::string& path) {
        auto callback = std::move(_pending);
        _pending = nullptr;
        if (callback) callback(path);
    }

private:
    std::function<void(const std::string&)> _pending;
};

// Installs a FakeGallery for the life of the scope.
class ScopedFakeGallery {
public:
    ScopedFakeGallery() : gallery(std::make_shared<FakeGallery>()) {
        Engine::NativeGallery::SetBackend(gallery);
    }
    ~ScopedFakeGallery() { Engine::NativeGallery::SetBackend(nullptr); }
    ScopedFakeGallery(const ScopedFakeGallery&) = delete;
    ScopedFakeGallery& operator=(const ScopedFakeGallery&) = delete;
    FakeGallery* operator->() const { return gallery.get(); }

    std::shared_ptr<FakeGallery> gallery;
};

// The picture of a real QR code of text, as the code maker draws it.
inline std::shared_ptr<Engine::Texture2D> QrPicture(const std::string& text) {
    return std::shared_ptr<Engine::Texture2D>(Utils::QRCodeUtils::CreateQRCode(text));
}

// The same picture as a camera frame, inside a light border of margin pixels (a camera sees the code on
// paper, not cut at its edge).
inline Engine::WebCamFrame QrCameraFrame(const std::string& text, int margin = 32) {
    const auto code = QrPicture(text);
    Engine::WebCamFrame frame;
    frame.width = code->Width() + 2 * margin;
    frame.height = code->Height() + 2 * margin;
    frame.pixels.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height),
                        Utils::QRCodeUtils::lightColor);
    for (int y = 0; y < code->Height(); ++y)
        for (int x = 0; x < code->Width(); ++x)
            frame.pixels[static_cast<std::size_t>(y + margin) * static_cast<std::size_t>(frame.width) +
                         static_cast<std::size_t>(x + margin)] = code->GetPixel(x, y);
    return frame;
}

}  // namespace TestSupport
