/*
 * Evaluates conditions against the game as it stands at the call; no answer is stored, so two
 * calls can differ. The actor and sect checks ignore the target, look their subject up through
 * gameplay services and answer false at the first missing link. The group check hands its target
 * on to its members, and since those are ICondition pointers, groups can nest.
 */
#include "Core/Gameplay/Conditions/Conditions.h"

#include <stdexcept>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Core::Gameplay::Conditions {

bool ActorStateCondition::Check(Engine::GameObject* /*target*/) {
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!services) return false;
    const auto actors = services->Services().TryGetService<ActorSystem::IActorManager>();
    if (!actors) return false;
    ActorSystem::IActor* actor = actors->Get(_actorId);
    if (!actor) return false;
    const States::IState* current = actor->States().Current();
    return current && current->Id() == _state;
}

// An empty group keeps its starting value: And answers true, Or answers false. With And over true,
// false, true, the third member is not asked.
bool MultiCondition::Check(Engine::GameObject* target) {
    switch (type) {
        case ConditionType::And: {
            bool result = true;
            for (const auto& condition : conditions) {
                if (!result) break;
                result = condition && condition->Check(target);
            }
            return result;
        }
        case ConditionType::Or: {
            bool result = false;
            for (const auto& condition : conditions) {
                if (result) break;
                result = condition && condition->Check(target);
            }
            return result;
        }
    }
    throw std::out_of_range(
        Engine::Format("MultiCondition type {0} is not supported", static_cast<int>(type)));
}

bool PlayerSectCondition::Check(Engine::GameObject* /*target*/) {
    const auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    if (!player || !player->TryCustomizationInfo()) return false;
    const auto& look = *player->TryCustomizationInfo();
    // No sect (0): nothing to look up.
    if (look.SectId() < 1) return false;
    // The configuration only gates the answer; the comparison below uses the look's own
    // RivuruvSect, not anything read from selected.
    const ::Gameplay::Customization::SectConfig* selected = look.SelectedSect();
    if (!selected || selected->id < 1) return false;
    return look.RivuruvSect() == sect;
}

}  // namespace Core::Gameplay::Conditions
