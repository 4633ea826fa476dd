/*
 * Builds the registry that ties the kind names used in world files to component types and their
 * fields. MakeWorldKinds starts with an empty registry, lets each module add its own kinds, adds
 * the two components of the location world itself and hands the result to the caller. What belongs
 * to a play session is passed as functions to be asked later, so building the registry looks up no
 * session.
 */
#include "Gameplay/LocationWorld/WorldKinds.h"

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/CoreKinds.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/World/EngineKinds.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/ArcadeGames/ArcadeGameKinds.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/CharacterControl/CharacterControlKinds.h"
#include "Gameplay/Customization/CustomizationKinds.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Facilities/FacilityKinds.h"
#include "Gameplay/InteractionActions/InteractionActionKinds.h"
#include "Gameplay/InteractionActions/StagingActionBase.h"
#include "Gameplay/Interfaces/IGameplaySession.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"
#include "Gameplay/Location/LocationKinds.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/NewBattle/NewBattleKinds.h"
#include "Gameplay/Online/OnlineKinds.h"
#include "Gameplay/RivuruvSense/RivuruvSenseKinds.h"
#include "Gameplay/Taggable/TaggableKinds.h"
#include "Plugins/PluginKinds.h"
#include "Rendering/RenderingKinds.h"
#include "Utils/UtilsKinds.h"

namespace Gameplay::Location::World {

namespace {

// The play session's arcade games when a machine is used (the world outlives sessions).
std::shared_ptr<ArcadeGames::ArcadeGamesService> SessionArcadeGames() {
    // Each step may come up empty: the result is null without a session, while the session has no
    // services, or when this service is not among them. The returned shared pointer keeps the
    // service alive on its own.
    const auto session = GameplayFlow::CurrentGameplaySession();
    auto* services = session ? session->TryServices() : nullptr;
    return services ? services->TryGetService<ArcadeGames::ArcadeGamesService>() : nullptr;
}

}  // namespace

std::shared_ptr<Engine::World::KindRegistry> MakeWorldKinds(const LocationActionEnvironments& environments) {
    auto registry = std::make_shared<Engine::World::KindRegistry>();
    Engine::World::RegisterEngineKinds(*registry);
    Plugins::RegisterPluginKinds(*registry);
    Rendering::RegisterRenderingKinds(*registry);
    Utils::RegisterUtilsKinds(*registry);
    Core::Gameplay::RegisterCoreKinds(
        *registry, {environments.locationActions, environments.rewards, environments.roomActivities});
    Taggable::RegisterTaggableKinds(*registry);
    CharacterControl::RegisterCharacterControlKinds(*registry);
    // The character models' equipment views are made with the session's equipment and the app's assets.
    Customization::RegisterCustomizationKinds(
        *registry, {[] {
                        // Equipment and assets are passed as functions, not values. A value taken
                        // here would be the one present when the registry was made and would miss
                        // a session started later.
                        return GameplayFlow::TryService<Equipment::IEquipmentManager>(
                            GameplayFlow::CurrentSessionServices());
                    },
                    [] { return Core::App::AssetsManager(); }});
    NewBattle::RegisterNewBattleKinds(*registry);
    // SessionArcadeGames is passed by address and not called here. The room activities are the
    // same ones the core kinds received above.
    ArcadeGames::RegisterArcadeGameKinds(*registry, environments.roomActivities, &SessionArcadeGames);
    RegisterLocationKinds(*registry, environments.completeLocation);
    Online::RegisterOnlineKinds(*registry, environments.online);
    Facilities::RegisterFacilityKinds(*registry);
    InteractionActions::RegisterInteractionActionKinds(*registry, environments.staging);
    RivuruvSense::RegisterRivuruvSenseKinds(*registry);
    // The strings are the names the registry knows; the member pointers say where a value is
    // stored. A member can be renamed freely, but a changed string no longer matches files that
    // use the old one.
    registry->Component<LocationGround>("LocationGround")
        .Field("halfSize", &LocationGround::halfSize)
        .Field("topOffset", &LocationGround::topOffset);
    registry->Component<LocationTriggers>("LocationTriggers")
        .Field("locationId", &LocationTriggers::locationId);
    return registry;
}

}  // namespace Gameplay::Location::World
