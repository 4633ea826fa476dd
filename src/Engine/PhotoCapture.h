#pragma once

#include <memory>

namespace Engine {

class Camera;
class Texture2D;

// Renders the camera once into an off-screen square target of size x size pixels and reads it back as a
// texture. The headless engine renders nothing, so the photo is blank: transparent black with an alpha
// channel, opaque black without. std::invalid_argument for a size below 1.
std::shared_ptr<Texture2D> CaptureSquarePhoto(Camera& camera, int size, bool useAlpha);

}  // namespace Engine
