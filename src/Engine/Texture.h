#pragma once

// Textures as CPU pixel buffers (headless: nothing is uploaded to a GPU).
//
// Pixels are 8-bit RGBA, stored row by row; (x, y) = (0, 0) is the first pixel of the first row, x runs
// along a row. Every access outside the texture is std::out_of_range.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Color32.h"

namespace Engine {

// Anything a UI image can show.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class Texture2D final : public Texture {
public:
    // A width x height texture of transparent black pixels; std::invalid_argument for a negative size or
    // one too large to hold.
    Texture2D(int width, int height);

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Every pixel, row by row.
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    // std::invalid_argument unless there are exactly width x height pixels.
    void SetPixels32(std::vector<Color32> pixels);

    // Marks the pixel changes as applied; counted so callers can tell that a change was made visible.
    void Apply() { ++_applyCount; }
    int ApplyCount() const { return _applyCount; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Color32> _pixels;
    int _applyCount = 0;
};

}  // namespace Engine
