/*
 * Each Execute sends one event through the staging environment and then completes without awaiting
 * anything. The actor's id, its kind, the location id and the frame-rate sample are read at the
 * moment of the run, not stored earlier. OnValidate fills in or checks the fields that Execute
 * later reads, while Execute ignores its interaction data and cancellation token.
 */
#include "Gameplay/InteractionActions/Analitics/AnaliticsActions.h"

#include <stdexcept>

#include "Engine/GameObject.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/InteractionActions/IStagingEnvironment.h"

namespace Gameplay::InteractionActions::Analitics {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Gameplay::Configuration::Actors::ActorConfigType;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEnumMember;

namespace {

// The text goes into the report as the item type, so renaming a string changes the reported value.
// A value outside the listed kinds falls past the switch and also gives "None".
const char* NameOf(ActorConfigType type) {
    switch (type) {
        case ActorConfigType::None:
            return "None";
        case ActorConfigType::LocationItem:
            return "LocationItem";
        case ActorConfigType::Victim:
            return "Victim";
        case ActorConfigType::Enemy:
            return "Enemy";
        case ActorConfigType::InteractiveObject:
            return "InteractiveObject";
    }
    return "None";
}

}  // namespace

void AnaliticsActorAction::OnValidate(Engine::GameObject* gameObject) {
    // An actor that is already set is kept; the search through the children only fills an empty
    // field and may leave it empty.
    if (!_actor && gameObject)
        _actor = gameObject->GetComponentInChildren<Core::Gameplay::ActorSystem::Actor>(true);
    ValidateSceneObjectForConsole(_actor);
}

Tasks::Task<void> AnaliticsActorAction::Execute(InteractEventArgs /*data*/,
                                                Tasks::CancellationToken /*token*/) {
    auto* actor = _actor.Get();
    if (!actor) throw std::runtime_error("AnaliticsActorAction without an actor");
    const auto& configuration = actor->Configuration();
    // An actor without a configuration is still reported, with the type "None"; only a missing
    // actor stops the event.
    const ActorConfigType type = configuration ? configuration->ActorConfigType() : ActorConfigType::None;
    _environment->FireEvent(_eventId, {{AnaliticParameterId::ItemId, actor->Id()},
                                       {AnaliticParameterId::ItemType, AnalyticEnumMember{NameOf(type)}},
                                       {AnaliticParameterId::LocationId, _environment->CurrentLocationId()}});
    co_return;
}

void AnaliticsFramerateAction::OnValidate(Engine::GameObject* /*gameObject*/) {
    ValidateStringForConsole(m_windowId);
}

Tasks::Task<void> AnaliticsFramerateAction::Execute(InteractEventArgs /*data*/,
                                                    Tasks::CancellationToken /*token*/) {
    _environment->FireEvent(
        Services::Analytics::AnalyticEventId::FpsCount,
        {{AnaliticParameterId::WindowId, m_windowId}, {AnaliticParameterId::Fps, FrameRateSample()}});
    co_return;
}

}  // namespace Gameplay::InteractionActions::Analitics
