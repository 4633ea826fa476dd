#pragma once

// The impostor package's components: far scenery drawn as camera-facing pictures of itself. Headless:
// nothing is drawn; they keep what the game writes into them so that it can be read back.

#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Light.h"
#include "Engine/Ref.h"

namespace Engine {

// The per-camera manager: which camera and which directional light the impostors are made for.
class CameraImpostorsManager : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Light> directionalLight;
    bool debugMode = false;
};

// One entry of an impostor LOD group: below transition height the next entry takes over.
struct ImpostorLOD {
    float screenRelativeTransitionHeight = 0.0f;
};

// The per-object impostor level: takes over the last level of the object's LOD group.
class ImpostorLODGroup : public Component {
public:
    // Texture sizes in pixels: 32, 64, 128, 256 or 512.
    enum class TextureResolution : int { _32 = 32, _64 = 64, _128 = 128, _256 = 256, _512 = 512 };

    float deltaCameraAngle = 0.0f;
    bool useUpdateByTime = true;
    bool useDeltaLightAngle = true;
    TextureResolution minTextureResolution = TextureResolution::_32;
    TextureResolution maxTextureResolution = TextureResolution::_256;
    float deltaDistance = 0.0f;
    // The first entry is where the impostor starts, the last where it is culled.
    std::vector<ImpostorLOD> LODs{ImpostorLOD{0.1f}, ImpostorLOD{0.01f}};
};

}  // namespace Engine
