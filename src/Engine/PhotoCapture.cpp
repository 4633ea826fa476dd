/*
 * Renders the camera, then returns a new square texture whose pixels are not taken from that
 * render.
 */
#include "Engine/PhotoCapture.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Color32.h"
#include "Engine/Texture.h"

namespace Engine {

std::shared_ptr<Texture2D> CaptureSquarePhoto(Camera& camera, int size, bool useAlpha) {
    if (size < 1) throw std::invalid_argument("CaptureSquarePhoto size " + std::to_string(size));
    camera.Render();
    auto photo = std::make_shared<Texture2D>(size, size);
    if (!useAlpha) {
        // Widened before multiplying: a size of 50000 gives 2500000000 pixels, more than a 32-bit
        // int holds.
        const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
        photo->SetPixels32(std::vector<Color32>(count, Color32(0, 0, 0, 255)));
    }
    photo->Apply();
    return photo;
}

}  // namespace Engine
