#pragma once

// PNG files of textures (8-bit RGBA pixels, rows stored top row first as in the file).

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

class Texture2D;

// Raised for bytes that are not a readable PNG image.
class PngDecodeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texture as a PNG file: RGBA with 8 bits per channel, or RGB (alpha dropped) when withAlpha is false.
// std::runtime_error when libpng fails to write.
std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture, bool withAlpha = true);

// A new texture of the image's own size. Any PNG colour type or depth is read into RGBA8.
// PngDecodeException for anything that is not a complete PNG image, or one over 8192 pixels a side.
std::shared_ptr<Texture2D> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace Engine
