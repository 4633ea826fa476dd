/*
 * Both actions keep their event's settings in public fields and send the event through the shared
 * environment they get at construction. The fields are set first, OnValidate checks them, and
 * Execute reads them when the interaction runs.
 */
#pragma once

// Analytics reports from a location's interactions: an actor's event (its id, kind and the location),
// and a frame-rate sample of a named moment.

#include <memory>
#include <string>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/Ref.h"
#include "Gameplay/InteractionActions/StagingActionBase.h"
#include "Services/Analytics/AnalyticIds.h"

namespace Gameplay::InteractionActions::Analitics {

class AnaliticsActorAction final : public StagingActionBase {
public:
    explicit AnaliticsActorAction(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "AnaliticsActorAction") {}

    // Value-initialised, so until it is set it holds the enum's zero value; Execute sends it
    // without a check.
    Services::Analytics::AnalyticEventId _eventId{};
    Engine::Ref<Core::Gameplay::ActorSystem::Actor> _actor;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

class AnaliticsFramerateAction final : public StagingActionBase {
public:
    explicit AnaliticsFramerateAction(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "AnaliticsFramerateAction") {}

    // Looked at only in OnValidate; Execute sends the string as it stands.
    std::string m_windowId;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

}  // namespace Gameplay::InteractionActions::Analitics
