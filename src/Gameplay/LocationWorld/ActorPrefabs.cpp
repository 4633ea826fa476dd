#include "Gameplay/LocationWorld/ActorPrefabs.h"

#include <memory>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Dialog/Interaction/AppShowDialogEnvironment.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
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
void AddBody(Engine::GameObject* object) {
    auto* body = Child(ActorPrefabs::BodyName, object, {});
    auto* bodyCollider = body->AddComponent<Engine::BoxCollider>();
    bodyCollider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    bodyCollider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    bodyCollider->SetIsTrigger(true);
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

Engine::GameObject* ActorPrefabs::MakeEnemy(
    const std::string& name, Engine::Transform* parent,
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::ILocationActionsEnvironment> environment) {
    namespace Actions = Core::Gameplay::GameplaySystem::Actions;
    namespace Fields = Core::Gameplay::Fields;
    auto* object = Engine::GameObject::Create(name, parent);
    // Wired up inactive, as an authored prefab is.
    object->SetActive(false);
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> states;
    for (auto state : {StateNames::Main, StateNames::Dead})
        states.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, states);

    AddBody(object);

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    point->_type = Core::Gameplay::InteractionSystem::InteractionType::Battle;
    actor->_interactable = point;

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
    // Only a living enemy fights: when the player interacts, and when a saved battle with it is resumed.
    auto alive = std::make_shared<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>();
    alive->_states = {StateNames::Main};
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

    AddBody(object);

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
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
