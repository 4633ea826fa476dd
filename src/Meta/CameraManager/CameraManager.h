#pragma once

#include "Engine/Component.h"

namespace Meta::CameraManager {

// The camera stack, a scene component referenced by App (App::CameraManager()). Built out by the camera
// subsystem.
class CameraManager : public Engine::Component {};

}  // namespace Meta::CameraManager
