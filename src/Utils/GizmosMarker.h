#pragma once

// An editor marker drawn in the scene view; it removes itself when the scene runs.

#include "Engine/Component.h"

namespace Utils {

class GizmosMarker : public Engine::Component {
protected:
    void Awake() override { Engine::Object::Destroy(this); }
};

}  // namespace Utils
