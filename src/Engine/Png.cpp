/*
 * Converts between Texture2D pixels and PNG bytes held in memory, using libpng's simplified API.
 * Both directions pass through a packed buffer of 8-bit channels; the row stride of 0 given to
 * libpng means rows follow one another without padding. Each call has its own png_image, so
 * nothing is shared between calls, and a libpng failure becomes an exception carrying its message.
 */
#include "Engine/Png.h"

#include <png.h>

#include <cstring>
#include <string>

#include "Engine/Texture.h"

namespace Engine {

namespace {

// Images larger than this per side are refused before any pixel memory is taken: a small file can
// claim a huge size.
constexpr png_uint_32 MaxSide = 8192;

// The simplified API reports failures through its message buffer, never by a jump through our frames.
std::string MessageOf(const png_image& image) {
    return image.message[0] != '\0' ? image.message : "unknown error";
}

}  // namespace

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture, bool withAlpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;

    const auto& pixels = texture.GetPixels32();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const Color32& pixel : pixels) {
        rgba.push_back(pixel.r);
        rgba.push_back(pixel.g);
        rgba.push_back(pixel.b);
        rgba.push_back(pixel.a);
    }
    if (!withAlpha) {
        // The file drops the channel; the pixels are written as they are.
        image.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> rgb;
        rgb.reserve(pixels.size() * 3);
        // Steps over four bytes and copies three: at i = 4, bytes 4 to 6 are kept and byte 7, the
        // alpha, is left out.
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), rgba.begin() + i, rgba.begin() + i + 3);
        rgba = std::move(rgb);
    }

    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports through size how many bytes the file needs; the
    // second call takes size as the capacity of out and sets it to the bytes written.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("PNG encode failed: " + MessageOf(image));
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("PNG encode failed: " + MessageOf(image));
    out.resize(size);
    return out;
}

std::shared_ptr<Texture2D> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw PngDecodeException("PNG decode failed: " +
                                 (bytes.empty() ? std::string("no data") : MessageOf(image)));
    if (image.width > MaxSide || image.height > MaxSide) {
        // Reading the header allocated decoder state, which finish_read would release; leaving
        // before that call means freeing it here.
        png_image_free(&image);
        throw PngDecodeException("PNG decode failed: image too large");
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture2D>(static_cast<int>(image.width), static_cast<int>(image.height));
    // The size follows from image.format, so the format must be set first. At 8192 by 8192 it is
    // 268435456 bytes, which still fits libpng's 32-bit arithmetic.
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw PngDecodeException("PNG decode failed: " + MessageOf(image));
    std::vector<Color32> pixels(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color32{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
    texture->SetPixels32(std::move(pixels));
    return texture;
}

}  // namespace Engine
