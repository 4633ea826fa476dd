#pragma once

#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::States::Movement {

// Turns a transform about the vertical towards the player's character for as long as the state lasts; the
// movement never ends by itself.
class LookAtPlayerControllerStateHandler final : public BaseAsyncMovementStateHandler {
public:
    // Authored.
    float m_rotationSpeed = 5.0f;
    Engine::Ref<Engine::Transform> m_lookTransform;

    // What is looked at; the transform of the gameplay services' player character when unset.
    Engine::Ref<Engine::Transform> lookTarget;

protected:
    void DoMovementStart() override;
    bool DoMovementStep(float deltaTime) override;
    void DoMovementStop() override {}
    // The rotation speed is checked on base templates too.
    void ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) override;

private:
    Engine::Ref<Engine::Transform> _playerCharacter;
};

}  // namespace Core::Gameplay::States::Movement
