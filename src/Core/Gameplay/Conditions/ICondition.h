#pragma once

// An authored yes-or-no test against a scene object. Main thread.

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Check(Engine::GameObject* target) = 0;
};

}  // namespace Core::Gameplay::Conditions
