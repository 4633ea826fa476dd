#pragma once

namespace Engine {
class Transform;
}

namespace Core::Providers::TransformProvider {

// Gives a scene transform (the parent of the asset container of the item storages, say).
class ITransformProvider {
public:
    virtual ~ITransformProvider() = default;
    // nullptr when there is none.
    virtual Engine::Transform* Transform() const = 0;
};

}  // namespace Core::Providers::TransformProvider
