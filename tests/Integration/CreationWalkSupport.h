#pragma once

// The character creation walked through as the client program's --play walks it (the first free clan, a
// random name the server accepts, the first sect the player can pay), for whole-client runs whose road
// passes a creation stage that they are not about. It lives on across the scenes and restarts.

#include "CreationWalk.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace IntegrationTests {

inline void WalkCreationStages() {
    auto* object = Engine::GameObject::Create("CreationWalk");
    object->AddComponent<ClientProgram::CreationWalk>();
    Engine::Object::DontDestroyOnLoad(object);
}

}  // namespace IntegrationTests
