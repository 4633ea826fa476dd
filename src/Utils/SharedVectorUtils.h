#pragma once

#include "Engine/Math.h"
#include "Network/GameShared/Config/SharedVector3.h"

namespace Utils {

// Between the engine's vector and the protocol's.
class SharedVectorUtils {
public:
    static GameShared::Config::SharedVector3 ToSharedVector3(Engine::Vector3 vector) {
        return {vector.x, vector.y, vector.z};
    }
    static Engine::Vector3 ToEngineVector3(const GameShared::Config::SharedVector3& vector) {
        return {vector.X, vector.Y, vector.Z};
    }
};

}  // namespace Utils
