#pragma once

#include <vector>

#include "Core/Providers/TransformProvider/ITransformProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Providers::TransformProvider {

// Picks a transform by which of several scene objects is active (editor data of its users).
class ActiveObjectTransformProvider final : public ITransformProvider {
public:
    struct ObjectTransformPairs {
        Engine::Ref<Engine::Transform> _transform;
        Engine::Ref<Engine::GameObject> _assignedObject;

        Engine::Transform* Transform() const { return _transform.Get(); }
        Engine::GameObject* AssignedObject() const { return _assignedObject.Get(); }
    };

    ActiveObjectTransformProvider() = default;
    ActiveObjectTransformProvider(Engine::Transform* transformDefault,
                                  std::vector<ObjectTransformPairs> pairs)
        : _transformDefault(transformDefault), _transformPairs(std::move(pairs)) {}

    // The transform of the first pair whose object is active in the hierarchy (itself and every parent; a
    // missing object is not), else the default. Walks the pairs on every read.
    Engine::Transform* Transform() const override;

private:
    Engine::Ref<Engine::Transform> _transformDefault;
    std::vector<ObjectTransformPairs> _transformPairs;
};

}  // namespace Core::Providers::TransformProvider
