#pragma once

#include <memory>

namespace Engine {

class Texture2D;

// Reads back what a photo camera sees as a square texture of size x size pixels. The headless engine
// renders nothing, so the photo is blank: transparent black with an alpha channel, opaque black without.
// std::invalid_argument for a size below 1.
std::shared_ptr<Texture2D> CaptureSquarePhoto(int size, bool useAlpha);

}  // namespace Engine
