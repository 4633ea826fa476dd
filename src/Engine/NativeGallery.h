#pragma once

// The phone's picture gallery: a picker for one image that hands back the picked file's path, and the
// loading of an image file as a texture with readable pixels. The platform layer installs the backend
// that opens the system's picker; without one (headless) there is no gallery to pick from, and images
// are read from PNG files. Main-thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Texture.h"

namespace Engine {

class INativeGalleryBackend {
public:
    virtual ~INativeGalleryBackend() = default;
    // Opens the picker with that title for one file of the MIME type; the callback runs later, once, with
    // the picked file's path, or the empty text when the player picked nothing.
    virtual void GetImageFromGallery(std::function<void(const std::string& path)> callback,
                                     const std::string& title, const std::string& mime) = 0;
    // The image file at full size (maxSize <= 0) or scaled down to fit maxSize; nullptr when it cannot be
    // read.
    virtual std::shared_ptr<Texture2D> LoadImageAtPath(const std::string& path, int maxSize) = 0;
};

class NativeGallery {
public:
    // nullptr removes the backend.
    static void SetBackend(std::shared_ptr<INativeGalleryBackend> backend);
    static std::shared_ptr<INativeGalleryBackend> Backend();

    // Whether a picker can be opened (a backend is installed).
    static bool CanSelectImageFromGallery();
    // Through the backend; false, and the callback never runs, when there is no gallery.
    static bool GetImageFromGallery(std::function<void(const std::string& path)> callback,
                                    const std::string& title, const std::string& mime);
    // Through the backend; without one the file is read as a PNG at full size (maxSize is ignored).
    // nullptr for an empty path or a file that is missing or not a readable image.
    static std::shared_ptr<Texture2D> LoadImageAtPath(const std::string& path, int maxSize = -1);
};

}  // namespace Engine
