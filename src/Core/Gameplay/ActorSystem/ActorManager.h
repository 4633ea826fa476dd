#pragma once

#include "Core/Gameplay/ActorSystem/IActorManager.h"

namespace Core::Gameplay::ActorSystem {

// Registered by the gameplay initializer; the gameplay runtime fills it (until then there is no player
// actor).
class ActorManager : public IActorManager {
public:
    Engine::GameObject* GetPlayerActor() const override { return nullptr; }
    void Dispose() override {}
};

}  // namespace Core::Gameplay::ActorSystem
