/*
 * Declares class names only and includes nothing, which keeps the users of this header from being
 * rebuilt when a service's own header changes. The types stay incomplete here: they can serve as
 * template arguments, pointers and references, but calling a member, deriving from one or
 * converting to a base needs the full definition.
 */
#pragma once

// The types the gameplay services table registers, declared for those who look them up by type
// (GameplaySessionServices.h): a lookup needs the name, the caller includes the header of what it uses.

namespace Core::UI {
// The namespace must match that of the real definition exactly. A declaration in another namespace
// still compiles but names a different type, and a lookup by it would not mean the registered
// service.
class IScreenOperations;
}
namespace Core::Flow {
class BaseFlow;
}
namespace Core::Session {
class SessionController;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::Gameplay::ObservationSystem {
class IObservationManager;
}
namespace Core::Gameplay::Impact {
class IImpactManager;
}
namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Player::Power {
class IPowerService;
}
namespace Gameplay::Customization {
class CustomizationController;
}
namespace Gameplay::Taggable {
class ITagManager;
}
namespace Gameplay::Shop {
class ISubscriptionsManager;
// The interface and the class are two separate types, so a lookup by one is not a lookup by the
// other. Nothing here tells the compiler how they are related; passing one as the other needs the
// class's header.
class IOffersService;
class OffersService;
class PurchasingManager;
}  // namespace Gameplay::Shop
namespace Gameplay::Lobby::Map {
class IMapService;
}
namespace Gameplay::Lobby::Rating {
class IRatingManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Lobby::Emotes {
class IEmoteManager;
}
namespace Gameplay::Location {
// These names are likewise independent types to a lookup by type, whatever objects stand behind
// them.
class ILocationNetwork;
class ILocationConfigurationEnvironment;
class ILocationScreensEnvironment;
class ILocationScenesEnvironment;
class ILocationPlayerEnvironment;
class LocationManager;
}  // namespace Gameplay::Location
namespace Gameplay::Location::Configuration {
class LocationModuleConfig;
}
namespace Gameplay::Progression {
class PlayerLocalProgressHandler;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}
namespace Gameplay::Location::Dialog {
class DialogManager;
}
namespace Gameplay::RivuruvSense {
class IRivuruvSenseManager;
}
namespace Gameplay::ActivityPoints {
class ActivityPointsController;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
}
namespace Gameplay::Online {
class OnlineRoomsManager;
}
namespace Gameplay::Online::Chat {
class IChatService;
}
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Unions {
class IUnionManager;
}
namespace Gameplay::Battle {
class IChatActionPhrasesManager;
class MedicKitService;
}  // namespace Gameplay::Battle
namespace Gameplay::Items {
class RewardController;
}
namespace Gameplay::NewBattle {
class NewBattleManager;
}
namespace Gameplay::Pursuing {
class PursuingManager;
}
namespace Gameplay::Mail {
class IMailService;
}
namespace Gameplay::Facilities {
class IFacilitiesManager;
}
namespace Gameplay::Leaderboards {
class ILeaderboardsManager;
}
namespace Gameplay::ArcadeGames {
class ArcadeGamesService;
}
namespace Gameplay::DailyCheckIn {
class IDailyCheckInService;
}
namespace Gameplay::Ads {
// Repeating a class declaration is legal, so a file may include this header together with the one
// that defines the class, in either order.
class IAdsService;
}
