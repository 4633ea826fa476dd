#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Component.h"

namespace CoreTests::ActorDoubles {

using Core::Gameplay::States::StateNames;

class FakeState final : public Core::Gameplay::States::IState {
public:
    explicit FakeState(StateNames id) : _id(id) {}
    StateNames Id() const override { return _id; }

private:
    StateNames _id;
};

// Accepts every state; none before the first.
class FakeStates final : public Core::Gameplay::States::IStatesController {
public:
    const Core::Gameplay::States::IState* Current() const override { return current ? &*current : nullptr; }
    bool SetState(StateNames id) override {
        current.emplace(id);
        return true;
    }
    std::optional<FakeState> current;
};

// The component form of an actor, so that it can be found on its scene object.
class FakeActor final : public Engine::Component, public Core::Gameplay::ActorSystem::IActor {
public:
    explicit FakeActor(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    Core::Gameplay::States::IStatesController& States() override { return states; }
    Engine::GameObject* ActorObject() override { return GetGameObject(); }
    FakeStates states;

private:
    std::string _id;
};

class FakeActorManager final : public Core::Gameplay::ActorSystem::IActorManager {
public:
    Core::Gameplay::ActorSystem::IActor* Get(const std::string& id) override {
        for (auto* actor : actors)
            if (!id.empty() && actor->Id() == id) return actor;
        return nullptr;
    }
    Core::Gameplay::ActorSystem::IActor* GetPlayerActor() override { return nullptr; }
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor, StateNames state) override {
        requests.emplace_back(actor.Id(), state);
        actor.States().SetState(state);
    }
    void Dispose() override {}

    std::vector<Core::Gameplay::ActorSystem::IActor*> actors;
    std::vector<std::pair<std::string, StateNames>> requests;
};

}  // namespace CoreTests::ActorDoubles
