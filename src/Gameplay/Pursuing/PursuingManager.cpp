#include "Gameplay/Pursuing/PursuingManager.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"

namespace Gameplay::Pursuing {

bool PursuingManager::CanPursue(const std::string& actorId) const {
    const auto* target = GetTarget(actorId);
    return target && !target->OnInteraction();
}

void PursuingManager::SetTarget(const std::string& actorId, ::Core::Gameplay::ActorSystem::IActor* target) {
    if (target)
        _targets[actorId] = target->Id();
    else
        _targets.erase(actorId);
}

::Core::Gameplay::ActorSystem::IActor* PursuingManager::GetTarget(const std::string& actorId) const {
    const auto found = _targets.find(actorId);
    if (found == _targets.end()) return nullptr;
    return GameplayFlow::GameplayServices::GetService<::Core::Gameplay::ActorSystem::IActorManager>()->Get(
        found->second);
}

}  // namespace Gameplay::Pursuing
