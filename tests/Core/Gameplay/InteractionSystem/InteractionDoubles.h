/*
 * Supplies component doubles for both sides of an interaction that tests attach to engine objects.
 * Calls on the target are recorded in public fields instead of being run, and the actors and the
 * type they report are whatever the test has assigned.
 */
#pragma once

#include <utility>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Engine/Component.h"

namespace CoreTests::InteractionDoubles {

using Core::Gameplay::InteractionSystem::InteractionNames;

// The component form of an interactable: records the interactions run on it and the cancel requests.
class FakeInteractable final : public Engine::Component,
                               public Core::Gameplay::InteractionSystem::IInteractable {
public:
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return actor; }
    Core::Gameplay::InteractionSystem::InteractionType Type() const override { return type; }
    // Taken from the component itself, so it is right as soon as the double has been added to an
    // object.
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    void ExecuteInteraction(InteractionNames id,
                            Core::Gameplay::InteractionSystem::IInteractor* interactor) override {
        // Stored in call order without filtering, so repeated calls show up as repeated pairs.
        executed.emplace_back(id, interactor);
    }
    void RequestToCancelInteractions() override { ++cancelRequests; }

    Core::Gameplay::ActorSystem::IActor* actor = nullptr;
    Core::Gameplay::InteractionSystem::InteractionType type =
        Core::Gameplay::InteractionSystem::InteractionType::General;
    std::vector<std::pair<InteractionNames, Core::Gameplay::InteractionSystem::IInteractor*>> executed;
    int cancelRequests = 0;
};

// Has no actor until a test assigns one; the other components of its object are not searched.
class FakeInteractor final : public Engine::Component, public Core::Gameplay::InteractionSystem::IInteractor {
public:
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return actor; }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }

    Core::Gameplay::ActorSystem::IActor* actor = nullptr;
};

}  // namespace CoreTests::InteractionDoubles
