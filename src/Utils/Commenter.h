#pragma once

// An editor note on a scene object; it removes itself when the scene runs.

#include "Engine/Component.h"

namespace Utils {

class Commenter : public Engine::Component {
protected:
    void Awake() override { Engine::Object::Destroy(this); }
};

}  // namespace Utils
