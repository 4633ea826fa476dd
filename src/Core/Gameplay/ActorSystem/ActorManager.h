#pragma once

#include "Core/Gameplay/ActorSystem/IActorManager.h"

namespace Core::Gameplay::ActorSystem {

// Registered by the gameplay initializer; the gameplay runtime fills it (until then it holds no actors).
class ActorManager : public IActorManager {
public:
    IActor* Get(const std::string& /*id*/) override { return nullptr; }
    IActor* GetPlayerActor() override { return nullptr; }
    void SetActorState(IActor& /*actor*/, States::StateNames /*state*/) override {}
    void Dispose() override {}
};

}  // namespace Core::Gameplay::ActorSystem
