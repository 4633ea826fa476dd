/*
 * Resolves the transform anew on each call, so a change of active object shows at the next read.
 */
#include "Core/Providers/TransformProvider/ActiveObjectTransformProvider.h"

namespace Core::Providers::TransformProvider {

Engine::Transform* ActiveObjectTransformProvider::Transform() const {
    for (const auto& pair : _transformPairs) {
        const Engine::GameObject* object = pair.AssignedObject();
        // The first active pair decides, even if its own transform is null.
        if (object != nullptr && object->ActiveInHierarchy()) return pair.Transform();
    }
    return _transformDefault.Get();
}

}  // namespace Core::Providers::TransformProvider
