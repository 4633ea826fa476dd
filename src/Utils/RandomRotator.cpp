/*
 * Reads each transform's Euler angles, replaces the chosen axes and writes the whole triple back
 * in the same space, so an axis that is not chosen is written with the angle just read.
 */
#include "Utils/RandomRotator.h"

#include "Engine/Random.h"

namespace Utils {

void RandomRotator::Rotate() {
    for (const auto& ref : rotatedTransforms) {
        Engine::Transform* t = ref.Get();
        if (t == nullptr) continue;
        Engine::Vector3 euler = useLocalAxis ? t->LocalEulerAngles() : t->EulerAngles();
        if (randomX) euler.x = Engine::Random::Range(0.0f, 360.0f);
        if (randomY) euler.y = Engine::Random::Range(0.0f, 360.0f);
        if (randomZ) euler.z = Engine::Random::Range(0.0f, 360.0f);
        if (useLocalAxis)
            t->SetLocalEulerAngles(euler);
        else
            t->SetEulerAngles(euler);
    }
}

}  // namespace Utils
