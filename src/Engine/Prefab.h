#pragma once

// Objects built in code stand for the editor's prefabs: a Prefab component on an object holds the builder
// that made it, and Instantiate builds another copy with it.

#include <functional>
#include <string_view>

#include "Engine/Component.h"

namespace Engine {

class GameObject;
class Transform;

class Prefab final : public Component {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    const Builder& GetBuilder() const { return _builder; }
    void SetBuilder(Builder builder) { _builder = std::move(builder); }

    // Builds with builder under parent and marks the result as a prefab of it.
    static GameObject* Build(const Builder& builder, Transform* parent);

private:
    Builder _builder;
};

// A new copy of original under parent, made by the builder of its Prefab (std::logic_error for an object
// that was not built as a prefab).
GameObject* Instantiate(const GameObject& original, Transform* parent);

// The object at a scene path "/root/child/..." (a trailing slash is ignored), searched in the loaded
// scenes in load order and then among the objects kept across scene loads, inactive objects included;
// nullptr when none.
GameObject* FindByPath(std::string_view path);

}  // namespace Engine
