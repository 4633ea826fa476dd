#pragma once

namespace Engine {

class GameObject;

// True from the start of the GameObject's destruction on (its OnDisable/OnDestroy hooks running, or done):
// it can no longer be moved in the hierarchy nor given components. Before then a Destroy only queues it.
bool IsBeingDestroyed(const GameObject& gameObject);

}  // namespace Engine
