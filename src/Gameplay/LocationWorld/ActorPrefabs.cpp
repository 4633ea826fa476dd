/*
 * Completes the player's character from a world file with the parts that need the app's services,
 * and builds the buttons and tags for actors assembled in code. MakePlayerCharacter takes the
 * inactive object from the file, adds the model creator, animations, controller and speed effect,
 * links them to the components already there, and then wakes the whole. PlayerSources gives the
 * controller functions for the look, VIP category and emotes, so that these are looked up when
 * called. The button and tag helpers are independent of that path and work on what the caller
 * passes in.
 */
#include "Gameplay/LocationWorld/ActorPrefabs.h"

#include <memory>
#include <optional>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Gameplay::Location::World {

namespace {

// Where the sense's glow hangs over an actor.
constexpr float BodyHeight = 1.8f;

// Created under its parent first and then moved, so the position given is an offset from the
// parent.
Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector3 localPosition) {
    auto* child = Engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// The player's look and VIP category, read when the avatar is built; the room's channel for its emotes.
CharacterControl::PlayerCharacterSources PlayerSources() {
    CharacterControl::PlayerCharacterSources sources;
    // The lookup runs at each call, so the controller sees the session that is current then.
    // Without player info the result is null, meaning no look is known.
    sources.customizationInfo = []() -> std::shared_ptr<::Gameplay::Player::ICustomizationInfo> {
        auto info = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
        return info ? info->TryCustomizationInfo() : nullptr;
    };
    sources.currentVipCategory = []() -> std::optional<GameShared::User::Data::VipCategory> {
        auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        auto subscriptions =
            services ? services->Services().TryGetService<::Gameplay::Shop::ISubscriptionsManager>()
                     : nullptr;
        // No session and no subscriptions manager both end as an empty optional, so the caller has
        // a single case to handle for an unknown category.
        return subscriptions ? subscriptions->CurrentVipCategory() : std::nullopt;
    };
    // Unlike the functions around it, the message bus is taken once, when the sources are made.
    sources.messageBus = Core::App::MessageBus();
    sources.sendLocalPlayerAnimation = [](GameShared::User::Data::CharacterAnimationType animation) {
        auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        auto rooms =
            services ? services->Services().TryGetService<::Gameplay::Online::OnlineRoomsManager>() : nullptr;
        // Sent without waiting for the outcome. With no session or no rooms manager the emote is
        // simply not sent, and the caller is not told.
        if (rooms) rooms->SendLocalPlayerAnimation(animation).Forget();
    };
    return sources;
}

}  // namespace

// Only the template's id is stored here, so an id without a template goes unnoticed at this point.
std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> ActorPrefabs::TemplateButton(
    std::int32_t templateId) {
    auto visual = std::make_shared<Core::Gameplay::InteractionSystem::InteractableTemplateVisual>();
    visual->m_template = templateId;
    return visual;
}

// Hands over all three templates together with the actor, because the choice between them depends
// on the actor's price and is made by the visual, not here. With no price the button is
// Buttons::Use.
std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> ActorPrefabs::PriceButton(
    Core::Gameplay::ActorSystem::IActor* actor) {
    auto visual = std::make_shared<Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual>();
    visual->m_defaultTemplate = Buttons::Use;
    visual->m_bloodPriceTemplate = Buttons::BloodPrice;
    visual->m_skillPriceTemplate = Buttons::SkillPrice;
    visual->m_actor = actor;
    return visual;
}

// Adds one Taggable to the object and links the actor to it, so it is meant to be called once for
// each actor. The given tags are appended in order, all switched on, with no check for repeats.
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
    // The mark starts hidden, in line with Sense_Activated, which is not among the tags this
    // method sets by itself.
    mark->SetActive(false);
    auto show = std::make_shared<Core::Gameplay::Actions::EnableGameObjectAction>();
    show->m_gameObject = mark;
    auto hide = std::make_shared<Core::Gameplay::Actions::DisableGameObjectAction>();
    hide->m_gameObject = mark;
    // The sequence that shows the mark comes first and the one that hides it second. Swapped, the
    // glow would be on for unmarked actors and off for marked ones.
    taggable->_tagActions.push_back({TagNames::Sense_Activated,
                                     std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
                                         Core::Gameplay::Actions::ActionsSequence::ActionList{show}),
                                     std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
                                         Core::Gameplay::Actions::ActionsSequence::ActionList{hide})});
}

Engine::GameObject* ActorPrefabs::MakePlayerCharacter(Engine::World::WorldFiles& files,
                                                      Engine::Transform* parent) {
    // The file's character stays inactive until what needs the app's services is wired up: the components
    // wake with their references set.
    auto* object = files.InstantiatePrefab(PlayerCharacterFile, parent);
    auto* root = object->GetTransform();
    // The movement component comes from the world file, while the ones added below exist only in
    // code. The file has to contain the components and children fetched here, since they are used
    // directly.
    auto* movement = object->GetComponent<CharacterControl::ThirdPersonController>();
    // The model of the player's look, built under its own holder. The creator is not given the
    // animations: a look's preview emote would loop on the avatar; the controller initialises them.
    auto* animations =
        object->AddComponent<CharacterControl::LocationCharacterAnimationsView>(Core::App::MessageBus());
    auto* creator = object->AddComponent<Customization::CharacterCreator>(Core::App::AssetsManager());
    // The holder is found by name in the file's hierarchy, so renaming it there means changing
    // ModelHolderName too.
    creator->_container = root->Find(ModelHolderName);
    // What hits the character reaches the model's own handler through the relay, also after a new model.
    object->GetComponent<Core::Gameplay::EventActionSystem::EventHandleRepeater>()->m_creator = creator;
    // The constructor takes the sources, but the references below are plain fields. They can be
    // filled in one by one because the object is still inactive.
    auto* character = object->AddComponent<CharacterControl::PlayerCharacterController>(PlayerSources());
    character->characterInputs = object->GetComponent<CharacterControl::CharacterInputs>();
    character->thirdPersonController = movement;
    character->locationCharacter = object;
    // The controller, the event relay and the speed effect all get this same creator, so they
    // follow the one model it builds.
    character->characterCreator = creator;
    character->characterAnimationsView = animations;
    character->applyVipCustomization = true;
    character->damageTextPoint = root->Find(DamageTextPointName);
    // The leg trails of a fast run, off until the controller switches them on.
    auto* trails = root->Find(LegTrailsName);
    // The effect sits on the trails' own object, not on the character's root; the movement reaches
    // it through the field set further down.
    auto* effect = trails->GetGameObject()->AddComponent<CharacterControl::CharacterSpeedEffect>();
    effect->_characterCreator = creator;
    // Both trails are looked up as children of the trails' holder, so these names must match the
    // ones in the file.
    auto* left = trails->Find("LeftLegTrail")->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    auto* right = trails->Find("RightLegTrail")->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    effect->_leftLegParticleSystem = left;
    effect->_rightLegParticleSystem = right;
    // The callbacks capture Refs instead of the raw pointers and resolve them at each run, so a
    // particle system that is gone is skipped. Each side is tested alone: losing the left trail
    // does not stop the right one.
    const Engine::Ref<Engine::ParticleSystem> leftRef(left), rightRef(right);
    effect->_onActivate = {[leftRef, rightRef] {
        if (auto* p = leftRef.Get()) p->Play();
        if (auto* p = rightRef.Get()) p->Play();
    }};
    // The counterpart of the callback above: it has to cover the same two systems, or a trail
    // started by a fast run would go on after it.
    effect->_onDeactivate = {[leftRef, rightRef] {
        if (auto* p = leftRef.Get()) p->Stop();
        if (auto* p = rightRef.Get()) p->Stop();
    }};
    // This link lets the movement controller drive the effect, and so the trails. It is set before
    // the object wakes, like the other references.
    movement->_characterSpeedEffect = effect;
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Location::World
