/*
 * Ties the kind names of scene data to the C++ classes behind them and to the members that their
 * fields fill. Scene components are registered by class alone, while the interaction actions are
 * also registered under IInteractionAction, the interface they are used through. Two of those
 * actions work in an environment: the talk builds its own, and the location's completion takes the
 * one handed in by the caller. The quoted names are plain strings, so renaming a class or a member
 * in C++ leaves them as they were.
 */
#include "Gameplay/Location/LocationKinds.h"

#include <memory>
#include <utility>

#include "Core/Effects/IEffectsController.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/Location/Checkpoints/SetLocationCheckpointAction.h"
#include "Gameplay/Location/Dialog/ActorVisual/ActorVisualBase.h"
#include "Gameplay/Location/Dialog/Interaction/AppShowDialogEnvironment.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/Dialog/Interaction/ShowDialogAction.h"
#include "Gameplay/Location/Effects/StoneyFX.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"

namespace Gameplay::Location {

void RegisterLocationKinds(Engine::World::KindRegistry& registry,
                           const std::shared_ptr<Dialog::ICompleteLocationEnvironment>& completeLocation) {
    using PointOfInterest::LocationPointOfInterest;
    using PointOfInterest::LocationSpawnPointsContainer;
    // A setter stands here in place of a field because the controller takes its effects through
    // SetEffectsController. The value is first read into a local pointer of the interface type and
    // then moved into the controller.
    registry.Component<LocationController>("LocationController")
        .Setter("m_effectsController", [](LocationController& controller, const Engine::JsonNode& value,
                                          Engine::World::LoadContext& context) {
            std::shared_ptr<Core::Effects::IEffectsController> effects;
            Engine::World::ReadValue(effects, value, context);
            controller.SetEffectsController(std::move(effects));
        });
    registry.Component<LocationSpawnPointsContainer>("LocationSpawnPointsContainer")
        .Field("_points", &LocationSpawnPointsContainer::_points);
    // "Trash" is the one category name mapped here; a further POICategory value needs its own pair
    // in this list before scene data can name it.
    registry.Component<LocationPointOfInterest>("LocationPointOfInterest")
        .Enum("_category", &LocationPointOfInterest::_category,
              {{"Trash", LocationPointOfInterest::POICategory::Trash}})
        .Field("_target", &LocationPointOfInterest::_target);
    registry.Component<Checkpoints::CheckPointSaverView>("CheckPointSaverView");
    // A talk runs in the app's dialogs of the play session at the time.
    registry
        .Object<Dialog::ShowDialogAction, Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowDialogAction",
            [] {
                // The factory makes a new environment with each action, so two talks do not share
                // one.
                return std::make_shared<Dialog::ShowDialogAction>(
                    std::make_shared<Dialog::AppShowDialogEnvironment>());
            })
        .Field("m_dialogGroup", &Dialog::ShowDialogAction::m_dialogGroup)
        .Field("m_dialog", &Dialog::ShowDialogAction::m_dialog);
    registry.Object<Checkpoints::SetLocationCheckpointAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("SetLocationCheckpointAction");
    registry.Component<Dialog::SimpleActorVisualBase>("SimpleActorVisualBase");
    registry.Component<Dialog::SkeletonActorVisualBase>("SkeletonActorVisualBase");
    registry.Component<Effects::StoneyFX>("StoneyFX")
        .Field("_stoneyRenderer", &Effects::StoneyFX::_stoneyRenderer)
        .Field("_animator", &Effects::StoneyFX::_animator)
        .Field("_particles", &Effects::StoneyFX::_particles)
        .Field("_defaultDirection", &Effects::StoneyFX::_defaultDirection);
    // The environment comes from the caller here, so whoever registers the kinds decides what
    // completing a location does. The two fields below are filled from the scene data as usual.
    registry
        .Object<Dialog::CompleteLocationAction, Core::Gameplay::InteractionSystem::IInteractionAction>(
            "CompleteLocationAction",
            Engine::World::WithService<Dialog::CompleteLocationAction>(completeLocation))
        .Field("_actor", &Dialog::CompleteLocationAction::_actor)
        .Field("_stayOnLocation", &Dialog::CompleteLocationAction::_stayOnLocation);
}

}  // namespace Gameplay::Location
