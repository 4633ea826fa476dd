/*
 * Forwards gallery requests to one process-wide backend that SetBackend installs. Loading an image
 * also works without a backend, by decoding the file as a PNG, whereas picking one needs a backend
 * and reports false otherwise.
 */
#include "Engine/NativeGallery.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Png.h"

namespace Engine {

namespace {

std::shared_ptr<INativeGalleryBackend>& TheBackend() {
    static std::shared_ptr<INativeGalleryBackend> backend;
    return backend;
}

// Every failure ends as nullptr: a file that does not open, one with no bytes, and a decoder
// error, whose exception stops here so that callers have one result to check.
std::shared_ptr<Texture2D> ReadPngFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    try {
        return DecodePng(bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void NativeGallery::SetBackend(std::shared_ptr<INativeGalleryBackend> backend) {
    TheBackend() = std::move(backend);
}

std::shared_ptr<INativeGalleryBackend> NativeGallery::Backend() {
    return TheBackend();
}

bool NativeGallery::CanSelectImageFromGallery() {
    return TheBackend() != nullptr;
}

bool NativeGallery::GetImageFromGallery(std::function<void(const std::string& path)> callback,
                                        const std::string& title, const std::string& mime) {
    // The local shared_ptr keeps the backend alive through the call, even if SetBackend replaces
    // it meanwhile.
    const auto backend = TheBackend();
    if (!backend) return false;
    backend->GetImageFromGallery(std::move(callback), title, mime);
    return true;
}

std::shared_ptr<Texture2D> NativeGallery::LoadImageAtPath(const std::string& path, int maxSize) {
    if (path.empty()) return nullptr;
    if (const auto backend = TheBackend()) return backend->LoadImageAtPath(path, maxSize);
    return ReadPngFile(path);
}

}  // namespace Engine
