#pragma once

// Finds the event handler a caller should use for a target object, caching what it found until Clear.
// A cached handler whose component was destroyed stays cached (no new search) but is given as nullptr.

#include "Core/IDisposable.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::EventActionSystem {

class IEventHandler;

class IEventHandlerProvider : public Core::IDisposable {
public:
    virtual IEventHandler* GetHandler(Engine::GameObject* target) = 0;
    virtual void Clear() = 0;
};

}  // namespace Core::Gameplay::EventActionSystem
