/*
 * Tells the world loader how to build the online interaction actions, the remote player component
 * and the alliance button visual from data. The actions share one environment, which their
 * factories capture, while the visual finds its services by itself when it is made or asked.
 * Registration creates no objects: the factories run later.
 */
#include "Gameplay/Online/OnlineKinds.h"

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Online {

namespace {

using Core::Gameplay::InteractionSystem::IInteractionAction;
using Engine::World::KindRegistry;
using Environment = std::shared_ptr<Actions::IOnlineActionsEnvironment>;

// Registers T as an interaction action. The factory holds the environment by value, so the
// environment stays alive as long as the registry keeps the factory.
template <class T>
Engine::World::KindBuilder<T> Action(KindRegistry& registry, const char* name,
                                     const Environment& environment) {
    return registry.Object<T, IInteractionAction>(name,
                                                  [environment] { return std::make_shared<T>(environment); });
}

// The coven player's alliance button: the unions service of the session running at each read, over the
// item storages' interaction templates.
std::shared_ptr<UnionInteractableTemplateVisual> MakeUnionVisual() {
    // Read when a visual is made, not at registration. Without item storages the visual gets a
    // null template source.
    const auto storages = Core::App::ItemStorages();
    return std::make_shared<UnionInteractableTemplateVisual>(
        [](std::int64_t rivuruvId, int sectId) {
            // Looking the manager up per call keeps the visual from holding on to the manager of a
            // session that has ended. With no manager found the answer is false.
            const auto unions = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
            return unions && unions->IsUnionRequestAvailable(rivuruvId, sectId);
        },
        storages ? storages->TemplateInteractions() : nullptr);
}

}  // namespace

// The strings are the names that data uses for kinds and fields, so renaming a C++ class or member
// must leave them as they are.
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
    registry
        .Object<UnionInteractableTemplateVisual, Core::Gameplay::InteractionSystem::IInteractableVisual>(
            "UnionInteractableTemplateVisual", &MakeUnionVisual)
        .Property("m_unionAvailableTemplate", &UnionInteractableTemplateVisual::SetUnionAvailableTemplate)
        .Property("m_unionUnavailableTemplate", &UnionInteractableTemplateVisual::SetUnionUnavailableTemplate)
        .Setter("m_networkPlayer", [](UnionInteractableTemplateVisual& visual, const Engine::JsonNode& value,
                                      Engine::World::LoadContext& context) {
            // Deferring the lookup keeps the link independent of the order in which the visual and
            // its player are loaded. The node is copied into the closure because the parameter
            // ends with the setter, while visual and context are captured by reference and must
            // outlive the deferred call.
            context.Defer([&visual, value, &context] {
                visual.SetNetworkPlayer(
                    Engine::World::AsReferenced<NetworkPlayer>(context.Resolve(value), value));
            });
        });
}

}  // namespace Gameplay::Online
