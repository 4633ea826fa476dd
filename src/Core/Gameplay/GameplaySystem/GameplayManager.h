#pragma once

#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"

namespace Core::Gameplay::GameplaySystem {

// Registered by the gameplay initializer; the gameplay runtime fills it.
class GameplayManager : public IGameplayManager {
public:
    void Dispose() override {}
};

}  // namespace Core::Gameplay::GameplaySystem
