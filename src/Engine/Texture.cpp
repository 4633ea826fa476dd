/*
 * Keeps a texture's pixels in one row-by-row vector whose length stays width times height from
 * construction on. The constructor sizes it through an overflow check, single-pixel reads and
 * writes share one bounds check, and a whole-buffer replacement is accepted only at the same
 * length.
 */
#include "Engine/Texture.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

std::size_t CheckedPixelCount(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("Texture2D: negative size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // Dividing instead of multiplying keeps the test itself from wrapping; a zero height is
    // excluded first because it would be a divisor.
    if (h != 0 && w > std::numeric_limits<std::size_t>::max() / sizeof(Color32) / h)
        throw std::invalid_argument("Texture2D: size too large");
    return w * h;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : _width(width), _height(height), _pixels(CheckedPixelCount(width, height)) {}

std::size_t Texture2D::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("Texture2D: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(_width) + "x" + std::to_string(_height));
    // In a texture 4 wide, (1, 2) gives 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    return _pixels[IndexOf(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    _pixels[IndexOf(x, y)] = color;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != _pixels.size())
        throw std::invalid_argument("Texture2D: " + std::to_string(pixels.size()) + " pixels for a " +
                                    std::to_string(_width) + "x" + std::to_string(_height) + " texture");
    _pixels = std::move(pixels);
}

}  // namespace Engine
