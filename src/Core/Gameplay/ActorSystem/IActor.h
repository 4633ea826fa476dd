#pragma once

// A location actor. Implemented by the gameplay runtime (the actor component and the virtual actor);
// the members here are those the actions and conditions need so far. The component form is found on its
// scene object with GetComponent<IActor>().

#include <string>

namespace Core::Gameplay::States {
class IStatesController;
}
namespace Engine {
class GameObject;
}

namespace Core::Gameplay::ActorSystem {

class IActor {
public:
    virtual ~IActor() = default;
    virtual const std::string& Id() const = 0;
    virtual States::IStatesController& States() = 0;
    // The scene object the actor lives on (its components are found there); nullptr for a virtual actor.
    virtual Engine::GameObject* ActorObject() = 0;
};

}  // namespace Core::Gameplay::ActorSystem
