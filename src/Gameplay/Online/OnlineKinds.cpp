#include "Gameplay/Online/OnlineKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/NetworkPlayer.h"

namespace Gameplay::Online {

namespace {

using Core::Gameplay::InteractionSystem::IInteractionAction;
using Engine::World::KindRegistry;
using Environment = std::shared_ptr<Actions::IOnlineActionsEnvironment>;

template <class T>
Engine::World::KindBuilder<T> Action(KindRegistry& registry, const char* name,
                                     const Environment& environment) {
    return registry.Object<T, IInteractionAction>(name,
                                                  [environment] { return std::make_shared<T>(environment); });
}

}  // namespace

void RegisterOnlineKinds(KindRegistry& registry, const Environment& environment) {
    using namespace Actions;
    Action<EnterArenaAction>(registry, "EnterArenaAction", environment);
    Action<CheckEnterArenaRoomConditionAction>(registry, "CheckEnterArenaRoomConditionAction", environment);
    Action<CheckEnterSectRoomConditionAction>(registry, "CheckEnterSectRoomConditionAction", environment);
    Action<EnterSectRoomAction>(registry, "EnterSectRoomAction", environment);
    Action<ExitArenaAction>(registry, "ExitArenaAction", environment);
    Action<ExitSectRoomAction>(registry, "ExitSectRoomAction", environment);
    Action<MoveToLocationAction>(registry, "MoveToLocationAction", environment)
        .Field("m_locationId", &MoveToLocationAction::m_locationId)
        .Field("m_enterPointActorId", &MoveToLocationAction::m_enterPointActorId)
        .Field("m_loadingLocalizationKey", &MoveToLocationAction::m_loadingLocalizationKey);
    Action<MoveToTargetPointAction>(registry, "MoveToTargetPointAction", environment)
        .Field("m_playerPosition", &MoveToTargetPointAction::m_playerPosition);
    Action<SendUnionAction>(registry, "SendUnionAction", environment);
    Action<SetEnterPointAction>(registry, "SetEnterPointAction", environment)
        .Field("m_enterPointActorId", &SetEnterPointAction::m_enterPointActorId);
    Action<StartPvpBattleAction>(registry, "StartPvpBattleAction", environment);
    registry.Component<NetworkPlayer>("NetworkPlayer");
}

}  // namespace Gameplay::Online
