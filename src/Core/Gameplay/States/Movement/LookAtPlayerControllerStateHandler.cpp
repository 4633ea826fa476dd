/*
 * Turns m_lookTransform a fraction of the way towards its target's heading at each step.
 * DoMovementStart settles the target once, and DoMovementStep returns true in each case, so the
 * loop runs until exit, pause or destruction and does not reach the base class's OnTarget.
 */
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"

#include <algorithm>

#include "Core/Gameplay/ConfigurationChecks.h"
#include "Engine/Math.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Core::Gameplay::States::Movement {

namespace {

// The normalised linear interpolation along the shorter arc.
Engine::Quaternion Nlerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    // q and -q describe the same rotation; a negative dot product means the blend would take the
    // long way round, so one end is negated.
    if (Engine::Quaternion::Dot(a, b) < 0.0f) b = Engine::Quaternion(-b.x, -b.y, -b.z, -b.w);
    // A linear blend falls inside the unit sphere: halfway between rotations 90 degrees apart its
    // length is about 0.92, so it has to be normalised.
    return Engine::Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t)
        .Normalized();
}

}  // namespace

// A target that cannot be found now is not looked for again until the next start; the steps until
// then do nothing.
void LookAtPlayerControllerStateHandler::DoMovementStart() {
    _playerCharacter = lookTarget;
    if (_playerCharacter) return;
    if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
        if (auto* character = services->PlayerCharacter()) _playerCharacter = character->GetTransform();
}

bool LookAtPlayerControllerStateHandler::DoMovementStep(float deltaTime) {
    Engine::Transform* look = m_lookTransform.Get();
    Engine::Transform* target = _playerCharacter.Get();
    if (!look || !target) return true;
    Engine::Vector3 direction = target->Position() - look->Position();
    // Dropping the height difference keeps the transform from tilting. A target straight above or
    // below then leaves no heading, and the step is skipped.
    direction.y = 0.0f;
    if (direction.SqrMagnitude() <= 0.0f) return true;
    const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(direction);
    // At speed 5 and a step of 0.033 the turn covers 0.165 of the remaining blend, so it slows as
    // it nears the target. The clamp keeps a large product from overshooting.
    look->SetRotation(Nlerp(look->Rotation(), wanted, std::clamp(m_rotationSpeed * deltaTime, 0.0f, 1.0f)));
    return true;
}

void LookAtPlayerControllerStateHandler::ValidateFields(Engine::GameObject* validatedBy,
                                                        bool isBaseTemplate) {
    const std::string& record = RecordName();
    ConfigurationChecks::ReportZero(m_rotationSpeed, record, "m_rotationSpeed", validatedBy);
    if (isBaseTemplate) return;
    ConfigurationChecks::ReportNull(m_lookTransform.Get() != nullptr, record, "m_lookTransform", validatedBy);
}

}  // namespace Core::Gameplay::States::Movement
