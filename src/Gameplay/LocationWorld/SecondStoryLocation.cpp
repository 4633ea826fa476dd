#include "Gameplay/LocationWorld/SecondStoryLocation.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Effects/EffectsController.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Camera.h"
#include "Engine/CameraBrain.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Timeline.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/InteractionActions/Analitics/AnaliticsActions.h"
#include "Gameplay/InteractionActions/CameraZoomActions.h"
#include "Gameplay/InteractionActions/Dialogs/CinematicActions.h"
#include "Gameplay/InteractionActions/Dialogs/TutorialStepActions.h"
#include "Gameplay/InteractionActions/General/GeneralActions.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"

namespace Gameplay::Location::World {

namespace {

namespace Actions = Core::Gameplay::GameplaySystem::Actions;
namespace Fields = Core::Gameplay::Fields;
using Core::Gameplay::ActorSystem::Actor;
using Core::Gameplay::InteractionSystem::Interactable;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::InteractionSystem::InteractionType;
using Core::Gameplay::States::StateNames;
using ActionList = Core::Gameplay::InteractionSystem::InteractionActionsSequence::ActionList;

constexpr float GroundHalfSize = 30.0f;
constexpr float BodyHeight = 1.8f;
constexpr float BodyWidth = 0.8f;

// A flat floor whose top is at height 0.
void BuildGround() {
    auto* ground = Engine::GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<Engine::BoxCollider>()->SetSize(
        {2.0f * GroundHalfSize, 1.0f, 2.0f * GroundHalfSize});
    ground->AddComponent<LocationGround>()->Build(GroundHalfSize, 0.5f);
}

Engine::GameObject* MakeTriggers(const char* factory, const char* locationId, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(factory, parent);
    object->AddComponent<LocationTriggers>()->locationId = locationId;
    auto effects = std::make_shared<Core::Effects::EffectsController>();
    // The sea mist over the harbour.
    effects->_fogSettings = {Engine::Color{0.40f, 0.45f, 0.50f, 1.0f}, 0.03f};
    object->AddComponent<LocationController>()->SetEffectsController(std::move(effects));
    Engine::GameObject::Create("ExitTrigger", object->GetTransform());
    return object;
}

// An actor of the harbour: its states (Main first), its body and its interaction point of that kind,
// wired up inactive as an authored prefab is; the caller adds the point's entries and activates it.
struct Point {
    Engine::GameObject* object;
    Actor* actor;
    Interactable* interactable;
};

Point MakePoint(const std::string& name, Engine::Transform* parent, InteractionType type,
                std::vector<StateNames> states) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* actor = object->AddComponent<Actor>();
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> all;
    for (auto state : states)
        all.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, all);
    auto* body = Engine::GameObject::Create("Body", object->GetTransform());
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    collider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    collider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    collider->SetIsTrigger(true);
    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    point->_type = type;
    actor->_interactable = point;
    return {object, actor, point};
}

// The point's Interact, offered while its actor is in Main: a used chest, a cleared gate are left alone.
void OfferWhileMain(Point& point,
                    std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> button,
                    ActionList actions) {
    point.interactable->_visual = std::move(button);
    auto entry = std::make_shared<Interactable::Action>();
    entry->_id = InteractionNames::Interact;
    entry->_sequence->_actions = std::move(actions);
    auto main = std::make_shared<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>();
    main->_states = {StateNames::Main};
    entry->_filters.push_back(main);
    point.interactable->_interactionActions = {entry};
    point.object->SetActive(true);
}

std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> Use() {
    return ActorPrefabs::TemplateButton(ActorPrefabs::Buttons::Use);
}

std::shared_ptr<Fields::ActorConfigRewardProvider> RewardOf(Actor* actor) {
    auto reward = std::make_shared<Fields::ActorConfigRewardProvider>();
    reward->actor = actor;
    return reward;
}

// The report of the point's use to the server, hiding the actor first.
std::shared_ptr<Actions::SendInteractionCommandAction> Report(const LocationActionEnvironments& environments,
                                                              Actor* actor) {
    auto report = std::make_shared<Actions::SendInteractionCommandAction>(environments.locationActions);
    report->_actor = actor;
    report->_changeState = true;
    report->_state = StateNames::Hidden;
    return report;
}

// The chest: the item report for the analytics, its blood flying to the HUD, the take reported.
Engine::GameObject* MakeChest(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point = MakePoint(SecondStoryLocation::ChestFactory, parent, InteractionType::Item,
                           {StateNames::Main, StateNames::Hidden});
    ActorPrefabs::AddTags(point.object, point.actor, {Core::Gameplay::TagNames::Lootboxes});
    auto collected =
        std::make_shared<InteractionActions::Analitics::AnaliticsActorAction>(environments.staging);
    collected->_eventId = Services::Analytics::AnalyticEventId::ItemCollected;
    collected->_actor = point.actor;
    auto show = std::make_shared<Actions::ShowRewardAction>(environments.rewards);
    show->m_items = RewardOf(point.actor);
    OfferWhileMain(point, ActorPrefabs::TemplateButton(ActorPrefabs::Buttons::Take),
                   {collected, show, Report(environments, point.actor)});
    return point.object;
}

// The satchel: its items granted at once with the toast, the take reported.
Engine::GameObject* MakeSatchel(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point = MakePoint(SecondStoryLocation::SatchelFactory, parent, InteractionType::Item,
                           {StateNames::Main, StateNames::Hidden});
    ActorPrefabs::AddTags(point.object, point.actor, {Core::Gameplay::TagNames::Lootboxes});
    auto take = std::make_shared<Actions::TakeRewardAction>(environments.rewards);
    take->m_items = RewardOf(point.actor);
    take->m_notify = true;
    OfferWhileMain(point, ActorPrefabs::TemplateButton(ActorPrefabs::Buttons::Take),
                   {take, Report(environments, point.actor)});
    return point.object;
}

// An obstacle: a destroyable actor whose price record (from the configuration root) is asked first.
std::pair<Point, std::shared_ptr<Actions::ConfirmActionActivationAction>> MakeObstacle(
    const char* factory, const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point =
        MakePoint(factory, parent, InteractionType::Destroyable, {StateNames::Main, StateNames::Hidden});
    auto confirm = std::make_shared<Actions::ConfirmActionActivationAction>(environments.locationActions);
    confirm->m_actor = point.actor;
    return {point, confirm};
}

// The chained gate: its price confirmed and paid, then destroyed through the server.
Engine::GameObject* MakeGate(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto [point, confirm] = MakeObstacle(SecondStoryLocation::GateFactory, environments, parent);
    OfferWhileMain(point, ActorPrefabs::PriceButton(point.actor),
                   {confirm, Report(environments, point.actor)});
    return point.object;
}

// The fallen mast: the skill it needs shown and confirmed, then the skill used on it through the server.
Engine::GameObject* MakeMast(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto [point, confirm] = MakeObstacle(SecondStoryLocation::MastFactory, environments, parent);
    auto skill = std::make_shared<Actions::UseSkillAction>(environments.locationActions);
    skill->_skillId = SecondStoryLocation::MastSkillId;
    skill->_actor = point.actor;
    auto cleared = std::make_shared<Core::Gameplay::InteractionSystem::Actions::SetActorStateAction>();
    cleared->_state = StateNames::Hidden;
    OfferWhileMain(point, ActorPrefabs::PriceButton(point.actor), {confirm, skill, cleared});
    return point.object;
}

// The signpost: the controls help, once per player.
Engine::GameObject* MakeSignpost(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point =
        MakePoint(SecondStoryLocation::SignpostFactory, parent, InteractionType::General, {StateNames::Main});
    auto help = std::make_shared<InteractionActions::Dialogs::ShowControlsHelperAction>(environments.staging);
    help->m_tutorialId = SecondStoryLocation::ControlsTutorialId;
    OfferWhileMain(point, Use(), {help});
    return point.object;
}

// The ferry and the boat: the location-complete screen, which finishes the part. The ferry's finish runs in
// the background while it takes the player over to the pier; the boat's takes him to the lobby.
Engine::GameObject* MakeFerry(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point =
        MakePoint(SecondStoryLocation::FerryFactory, parent, InteractionType::General, {StateNames::Main});
    auto complete = std::make_shared<Dialog::CompleteLocationAction>(environments.completeLocation);
    complete->_actor = point.actor;
    complete->_stayOnLocation = true;
    auto crossing = std::make_shared<Online::Actions::MoveToLocationAction>(environments.online);
    crossing->m_locationId = SecondStoryLocation::SecondPartId;
    crossing->m_enterPointActorId = SecondStoryLocation::SecondPartEnterPointId;
    OfferWhileMain(point, Use(), {complete, crossing});
    return point.object;
}

Engine::GameObject* MakeBoat(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point =
        MakePoint(SecondStoryLocation::BoatFactory, parent, InteractionType::General, {StateNames::Main});
    auto complete = std::make_shared<Dialog::CompleteLocationAction>(environments.completeLocation);
    complete->_actor = point.actor;
    OfferWhileMain(point, Use(), {complete});
    return point.object;
}

// The lootbox stand: the purchase popup of its coffin.
Engine::GameObject* MakeLootboxStand(const LocationActionEnvironments& environments,
                                     Engine::Transform* parent) {
    auto point = MakePoint(SecondStoryLocation::LootboxStandFactory, parent, InteractionType::General,
                           {StateNames::Main});
    auto offer = std::make_shared<Actions::ShowLootboxPurchaseAction>(environments.rewards);
    offer->m_items = std::make_shared<Fields::ItemsValue>(std::vector<Items::InventoryItemPair>{
        Items::InventoryItemPair(SecondStoryLocation::LootboxItemId, 1)});
    offer->m_openForPurchase = true;
    OfferWhileMain(point, Use(), {offer});
    return point.object;
}

// The tavern: the shop of the unique goods, while it is open.
Engine::GameObject* MakeTavern(const LocationActionEnvironments& environments, Engine::Transform* parent) {
    auto point =
        MakePoint(SecondStoryLocation::TavernFactory, parent, InteractionType::General, {StateNames::Main});
    OfferWhileMain(point, Use(),
                   {std::make_shared<Actions::ShowUniqShopPopupAction>(environments.roomActivities)});
    return point.object;
}

// The lighthouse: the HUD hidden, a cut to its camera over the bay, the bay's cinematic, back to the
// player's camera and the HUD.
Engine::GameObject* MakeLighthouse(const LocationActionEnvironments& environments,
                                   Engine::Transform* parent) {
    auto point = MakePoint(SecondStoryLocation::LighthouseFactory, parent, InteractionType::General,
                           {StateNames::Main});
    auto* zoomCamera =
        Engine::GameObject::Create(SecondStoryLocation::ZoomCameraName, point.object->GetTransform());
    zoomCamera->GetTransform()->SetLocalPosition({0.0f, 6.0f, -4.0f});
    auto* camera = zoomCamera->AddComponent<Engine::VirtualCamera>();
    zoomCamera->SetActive(false);
    auto* container =
        Engine::GameObject::Create(SecondStoryLocation::CinematicContainerName, point.object->GetTransform());

    auto hideHud =
        std::make_shared<InteractionActions::General::DisableGameControlsAction>(environments.staging);
    auto zoomIn = std::make_shared<InteractionActions::ShowCameraZoomAction>(environments.staging);
    zoomIn->m_virtualCamera = camera;
    auto zoomOut = std::make_shared<InteractionActions::HideCameraZoomAction>(environments.staging);
    zoomOut->m_virtualCamera = camera;
    auto cinematic = std::make_shared<InteractionActions::Dialogs::ShowCinematicAction>(environments.staging);
    cinematic->m_cinematicContainer = container->GetTransform();
    cinematic->m_useContainerPosition = true;
    cinematic->m_assetReference =
        Core::Data::AssetsManager::AssetReference(SecondStoryLocation::CinematicGuid);
    auto showHud =
        std::make_shared<InteractionActions::General::EnableGameControlsAction>(environments.staging);
    OfferWhileMain(point, Use(), {hideHud, zoomIn, zoomOut, cinematic, showHud});
    return point.object;
}

// The bay's cinematic: its timeline (off until played) with the cinematic's own camera.
Engine::GameObject* MakeCinematic(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(SecondStoryLocation::CinematicFactory, parent);
    auto* timeline = Engine::GameObject::Create("Timeline", root->GetTransform());
    timeline->SetActive(false);
    auto* director = timeline->AddComponent<Engine::PlayableDirector>();
    director->playableAsset = {SecondStoryLocation::CinematicClip, SecondStoryLocation::CinematicLength};
    auto* cameraObject = Engine::GameObject::Create("CinematicCamera", timeline->GetTransform());
    cameraObject->GetTransform()->SetLocalPosition({0.0f, 12.0f, -20.0f});
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<Engine::CameraBrain>();
    return root;
}

void RegisterActor(
    const char* factory,
    std::function<Engine::GameObject*(const LocationActionEnvironments&, Engine::Transform*)> make,
    const LocationActionEnvironments& environments) {
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        factory, [make = std::move(make), environments](Engine::Transform* parent) {
            return make(environments, parent);
        });
}

}  // namespace

void SecondStoryLocation::Register(const LocationActionEnvironments& environments) {
    for (const char* scene : {FirstPartMainScene, SecondPartMainScene})
        Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {
            BuildGround();
            Engine::GameObject::Create("Sun");
        });
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        FirstPartTriggersFactory, [](Engine::Transform* parent) {
            return MakeTriggers(FirstPartTriggersFactory, FirstPartId, parent);
        });
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        SecondPartTriggersFactory, [](Engine::Transform* parent) {
            return MakeTriggers(SecondPartTriggersFactory, SecondPartId, parent);
        });
    RegisterActor(ChestFactory, MakeChest, environments);
    RegisterActor(SatchelFactory, MakeSatchel, environments);
    RegisterActor(GateFactory, MakeGate, environments);
    RegisterActor(MastFactory, MakeMast, environments);
    RegisterActor(SignpostFactory, MakeSignpost, environments);
    RegisterActor(LootboxStandFactory, MakeLootboxStand, environments);
    RegisterActor(TavernFactory, MakeTavern, environments);
    RegisterActor(LighthouseFactory, MakeLighthouse, environments);
    RegisterActor(FerryFactory, MakeFerry, environments);
    RegisterActor(BoatFactory, MakeBoat, environments);
    Engine::Addressables::AddressableAssets::RegisterPrefab(CinematicFactory, MakeCinematic);
}

std::vector<std::string> SecondStoryLocation::SceneNames() {
    return {FirstPartMainScene, SecondPartMainScene};
}

}  // namespace Gameplay::Location::World
