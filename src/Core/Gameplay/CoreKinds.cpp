#include "Core/Gameplay/CoreKinds.h"

#include "Core/Animation/Ragdoll.h"
#include "Core/BuildFlavours/BuildFlavourMarkers.h"
#include "Core/Effects/FogZones.h"
#include "Core/Effects/VisualEffects.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/CharacterActions.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/InteractionEffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/Actions/PlayAnimationAction.h"
#include "Core/Gameplay/Actions/TimeActions.h"
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"
#include "Core/Gameplay/Conditions/Conditions.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/GameplayEffectActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/TagEffectActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/ObservationSystem/IObserverInteractable.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingToCameraMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Core/Gameplay/States/StateHandlers.h"
#include "Core/Graphics/BenchmarkFramerateTest.h"
#include "Core/Media/AudioManager.h"
#include "Core/Media/PlayerMusicZone.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Core/Transition/AnimatorTransition.h"
#include "Core/Transition/MonoTransition.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/World/KindFields.h"

namespace Core::Gameplay {

namespace {

using Engine::World::KindRegistry;
using InteractionSystem::InteractionNames;
using InteractionSystem::InteractionType;

// The actions of a sequence its holder owns, written as the holder's own "_actions" list.
template <class T>
void ReadSequence(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    Engine::World::ReadValue(holder._sequence->_actions, value, context);
}

// A fog look written in place, as the FogSettings kind.
template <class T>
void ReadFog(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    std::shared_ptr<Core::Effects::FogSettings> fog;
    Engine::World::ReadValue(fog, value, context);
    holder._fogSettings = fog ? *fog : Core::Effects::FogSettings{};
}

// A list of actor states by their names.
template <class T>
void ReadStates(T& holder, const Engine::JsonNode& value, Engine::World::LoadContext&) {
    holder._states.clear();
    for (const auto& element : value.Elements()) {
        const auto name = element.template As<std::string>();
        bool known = false;
        for (int state = 0; state <= static_cast<int>(States::StateNames::Ready) && !known; ++state)
            if (States::ToString(static_cast<States::StateNames>(state)) == name) {
                holder._states.push_back(static_cast<States::StateNames>(state));
                known = true;
            }
        if (!known) element.Fail("unknown state '" + name + "'");
    }
}

// The named entries of an event handler's list: each {"_id": name, "_single": flag, body: ...}.
std::vector<Engine::JsonNode> NamedEntries(const Engine::JsonNode& value, const std::string& body) {
    const auto entries = value.Elements();
    for (const auto& entry : entries)
        for (const auto& [key, field] : entry.Members())
            if (key != "_id" && key != "_single" && key != body) field.Fail("unknown field '" + key + "'");
    return entries;
}

// A handler's list of named single actions ({"_action": {"kind": ...}}, a new one of its type when left out).
template <class Action, auto List>
void ReadNamedActions(EventActionSystem::EventActionsHandler& handler, const Engine::JsonNode& value,
                      Engine::World::LoadContext& context) {
    using Entry = EventActionSystem::EventActionsHandler::NamedAction<Action>;
    auto& list = handler.*List;
    list.clear();
    for (const auto& entry : NamedEntries(value, "_action")) {
        auto action = std::make_shared<Action>();
        if (auto authored = entry.Optional("_action")) Engine::World::ReadValue(action, *authored, context);
        list.push_back(std::make_shared<Entry>(entry["_id"].As<std::string>(), entry.Get("_single", false),
                                               std::move(action)));
    }
}

void RegisterInteraction(KindRegistry& registry) {
    registry.Component<InteractionSystem::Interactable>("Interactable")
        .Enum("_type", &InteractionSystem::Interactable::_type,
              {{"General", InteractionType::General},
               {"Item", InteractionType::Item},
               {"Battle", InteractionType::Battle},
               {"Victim", InteractionType::Victim},
               {"Animal", InteractionType::Animal},
               {"Leaves", InteractionType::Leaves},
               {"Destroyable", InteractionType::Destroyable}})
        .Field("_interactionActions", &InteractionSystem::Interactable::_interactionActions)
        .Field("_visual", &InteractionSystem::Interactable::_visual);
    // One entry of an interactable: its interaction, filters and action list.
    using Entry = InteractionSystem::Interactable::Action;
    registry.Object<Entry>("InteractableAction")
        .Enum("_id", &Entry::_id,
              {{"Select", InteractionNames::Select},
               {"Interact", InteractionNames::Interact},
               {"Deselect", InteractionNames::Deselect},
               {"Break", InteractionNames::Break},
               {"Win", InteractionNames::Win},
               {"Lose", InteractionNames::Lose},
               {"In", InteractionNames::In},
               {"Stay", InteractionNames::Stay},
               {"Out", InteractionNames::Out},
               {"OnTarget", InteractionNames::OnTarget},
               {"Manual", InteractionNames::Manual},
               {"Battle", InteractionNames::Battle}})
        .Field("_filters", &Entry::_filters)
        .Setter("_actions",
                [](Entry& entry, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                    Engine::World::ReadValue(entry._sequence->_actions, value, context);
                });
}

}  // namespace

void RegisterCoreKinds(KindRegistry& registry, const CoreKindServices& services) {
    registry.Component<Core::Animation::Ragdoll>("Ragdoll");
    registry.Component<Core::BuildFlavours::DestroyOnAwake>("DestroyOnAwake");
    registry.Component<Core::BuildFlavours::DestroyOnDevelopment>("DestroyOnDevelopment");
    registry.Component<Core::BuildFlavours::DestroyOnProduction>("DestroyOnProduction");
    registry.Object<Core::Effects::FogSettings>("FogSettings")
        .Field("fogColor", &Core::Effects::FogSettings::fogColor)
        .Field("fogDensity", &Core::Effects::FogSettings::fogDensity);
    registry.Component<Core::Effects::CameraFogEffect>("CameraFogEffect")
        .Setter("_fogSettings", ReadFog<Core::Effects::CameraFogEffect>)
        .Field("_camera", &Core::Effects::CameraFogEffect::_camera);
    registry.Component<Core::Effects::CameraFogZone>("CameraFogZone")
        .Setter("_fogSettings", ReadFog<Core::Effects::CameraFogZone>)
        .Field("_transitionTime", &Core::Effects::CameraFogZone::_transitionTime)
        .Field("_abortOnExit", &Core::Effects::CameraFogZone::_abortOnExit);
    registry.Component<Core::Effects::FogTimeline>("FogTimeline")
        .Field("_fogColor", &Core::Effects::FogTimeline::_fogColor)
        .Field("_fogDensity", &Core::Effects::FogTimeline::_fogDensity)
        .Field("_abortOnExit", &Core::Effects::FogTimeline::_abortOnExit);
    registry.Object<Core::Effects::ActivateFXAction, Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ActivateFXAction");
    registry.Component<Core::Effects::BloodSpread>("BloodSpread");
    registry.Component<Core::Effects::LookAtCamera>("LookAtCamera");
    registry.Component<Core::Effects::PlayerTrigger>("PlayerTrigger");
    registry.Component<Core::Effects::RollingSkullsFX>("RollingSkullsFX");
    registry.Component<Core::Effects::TargetTransformSmoothFollow>("TargetTransformSmoothFollow");
    registry.Object<Core::Gameplay::Actions::ActionsSequence, Core::Gameplay::Actions::IAction>(
        "ActionsSequence");
    registry.Object<Core::Gameplay::Actions::PlayRagdollAction, Core::Gameplay::Actions::IAction>(
        "PlayRagdollAction");
    registry.Object<Core::Gameplay::Actions::SetAnimatorSpeedAction, Core::Gameplay::Actions::IAction>(
        "SetAnimatorSpeedAction");
    registry.Object<Core::Gameplay::Actions::StopNavMeshAgentAction, Core::Gameplay::Actions::IAction>(
        "StopNavMeshAgentAction");
    registry.Object<Core::Gameplay::Actions::Effects::SFXPlayMusicAction, Core::Gameplay::Actions::IAction>(
        "SFXPlayMusicAction");
    registry.Object<Core::Gameplay::Actions::Effects::SFXStopMusicAction, Core::Gameplay::Actions::IAction>(
        "SFXStopMusicAction");
    registry
        .Object<Core::Gameplay::Actions::Effects::SetFogAction, Core::Gameplay::Actions::IAction>(
            "SetFogAction")
        .Field("m_fogSettings", &Core::Gameplay::Actions::Effects::SetFogAction::m_fogSettings);
    registry.Object<Core::Gameplay::Actions::Effects::SetParticlesEmissionAction,
                    Core::Gameplay::Actions::IAction>("SetParticlesEmissionAction");
    registry.Object<Core::Gameplay::Actions::Effects::TransitionAction, Core::Gameplay::Actions::IAction>(
        "TransitionAction");
    registry.Object<Core::Gameplay::Actions::Effects::PlayBreakAnimationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("PlayBreakAnimationAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::PlayBreakAnimationAction,
                    Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.GameplaySystem.Actions.Effects.PlayBreakAnimationAction");
    registry.Object<Core::Gameplay::Actions::Effects::RestoreFullHealthAnimationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "RestoreFullHealthAnimationAction");
    registry
        .Object<Core::Gameplay::Actions::Effects::SFXFireAction, Core::Gameplay::Actions::IAction>(
            "SFXFireAction")
        .Field("m_sound", &Core::Gameplay::Actions::Effects::SFXFireAction::m_sound)
        .Field("lockedToTransform", &Core::Gameplay::Actions::Effects::SFXFireAction::lockedToTransform)
        .Field("m_source", &Core::Gameplay::Actions::Effects::SFXFireAction::m_source);
    registry.Object<Core::Gameplay::Actions::Effects::VFXSpawnAction, Core::Gameplay::Actions::IAction>(
        "VFXSpawnAction");
    registry.Object<Core::Gameplay::Actions::ConditionalObjectStatesAction, Core::Gameplay::Actions::IAction>(
        "ConditionalObjectStatesAction");
    registry.Object<Core::Gameplay::Actions::DestroyGameObjectAction, Core::Gameplay::Actions::IAction>(
        "DestroyGameObjectAction");
    registry.Object<Core::Gameplay::Actions::DisableBehaviourAction, Core::Gameplay::Actions::IAction>(
        "DisableBehaviourAction");
    registry
        .Object<Core::Gameplay::Actions::DisableGameObjectAction, Core::Gameplay::Actions::IAction>(
            "DisableGameObjectAction")
        .Field("m_gameObject", &Core::Gameplay::Actions::DisableGameObjectAction::m_gameObject);
    registry.Object<Core::Gameplay::Actions::EditorEventAction, Core::Gameplay::Actions::IAction>(
        "EditorEventAction");
    registry.Object<Core::Gameplay::Actions::EnableBehaviourAction, Core::Gameplay::Actions::IAction>(
        "EnableBehaviourAction");
    registry
        .Object<Core::Gameplay::Actions::EnableGameObjectAction, Core::Gameplay::Actions::IAction>(
            "EnableGameObjectAction")
        .Field("m_gameObject", &Core::Gameplay::Actions::EnableGameObjectAction::m_gameObject);
    registry
        .Object<Core::Gameplay::Actions::ExecuteChildrenTransitionAction, Core::Gameplay::Actions::IAction>(
            "ExecuteChildrenTransitionAction");
    registry.Object<Core::Gameplay::Actions::GameObjectsSetActiveAction, Core::Gameplay::Actions::IAction>(
        "GameObjectsSetActiveAction");
    registry.Object<Core::Gameplay::Actions::LogAction, Core::Gameplay::Actions::IAction>("LogAction");
    registry.Object<Core::Gameplay::Actions::SetLayerAction, Core::Gameplay::Actions::IAction>(
        "SetLayerAction");
    registry.Object<Core::Gameplay::Actions::SetTransformPositionAction, Core::Gameplay::Actions::IAction>(
        "SetTransformPositionAction");
    registry.Object<Core::Gameplay::Actions::ShowBlackoutAction, Core::Gameplay::Actions::IAction>(
        "ShowBlackoutAction");
    registry.Object<Core::Gameplay::Actions::PlayAnimationAction, Core::Gameplay::Actions::IAction>(
        "PlayAnimationAction");
    registry.Object<Core::Gameplay::Actions::TimeRandomDelayAction, Core::Gameplay::Actions::IAction>(
        "TimeRandomDelayAction");
    registry.Component<Core::Gameplay::ActorChangers::RandomIdleAnimationBehaviour>(
        "RandomIdleAnimationBehaviour");
    registry.Component<Core::Gameplay::ActorSystem::Actor>("Actor");
    registry.Component<Core::Gameplay::ActorSystem::ActorLocalChanger>("ActorLocalChanger")
        .Setter("_actions", ReadSequence<Core::Gameplay::ActorSystem::ActorLocalChanger>)
        .Field("_actionRate", &Core::Gameplay::ActorSystem::ActorLocalChanger::_actionRate);
    registry.Component<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>("ActorLocalChangerOnEnable")
        .Setter("_actions", ReadSequence<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>);
    registry.Object<Core::Gameplay::Conditions::ActorStateCondition, Core::Gameplay::Conditions::ICondition>(
        "ActorStateCondition");
    registry.Object<Core::Gameplay::Conditions::MultiCondition, Core::Gameplay::Conditions::ICondition>(
        "MultiCondition");
    registry.Object<Core::Gameplay::Conditions::PlayerSectCondition, Core::Gameplay::Conditions::ICondition>(
        "PlayerSectCondition");
    using Handler = Core::Gameplay::EventActionSystem::EventActionsHandler;
    registry.Component<Handler>("EventActionsHandler")
        .Field("_animator", &Handler::_animator)
        .Field("_logEvents", &Handler::_logEvents)
        .Setter(
            "_actions",
            [](Handler& handler, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                handler._actions.clear();
                for (const auto& entry : NamedEntries(value, "_actions")) {
                    auto sequence = std::make_shared<Actions::ActionsSequence>();
                    if (auto actions = entry.Optional("_actions"))
                        Engine::World::ReadValue(sequence->_actions, *actions, context);
                    handler._actions.push_back(std::make_shared<Handler::NamedActionsSequence>(
                        entry["_id"].As<std::string>(), entry.Get("_single", false), std::move(sequence)));
                }
            })
        .Setter("_vfxs", &ReadNamedActions<Actions::Effects::VFXSpawnAction, &Handler::_vfxs>)
        .Setter("_sfxs", &ReadNamedActions<Actions::Effects::SFXFireAction, &Handler::_sfxs>)
        .Setter("_animations", &ReadNamedActions<Actions::PlayAnimationAction, &Handler::_animations>);
    // Its character creator (a customization class) is handed in by the code that makes the model.
    registry.Component<Core::Gameplay::EventActionSystem::EventHandleRepeater>("EventHandleRepeater")
        .Field("m_handler", &Core::Gameplay::EventActionSystem::EventHandleRepeater::m_handler)
        .Field("logEvents", &Core::Gameplay::EventActionSystem::EventHandleRepeater::logEvents);
    registry.Object<Core::Gameplay::EventActionSystem::ChildEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("ChildEventHandlerProvider");
    registry
        .Object<Core::Gameplay::EventActionSystem::MonoEventHandlerReference,
                Core::Gameplay::EventActionSystem::IEventHandlerProvider>(
            "MonoEventHandlerReference",
            [] {
                return std::make_shared<Core::Gameplay::EventActionSystem::MonoEventHandlerReference>(
                    nullptr);
            })
        .Field("m_handler", &Core::Gameplay::EventActionSystem::MonoEventHandlerReference::m_handler);
    registry.Object<Core::Gameplay::EventActionSystem::ParentEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("ParentEventHandlerProvider");
    registry.Object<Core::Gameplay::EventActionSystem::TargetEventHandlerProvider,
                    Core::Gameplay::EventActionSystem::IEventHandlerProvider>("TargetEventHandlerProvider");
    registry.Object<Core::Gameplay::Fields::BattlePositionContainer>("BattlePositionContainer")
        .Field("battleTransform", &Core::Gameplay::Fields::BattlePositionContainer::battleTransform);
    registry
        .Component<Core::Gameplay::Fields::LocationBattlePositionContainer>("LocationBattlePositionContainer")
        .Field("positions", &Core::Gameplay::Fields::LocationBattlePositionContainer::positions);
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::BattleSkillVFXSpawnAction,
                    Core::Gameplay::Actions::IAction>("BattleSkillVFXSpawnAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::VFXDespawnAction,
                    Core::Gameplay::Actions::IAction>("VFXDespawnAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::InteractiveColorBasedOnTagAction,
                    Core::Gameplay::Actions::IAction>("InteractiveColorBasedOnTagAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::Effects::VFXSpawnBasedOnTagAction,
                    Core::Gameplay::Actions::IAction>("VFXSpawnBasedOnTagAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::BattleAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "BattleAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::BattleAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ConfirmActionActivationAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction>(
                e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ImpactAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("ImpactAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "SendInteractionCommandAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::SetPlayerControllerEnableAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "SetPlayerControllerEnableAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::SetPlayerControllerEnableAction>(
                e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::UseSkillAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "UseSkillAction", [e = services.locationActions] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::UseSkillAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::MoveToInteractionAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("MoveToInteractionAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowRecustomizePopupAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowRecustomizePopupAction", [e = services.roomActivities] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowRecustomizePopupAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowUniqShopPopupAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowUniqShopPopupAction", [e = services.roomActivities] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowUniqShopPopupAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::OpenBuildingUpgradeAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("OpenBuildingUpgradeAction");
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowAmuletPurchaseAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowAmuletPurchaseAction", [e = services.rewards] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowAmuletPurchaseAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowLootboxPurchaseAction", [e = services.rewards] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::ShowRewardAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowRewardAction", [e = services.rewards] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::ShowRewardAction>(e);
        });
    registry.Object<Core::Gameplay::GameplaySystem::Actions::TakeRewardAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "TakeRewardAction", [e = services.rewards] {
            return std::make_shared<Core::Gameplay::GameplaySystem::Actions::TakeRewardAction>(e);
        });
    registry.Component<Core::Gameplay::Impact::Impactable>("Impactable");
    registry.Component<Core::Gameplay::Impact::ImpactableCollider>("ImpactableCollider");
    registry.Component<Core::Gameplay::Impact::Impactor>("Impactor");
    registry.Component<Core::Gameplay::Impact::RaycastPositioner>("RaycastPositioner");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::PursueOrAlertByDistanceAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("PursueOrAlertByDistanceAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::ResetPursuingTargetAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("ResetPursuingTargetAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SetActorStateAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SetActorStateAction");
    registry.Object<Core::Gameplay::Actions::SetActorStateAction, Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.Actions.SetActorStateAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SetPursuingTargetAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SetPursuingTargetAction");
    registry
        .Object<Core::Gameplay::InteractionSystem::InteractableTemplateVisual,
                Core::Gameplay::InteractionSystem::IInteractableVisual>("InteractableTemplateVisual")
        .Field("m_template", &Core::Gameplay::InteractionSystem::InteractableTemplateVisual::m_template);
    registry.Object<Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual,
                    Core::Gameplay::InteractionSystem::IInteractableVisual>("InteractionPriceTemplateVisual");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::ExecuteInteractionAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("ExecuteInteractionAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::FireEventAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("FireEventAction");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SendInteractionCompleteEvent,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SendInteractionCompleteEvent");
    registry.Object<Core::Gameplay::InteractionSystem::Actions::SendInteractionFailEvent,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SendInteractionFailEvent");
    registry
        .Object<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("ActorStateInteractionFilter")
        .Field("_allowWithoutActor",
               &Core::Gameplay::InteractionSystem::ActorStateInteractionFilter::_allowWithoutActor)
        .Setter("_states", ReadStates<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>);
    registry
        .Object<Core::Gameplay::InteractionSystem::ActorTagInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("ActorTagInteractionFilter")
        .Field("_reverseCondition",
               &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_reverseCondition)
        .Field("_taggable", &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_taggable)
        .Field("_tag", &Core::Gameplay::InteractionSystem::ActorTagInteractionFilter::_tag);
    registry.Object<Core::Gameplay::InteractionSystem::FacilityViewInteractionFilter,
                    Core::Gameplay::InteractionSystem::IInteractionFilter>("FacilityViewInteractionFilter");
    registry.Object<Core::Gameplay::InteractionSystem::FeatureUnlockedInteractionFilter,
                    Core::Gameplay::InteractionSystem::IInteractionFilter>(
        "FeatureUnlockedInteractionFilter");
    registry
        .Object<Core::Gameplay::InteractionSystem::InteractorStateInteractionFilter,
                Core::Gameplay::InteractionSystem::IInteractionFilter>("InteractorStateInteractionFilter")
        .Setter("_states", ReadStates<Core::Gameplay::InteractionSystem::InteractorStateInteractionFilter>);
    registry.Object<Core::Gameplay::InteractionSystem::IsActorOnMainState,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsActorOnMainState");
    registry.Object<Core::Gameplay::InteractionSystem::IsGameOnMainUiFlow,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsGameOnMainUiFlow");
    registry.Object<Core::Gameplay::InteractionSystem::IsPlayerAllive,
                    Core::Gameplay::InteractionSystem::IInteractorActiveCondition>("IsPlayerAllive");
    registry.Component<Core::Gameplay::InteractionSystem::Interactor>("Interactor")
        .Field("_filters", &Core::Gameplay::InteractionSystem::Interactor::_filters)
        .Field("_activeConditions", &Core::Gameplay::InteractionSystem::Interactor::_activeConditions)
        .Field("_checkObstacles", &Core::Gameplay::InteractionSystem::Interactor::_checkObstacles)
        .Field("_trigger", &Core::Gameplay::InteractionSystem::Interactor::_trigger);
    registry.Component<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>(
        "NavmeshTeleportBehaviour");
    registry.Component<Core::Gameplay::ObservationSystem::ObservedInteractor>("ObservedInteractor");
    registry.Component<Core::Gameplay::ObservationSystem::Observable>("Observable");
    registry.Component<Core::Gameplay::ObservationSystem::Observer>("Observer");
    registry.Object<Core::Gameplay::States::Movement::FlyingForwardMovementStateHandler,
                    Core::Gameplay::States::IStateHandler>("FlyingForwardMovementStateHandler");
    registry.Object<Core::Gameplay::States::Movement::FlyingToCameraMovementStateHandler,
                    Core::Gameplay::States::IStateHandler>("FlyingToCameraMovementStateHandler");
    registry.Object<Core::Gameplay::States::Movement::LookAtPlayerControllerStateHandler,
                    Core::Gameplay::States::IStateHandler>("LookAtPlayerControllerStateHandler");
    registry.Object<Core::Gameplay::States::Movement::NavMeshMovementStateHandler,
                    Core::Gameplay::States::IStateHandler>("NavMeshMovementStateHandler");
    registry.Object<Core::Gameplay::States::Movement::NavMeshPursueStateHandler,
                    Core::Gameplay::States::IStateHandler>("NavMeshPursueStateHandler");
    registry.Object<Core::Gameplay::States::StateChangeEditorEventActionHandler,
                    Core::Gameplay::States::IStateHandler>("StateChangeEditorEventActionHandler");
    registry
        .Object<Core::Gameplay::States::StateChangeEventActionHandler, Core::Gameplay::States::IStateHandler>(
            "StateChangeEventActionHandler");
    registry.Component<Core::Graphics::BenchmarkFramerateTest>("BenchmarkFramerateTest");
    registry.Component<Core::Media::AudioManager>("AudioManager");
    registry.Component<Core::Media::PlayerMusicZone>("PlayerMusicZone")
        .Field("_musicId", &Core::Media::PlayerMusicZone::_musicId);
    registry.Component<Core::Pools::PooledBehaviour>("PooledBehaviour");
    registry.Component<Core::Transition::AnimatorTransition>("AnimatorTransition");
    registry.Component<Core::Transition::MonoTransition>("MonoTransition");
    registry.Component<Core::Transition::TransitionsGroup>("TransitionsGroup");
    // Classes whose names other classes share, by their full names.
    using TagAction = Core::Gameplay::InteractionSystem::Actions::TagInteractionActionBase;
    registry
        .Object<Core::Gameplay::InteractionSystem::Actions::TagAddAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>("TagAddAction")
        .Field("_taggable", &TagAction::_taggable)
        .Field("_tagName", &TagAction::_tagName);
    registry
        .Object<Core::Gameplay::InteractionSystem::Actions::TagRemoveAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>("TagRemoveAction")
        .Field("_taggable", &TagAction::_taggable)
        .Field("_tagName", &TagAction::_tagName);
    registry.Object<Core::Gameplay::Actions::TimeDelayAction, Core::Gameplay::Actions::IAction>(
        "Core.Gameplay.Actions.TimeDelayAction");
    RegisterInteraction(registry);
}

}  // namespace Core::Gameplay
