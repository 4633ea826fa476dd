/*
 * Builds one fighter model in a single pass: a root object with an animator, event handler,
 * animations view, wrapper and modifier effects, and one child with the tap collider. The
 * animations view, the event handler and the scripted animator share the same animator, and the
 * two views of events share the same handler, so an event raised by the script reaches the
 * listeners of the animations view. Nothing here binds the model to a fighter; the caller does
 * that through the components.
 */
#include "Gameplay/NewBattle/View/BattleCharacterModel.h"

#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/BattleCharacterSelectorView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"

namespace Gameplay::NewBattle::View {

namespace {
// Where the numbers start and the stats drawer follows: above the model's head.
constexpr Engine::Vector3 HeadPoint{0.0f, 2.2f, 0.0f};
// The collider's centre is raised by half the height, so the box spans y 0 to 2 with the feet at
// the model's origin, and HeadPoint lies 0.2 above its top.
constexpr Engine::Vector3 BodySize{1.0f, 2.0f, 1.0f};

Engine::Transform* Point(Engine::GameObject* model, const char* name, Engine::Vector3 local) {
    auto* point = Engine::GameObject::Create(name, model->GetTransform())->GetTransform();
    point->SetLocalPosition(local);
    return point;
}
}  // namespace

Engine::GameObject* MakeBattleCharacterModel(const std::string& name, Engine::Transform* parent) {
    auto* model = Engine::GameObject::Create(name, parent);
    auto* animator = model->AddComponent<Engine::Animator>();
    ScriptedBattleAnimator::BuildController(*animator);
    auto* handler = model->AddComponent<::Core::Gameplay::EventActionSystem::EventActionsHandler>();
    handler->_animator = animator;
    // A hit's reactions: the headless model has no blood effect, and its hit sound is the silent one.
    using Handler = ::Core::Gameplay::EventActionSystem::EventActionsHandler;
    using ::Core::Gameplay::EventActionSystem::EventNames;
    handler->_actions.push_back(std::make_shared<Handler::NamedActionsSequence>(EventNames::Blood));
    auto hitSound = std::make_shared<::Core::Gameplay::Actions::Effects::SFXFireAction>();
    hitSound->lockedToTransform = false;
    handler->_sfxs.push_back(
        std::make_shared<Handler::NamedAction<::Core::Gameplay::Actions::Effects::SFXFireAction>>(
            EventNames::TakeHit, false, hitSound));
    auto* animations = model->AddComponent<BattleCharacterAnimationsView>();
    animations->animator = animator;
    animations->eventActionsHandler = handler;
    auto* wrapper = model->AddComponent<ModelWrapper>();
    // Two separate objects at the same spot, so moving one later leaves the other in place.
    wrapper->damageTextPoint = Point(model, "DamageTextPoint", HeadPoint);
    wrapper->statsFollowTarget = Point(model, "StatsFollowTarget", HeadPoint);
    // All four slots resolve to the model's root, so effects placed in them start at its origin.
    for (auto slot : {BattleVFXSlotType::Shield, BattleVFXSlotType::HealthSteal, BattleVFXSlotType::Soul,
                      BattleVFXSlotType::Origin})
        wrapper->vfxSlotPairs.push_back({slot, model->GetTransform()});
    // Its vfxSlots stay empty here; until they are filled, DrawModifiers parents effects to the
    // model's root.
    model->AddComponent<BattleCharacterModifiersView>();
    // The body a tap in the battle scene meets.
    auto* body = Engine::GameObject::Create("Selector", model->GetTransform());
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    collider->SetSize(BodySize);
    collider->SetCenter({0.0f, BodySize.y / 2.0f, 0.0f});
    // BattleActor() returns nullptr until Initialize is called on this selector.
    body->AddComponent<BattleCharacterSelectorView>();
    auto* scripted = model->AddComponent<ScriptedBattleAnimator>();
    scripted->animator = animator;
    scripted->eventActionsHandler = handler;
    return model;
}

}  // namespace Gameplay::NewBattle::View
