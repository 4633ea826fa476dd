#include "Gameplay/LocationWorld/ActorPrefabs.h"

#include <memory>

#include "Core/Animation/Ragdoll.h"
#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/CharacterActions.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StateHandlers.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Animator.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Engine/Rigidbody.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Facilities/Interaction/FacilityInteractableTemplateVisual.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Dialog/Interaction/AppShowDialogEnvironment.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Rendering/ClothesShadingComponents.h"
#include "Rendering/NearCamFadeObject.h"

namespace Gameplay::Location::World {

namespace {

using Core::Gameplay::InteractionSystem::GlobalConstants;

constexpr float CameraTargetHeight = 1.375f;
constexpr float DamageTextHeight = 2.2f;
constexpr float InteractionRadius = 2.0f;
constexpr float BodyHeight = 1.8f;
constexpr float BodyWidth = 0.6f;
// The characters' shader, which the rendering module turns into its fade and dissolve variants.
constexpr const char* CharacterShaderName = "Rivuruv/Character";

Core::Gameplay::ActorSystem::Actor* AddActor(Engine::GameObject* object) {
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>();
    return actor;
}

std::shared_ptr<Core::Gameplay::States::StatesController> StatesOf(
    std::initializer_list<Core::Gameplay::States::StateNames> names) {
    using Core::Gameplay::States::StateNames;
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> states;
    for (auto state : names)
        states.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    return std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, std::move(states));
}

Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector3 localPosition) {
    auto* child = Engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// The player's look and VIP category, read when the avatar is built; the room's channel for its emotes.
CharacterControl::PlayerCharacterSources PlayerSources() {
    CharacterControl::PlayerCharacterSources sources;
    sources.customizationInfo = []() -> std::shared_ptr<::Gameplay::Player::ICustomizationInfo> {
        auto info = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
        return info ? info->TryCustomizationInfo() : nullptr;
    };
    sources.currentVipCategory = []() -> std::optional<GameShared::User::Data::VipCategory> {
        auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        auto subscriptions =
            services ? services->Services().TryGetService<::Gameplay::Shop::ISubscriptionsManager>()
                     : nullptr;
        return subscriptions ? subscriptions->CurrentVipCategory() : std::nullopt;
    };
    sources.messageBus = Core::App::MessageBus();
    sources.sendLocalPlayerAnimation = [](GameShared::User::Data::CharacterAnimationType animation) {
        auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        auto rooms =
            services ? services->Services().TryGetService<::Gameplay::Online::OnlineRoomsManager>() : nullptr;
        if (rooms) rooms->SendLocalPlayerAnimation(animation).Forget();
    };
    return sources;
}

// The trigger body that the player's reach and hazards meet.
Engine::GameObject* AddBody(Engine::GameObject* object) {
    auto* body = Child(ActorPrefabs::BodyName, object, {});
    auto* bodyCollider = body->AddComponent<Engine::BoxCollider>();
    bodyCollider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    bodyCollider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    bodyCollider->SetIsTrigger(true);
    return body;
}

// A character's body of its own build: no look is ever applied to a townsman, so the shape set on the body
// once is the one it keeps.
void AddBody(Engine::GameObject* object, ActorPrefabs::Build build) {
    auto* body = AddBody(object);
    auto* skin = body->AddComponent<Engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Engine::Mesh>("townsman_body");
    // Skinny, muscle, fat.
    mesh->SetBlendShapeCount(3);
    skin->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<Engine::Material>("TownsmanSkin");
    material->SetShaderName(CharacterShaderName);
    skin->SetSharedMaterial(std::move(material));
    auto* shape = body->AddComponent<Rendering::SetBodyTypeComp>();
    shape->muscle = build.muscle;
    shape->fat = build.fat;
    shape->skinnedRenderers = {skin};
}

using Core::Gameplay::InteractionSystem::Interactable;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::States::StateNames;

std::shared_ptr<Interactable::Action> Entry(
    InteractionNames id, Core::Gameplay::InteractionSystem::InteractionActionsSequence::ActionList actions) {
    auto entry = std::make_shared<Interactable::Action>();
    entry->_id = id;
    entry->_sequence->_actions = std::move(actions);
    return entry;
}

}  // namespace

std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> ActorPrefabs::TemplateButton(
    std::int32_t templateId) {
    auto visual = std::make_shared<Core::Gameplay::InteractionSystem::InteractableTemplateVisual>();
    visual->m_template = templateId;
    return visual;
}

std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> ActorPrefabs::PriceButton(
    Core::Gameplay::ActorSystem::IActor* actor) {
    auto visual = std::make_shared<Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual>();
    visual->m_defaultTemplate = Buttons::Use;
    visual->m_bloodPriceTemplate = Buttons::BloodPrice;
    visual->m_skillPriceTemplate = Buttons::SkillPrice;
    visual->m_actor = actor;
    return visual;
}

namespace {

namespace Movement = Core::Gameplay::States::Movement;
namespace Observation = Core::Gameplay::ObservationSystem;

// The hunter's eyes, and how far and how wide it sees.
constexpr float EyeHeight = 1.6f;
constexpr float HunterSightDistance = 8.0f;
constexpr float HunterSightAngle = 120.0f;
// Nearer than this the hunter gives chase; farther, in sight, it only turns to face the player.
constexpr float HunterPursuitDistance = 6.0f;
constexpr float HunterSpeed = 2.5f;
// Stops short of the player: the player's reach does the rest.
constexpr float HunterStoppingDistance = 1.2f;

std::shared_ptr<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter> WhileIn(
    std::vector<StateNames> states) {
    auto filter = std::make_shared<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>();
    filter->_states = std::move(states);
    return filter;
}

// Main: strolls a few steps at a time around where it stands.
std::shared_ptr<Core::Gameplay::States::IState> PatrolState(Engine::NavMeshAgent* agent,
                                                            Interactable* point) {
    auto patrol = std::make_shared<Movement::NavMeshMovementStateHandler>();
    patrol->_interactable = point;
    patrol->_pauseOnGamePause = true;
    patrol->m_navMeshAgent = agent;
    auto around = std::make_shared<Core::Gameplay::Fields::RandomTargetPointProvider>();
    around->m_minDistance = 1;
    around->m_maxDistance = 3;
    patrol->m_targetPoint = around;
    return std::make_shared<Core::Gameplay::States::State>(
        StateNames::Main, std::vector<StateNames>{},
        std::vector<std::shared_ptr<Core::Gameplay::States::IStateHandler>>{patrol});
}

// Alert: stands and turns to face the player.
std::shared_ptr<Core::Gameplay::States::IState> AlertState(Engine::GameObject* object, Interactable* point) {
    auto look = std::make_shared<Movement::LookAtPlayerControllerStateHandler>();
    look->_interactable = point;
    look->_pauseOnGamePause = true;
    look->m_lookTransform = object->GetTransform();
    return std::make_shared<Core::Gameplay::States::State>(
        StateNames::Alert, std::vector<StateNames>{},
        std::vector<std::shared_ptr<Core::Gameplay::States::IStateHandler>>{look});
}

// Pursuit: runs after its pursuit target until it reaches it or may no longer chase.
std::shared_ptr<Core::Gameplay::States::IState> PursuitState(Core::Gameplay::ActorSystem::Actor* actor,
                                                             Engine::NavMeshAgent* agent,
                                                             Interactable* point) {
    auto chase = std::make_shared<Movement::NavMeshPursueStateHandler>();
    chase->_interactable = point;
    chase->_pauseOnGamePause = true;
    chase->_actor = actor;
    chase->_navMeshAgent = agent;
    auto target = std::make_shared<Core::Gameplay::Fields::PursuitTargetPointProvider>();
    target->_actor = actor;
    chase->_targetPoint = target;
    return std::make_shared<Core::Gameplay::States::State>(
        StateNames::Pursuit, std::vector<StateNames>{},
        std::vector<std::shared_ptr<Core::Gameplay::States::IStateHandler>>{chase});
}

// Dead: the body falls as a ragdoll and settles after a while.
std::shared_ptr<Core::Gameplay::States::IState> DeadState(Core::Animation::Ragdoll* ragdoll) {
    auto fall = std::make_shared<Core::Gameplay::Actions::PlayRagdollAction>();
    fall->m_ragdoll = ragdoll;
    fall->m_lifetime = 3.0f;
    auto handler = std::make_shared<Core::Gameplay::States::StateChangeEventActionHandler>();
    handler->_enterSequence->_actions = {fall};
    return std::make_shared<Core::Gameplay::States::State>(
        StateNames::Dead, std::vector<StateNames>{},
        std::vector<std::shared_ptr<Core::Gameplay::States::IStateHandler>>{handler});
}

// The skeleton the ragdoll drops: one body with its collider, animated until death.
Core::Animation::Ragdoll* AddRagdoll(Engine::GameObject* object) {
    auto* ragdoll = object->AddComponent<Core::Animation::Ragdoll>();
    auto* hips = Child("Hips", object, {0.0f, 1.0f, 0.0f});
    auto* body = hips->AddComponent<Engine::Rigidbody>();
    auto* collider = hips->AddComponent<Engine::SphereCollider>();
    ragdoll->_rigidbodies = {body};
    ragdoll->_colliders = {collider};
    ragdoll->Off();
    return ragdoll;
}

// Its eyes: what it sees coming in, staying and going runs In, Stay and Out on its interaction point.
void AddSight(Engine::GameObject* object, Interactable* point) {
    auto* observer = object->AddComponent<Observation::Observer>();
    observer->m_fieldOfView = std::make_shared<Observation::FieldOfView>(
        std::make_shared<Observation::TransformViewPoint>(object->GetTransform(),
                                                          Engine::Vector3{0.0f, EyeHeight, 0.0f}),
        HunterSightDistance, HunterSightAngle, std::make_shared<Observation::RaycastField>());
    observer->m_interactable = point;
}

// Seeing the player (while it is not dead or busy): the player becomes its pursuit target, and it pursues
// when near enough and allowed, else it is alert. Losing sight: back to its stroll.
std::vector<std::shared_ptr<Interactable::Action>> HunterSightEntries(
    Core::Gameplay::ActorSystem::Actor* actor) {
    namespace Actions = Core::Gameplay::InteractionSystem::Actions;
    std::vector<std::shared_ptr<Interactable::Action>> entries;
    for (const auto id : {InteractionNames::In, InteractionNames::Stay}) {
        auto target = std::make_shared<Actions::SetPursuingTargetAction>();
        target->_actor = actor;
        auto notice = std::make_shared<Actions::PursueOrAlertByDistanceAction>();
        notice->_distance = HunterPursuitDistance;
        notice->OnAfterDeserialize();
        // Not while it chases: a chase that reached the player stays where it ended.
        auto entry = Entry(id, {target, notice});
        entry->_filters.push_back(WhileIn({StateNames::Main, StateNames::Alert}));
        entries.push_back(entry);
    }
    auto forget = std::make_shared<Actions::ResetPursuingTargetAction>();
    forget->_actor = actor;
    auto stroll = std::make_shared<Actions::SetActorStateAction>();
    stroll->_state = StateNames::Main;
    auto lost = Entry(InteractionNames::Out, {forget, stroll});
    lost->_filters.push_back(WhileIn({StateNames::Alert, StateNames::Pursuit}));
    entries.push_back(lost);
    return entries;
}

}  // namespace

void ActorPrefabs::AddTags(Engine::GameObject* object, Core::Gameplay::ActorSystem::Actor* actor,
                           std::vector<Core::Gameplay::TagNames> tags) {
    using Core::Gameplay::TagNames;
    auto* taggable = object->AddComponent<::Gameplay::Taggable::Taggable>();
    // Within the sense's reach, and marked by it.
    taggable->_tagStates.push_back({TagNames::Sense_Available, true});
    for (const auto tag : tags) taggable->_tagStates.push_back({tag, true});
    actor->_taggable = taggable;
    // The glow the sense shows over the actor while it marks it.
    auto* mark = Child(SenseMarkName, object, {0.0f, BodyHeight + 0.4f, 0.0f});
    mark->AddComponent<Engine::ParticleSystem>();
    mark->SetActive(false);
    auto show = std::make_shared<Core::Gameplay::Actions::EnableGameObjectAction>();
    show->m_gameObject = mark;
    auto hide = std::make_shared<Core::Gameplay::Actions::DisableGameObjectAction>();
    hide->m_gameObject = mark;
    taggable->_tagActions.push_back({TagNames::Sense_Activated,
                                     std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
                                         Core::Gameplay::Actions::ActionsSequence::ActionList{show}),
                                     std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
                                         Core::Gameplay::Actions::ActionsSequence::ActionList{hide})});
}

Engine::GameObject* ActorPrefabs::MakeEnemy(
    const std::string& name, Engine::Transform* parent,
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::ILocationActionsEnvironment> environment) {
    namespace Actions = Core::Gameplay::GameplaySystem::Actions;
    namespace Fields = Core::Gameplay::Fields;
    auto* object = Engine::GameObject::Create(name, parent);
    // Wired up inactive, as an authored prefab is.
    object->SetActive(false);
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    actor->_viewPoint = std::make_shared<Observation::TransformViewPoint>(
        object->GetTransform(), Engine::Vector3{0.0f, EyeHeight, 0.0f});
    AddBody(object, HunterBuild);

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    point->_type = Core::Gameplay::InteractionSystem::InteractionType::Battle;
    point->_visual = TemplateButton(Buttons::Fight);
    actor->_interactable = point;

    auto* agent = object->AddComponent<Engine::NavMeshAgent>();
    agent->SetAgentTypeID(GlobalConstants::NPCNavMeshFilter().agentTypeID);
    agent->SetSpeed(HunterSpeed);
    agent->SetStoppingDistance(HunterStoppingDistance);
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(
        StateNames::Main, std::vector<std::shared_ptr<Core::Gameplay::States::IState>>{
                              PatrolState(agent, point), AlertState(object, point),
                              PursuitState(actor, agent, point), DeadState(AddRagdoll(object))});
    AddSight(object, point);
    AddTags(object, actor, {Core::Gameplay::TagNames::Danger, Core::Gameplay::TagNames::MainQuest});

    auto battle = std::make_shared<Actions::BattleAction>(std::move(environment));
    auto rewards = std::make_shared<Fields::ActorConfigRewardProvider>();
    rewards->actor = actor;
    battle->_rewards = rewards;
    auto stats = std::make_shared<Fields::ActorConfigCharacterStatsProvider>();
    stats->m_actor = actor;
    battle->_characterStats = stats;
    auto position = std::make_shared<Fields::PredefinedBattlePositionValue>();
    position->_positionContainer = std::make_shared<Fields::BattlePositionContainer>();
    position->_positionContainer->battleTransform = object->GetTransform();
    battle->_battlePosition = position;
    // Only a living enemy fights (strolling, alert or chasing): when the player interacts, and when a saved
    // battle with it is resumed.
    auto alive = WhileIn({StateNames::Main, StateNames::Alert, StateNames::Pursuit});
    auto interact = Entry(InteractionNames::Interact, {battle});
    interact->_filters.push_back(alive);
    auto resume = Entry(InteractionNames::Battle, {battle});
    resume->_filters.push_back(alive);

    auto dead = std::make_shared<Core::Gameplay::InteractionSystem::Actions::SetActorStateAction>();
    dead->_state = StateNames::Dead;
    point->_interactionActions = {
        interact,
        resume,
        Entry(InteractionNames::Win,
              {dead,
               std::make_shared<Core::Gameplay::InteractionSystem::Actions::SendInteractionCompleteEvent>()}),
        Entry(InteractionNames::Lose,
              {std::make_shared<Core::Gameplay::InteractionSystem::Actions::SendInteractionFailEvent>()}),
    };
    for (auto& entry : HunterSightEntries(actor)) point->_interactionActions.push_back(std::move(entry));
    object->SetActive(true);
    return object;
}

Engine::GameObject* ActorPrefabs::MakeTalker(const std::string& name, Engine::Transform* parent,
                                             const std::string& dialogGroup, const std::string& dialog) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> states;
    for (auto state : {StateNames::Main, StateNames::Interaction})
        states.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, states);

    AddBody(object, TalkerBuild);

    AddTags(object, actor, {Core::Gameplay::TagNames::Dialog});

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    point->_visual = TemplateButton(Buttons::Talk);
    actor->_interactable = point;
    auto talk =
        std::make_shared<Dialog::ShowDialogAction>(std::make_shared<Dialog::AppShowDialogEnvironment>());
    talk->m_dialogGroup = dialogGroup;
    talk->m_dialog = dialog;
    // The player steps up to the talker before the talk.
    point->_interactionActions = {
        Entry(InteractionNames::Interact,
              {std::make_shared<Core::Gameplay::GameplaySystem::Actions::MoveToInteractionAction>(), talk})};
    object->SetActive(true);
    return object;
}

Engine::GameObject* ActorPrefabs::MakeLairFacility(const std::string& name, Engine::Transform* parent,
                                                   const std::string& facilityId, int levels) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(
        StateNames::Main,
        std::vector<std::shared_ptr<Core::Gameplay::States::IState>>{
            std::make_shared<Core::Gameplay::States::State>(StateNames::Main, std::vector<StateNames>{})});
    AddBody(object);

    auto* models = Child(FacilityModelsName, object, {});
    auto* view = models->AddComponent<Facilities::Interaction::FacilityView>();
    view->_id = facilityId;
    view->_viewMode = Facilities::Interaction::FacilityView::ViewMode::Local;
    for (int level = 0; level < levels; ++level)
        view->_localViews.emplace_back(Child((name + "_" + std::to_string(level)).c_str(), models, {}));

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    // The building's own icon on the build button.
    auto button = std::make_shared<Facilities::Interaction::FacilityInteractableTemplateVisual>();
    button->m_template = Buttons::Build;
    button->_facilityView = view;
    point->_visual = button;
    actor->_interactable = point;
    auto open = std::make_shared<Core::Gameplay::GameplaySystem::Actions::OpenBuildingUpgradeAction>();
    open->_facilityView = view;
    auto interact = Entry(InteractionNames::Interact, {open});
    auto zoneOpen = std::make_shared<Core::Gameplay::InteractionSystem::FacilityViewInteractionFilter>();
    zoneOpen->_facilityView = view;
    interact->_filters.push_back(zoneOpen);
    point->_interactionActions = {interact};
    object->SetActive(true);
    return object;
}

Engine::GameObject* ActorPrefabs::MakeVictim(const std::string& name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* actor = AddActor(object);
    AddBody(object, VictimBuild);
    AddTags(object, actor, {Core::Gameplay::TagNames::Blood});
    // Idles with a few variations of its own, and falls as a ragdoll.
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddParameter(IdleRandomParameter, Engine::AnimatorControllerParameterType::Int);
    auto* idles = object->AddComponent<Core::Gameplay::ActorChangers::RandomIdleAnimationBehaviour>();
    idles->animator = animator;
    idles->randomIdleAnimsCount = 3;
    AddRagdoll(object);
    object->SetActive(true);
    return object;
}

Engine::GameObject* ActorPrefabs::MakeActor(const std::string& name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    AddActor(object);
    return object;
}

Engine::GameObject* ActorPrefabs::MakePlayerCharacter(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create("PlayerCharacter", parent);
    // Wired up inactive, as an authored prefab is: the components wake with their references set.
    object->SetActive(false);
    object->SetTag(GlobalConstants::Player_Tag);
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    // A dialog holds the player in Interaction; Dead stops the location loop.
    actor->_states = StatesOf({StateNames::Main, StateNames::Interaction, StateNames::Dead});
    object->AddComponent<Engine::CharacterController>();
    auto* inputs = object->AddComponent<CharacterControl::CharacterInputs>();
    auto* movement = object->AddComponent<CharacterControl::ThirdPersonController>();
    movement->_actor = actor;
    // The model of the player's look, built under its own holder. The creator is not given the
    // animations: a look's preview emote would loop on the avatar; the controller initialises them.
    auto* animations =
        object->AddComponent<CharacterControl::LocationCharacterAnimationsView>(Core::App::MessageBus());
    auto* creator = object->AddComponent<Customization::CharacterCreator>(Core::App::AssetsManager());
    creator->_container = Child(ModelHolderName, object, {})->GetTransform();
    auto* character = object->AddComponent<CharacterControl::PlayerCharacterController>(PlayerSources());
    character->characterInputs = inputs;
    character->thirdPersonController = movement;
    character->locationCharacter = object;
    character->characterCreator = creator;
    character->characterAnimationsView = animations;
    character->applyVipCustomization = true;
    // The leg trails of a fast run, off until the controller switches them on.
    auto* trails = Child(LegTrailsName, object, {});
    auto* effect = trails->AddComponent<CharacterControl::CharacterSpeedEffect>();
    effect->_characterCreator = creator;
    auto* left = Child("LeftLegTrail", trails, {})->AddComponent<Engine::ParticleSystem>();
    auto* right = Child("RightLegTrail", trails, {})->AddComponent<Engine::ParticleSystem>();
    left->Stop();
    right->Stop();
    effect->_leftLegParticleSystem = left;
    effect->_rightLegParticleSystem = right;
    const Engine::Ref<Engine::ParticleSystem> leftRef(left), rightRef(right);
    effect->_onActivate = {[leftRef, rightRef] {
        if (auto* p = leftRef.Get()) p->Play();
        if (auto* p = rightRef.Get()) p->Play();
    }};
    effect->_onDeactivate = {[leftRef, rightRef] {
        if (auto* p = leftRef.Get()) p->Stop();
        if (auto* p = rightRef.Get()) p->Stop();
    }};
    movement->_characterSpeedEffect = effect;

    auto* cameraTarget = Child(CameraTargetName, object, {0.0f, CameraTargetHeight, 0.0f});
    movement->_cameraTarget = cameraTarget->GetTransform();
    auto* followCamera = Child(FollowCameraName, cameraTarget, {});
    auto* virtualCamera = followCamera->AddComponent<Engine::VirtualCamera>();
    virtualCamera->AddPovAim();
    movement->_virtualCamera = virtualCamera;
    character->damageTextPoint =
        Child(DamageTextPointName, object, {0.0f, DamageTextHeight, 0.0f})->GetTransform();

    // The player's own volume (tagged "Player"), which the music and fog zones of a location notice.
    auto* presence = object->AddComponent<Engine::SphereCollider>();
    presence->SetRadius(PresenceRadius);
    presence->SetIsTrigger(true);

    auto* reach =
        Child(InteractionTriggerName, object, {0.0f, 1.0f, 0.0f})->AddComponent<Engine::SphereCollider>();
    reach->SetRadius(InteractionRadius);
    reach->SetIsTrigger(true);
    auto* interactor = object->AddComponent<Core::Gameplay::InteractionSystem::Interactor>();
    interactor->_actor = actor;
    interactor->_trigger = reach;
    // Nothing new is reached for while the player is dead, busy (in an interaction, a battle, a chase) or
    // while a screen covers the location.
    interactor->_activeConditions = {
        std::make_shared<Core::Gameplay::InteractionSystem::IsPlayerAllive>(),
        std::make_shared<Core::Gameplay::InteractionSystem::IsActorOnMainState>(),
        std::make_shared<Core::Gameplay::InteractionSystem::IsGameOnMainUiFlow>()};
    // What the location's watchers see: the player's eyes, and its interactor for what they then do.
    actor->_viewPoint = std::make_shared<Observation::TransformViewPoint>(
        object->GetTransform(), Engine::Vector3{0.0f, EyeHeight, 0.0f});
    object->AddComponent<Observation::ObservedInteractor>();
    object->AddComponent<Observation::Observable>();

    object->AddComponent<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>()
        ->transformToTeleport = object->GetTransform();

    auto* impactable = object->AddComponent<Core::Gameplay::Impact::Impactable>();
    impactable->_actor = actor;
    auto* body = Child(BodyName, object, {});
    body->SetTag(GlobalConstants::Body_Tag);
    auto* bodyCollider = body->AddComponent<Engine::BoxCollider>();
    bodyCollider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    bodyCollider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    // A trigger: hazards' volumes meet it, the character's own moves and the view tests do not stop at it.
    bodyCollider->SetIsTrigger(true);
    body->AddComponent<Core::Gameplay::Impact::ImpactableCollider>()->impactable = impactable;
    // What the body draws: its box is what near-camera fading measures.
    auto* look = body->AddComponent<Engine::MeshRenderer>();
    look->SetLocalBounds(Engine::Bounds({0.0f, BodyHeight / 2.0f, 0.0f}, {BodyWidth, BodyHeight, BodyWidth}));
    auto skin = std::make_shared<Engine::Material>("CharacterSkin");
    skin->SetShaderName(CharacterShaderName);
    look->SetSharedMaterial(std::move(skin));
    // Hides the character while it is moved back to its start, and when the camera comes close.
    body->AddComponent<Rendering::NearCamFadeObject>();
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Location::World
