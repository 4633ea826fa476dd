#pragma once

// Turns objects to random angles on the chosen axes when enabled.

#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Utils {

class RandomRotator : public Engine::Component {
public:
    void SetRotatedTransforms(std::vector<Engine::Ref<Engine::Transform>> value) {
        rotatedTransforms = std::move(value);
    }
    void SetRandomAxes(bool x, bool y, bool z) {
        randomX = x;
        randomY = y;
        randomZ = z;
    }
    void SetUseLocalAxis(bool value) { useLocalAxis = value; }

    // For each listed transform (missing ones skipped): each chosen axis of its rotation (local with
    // useLocalAxis, else world) becomes a uniform random angle in [0, 360] degrees, drawn x, then y, then z
    // from the engine's shared random source.
    void Rotate();

protected:
    void OnEnable() override { Rotate(); }

private:
    std::vector<Engine::Ref<Engine::Transform>> rotatedTransforms;
    bool randomX = false;
    bool randomY = false;
    bool randomZ = false;
    bool useLocalAxis = true;
};

}  // namespace Utils
