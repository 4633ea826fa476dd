#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Component.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"

namespace CoreTests::ActorDoubles {

using Core::Gameplay::States::StateNames;

// A plain actor configuration with the values a test gives it.
class FakeActorConfiguration final : public Gameplay::Configuration::Actors::IActorConfiguration {
public:
    // In each initializer the name outside the brackets is the field and the one inside is the
    // parameter, so the strings are moved from the arguments.
    FakeActorConfiguration(std::string id, std::string staticId,
                           Gameplay::Configuration::Actors::ActorConfigType configType =
                               Gameplay::Configuration::Actors::ActorConfigType::None)
        : id(std::move(id)), staticId(std::move(staticId)), configType(configType) {}
    // The getters read the public fields directly, so a value changed after construction is seen
    // at the next call.
    const std::string& Id() const override { return id; }
    bool Spawn() const override { return spawn; }
    const std::string& StaticId() const override { return staticId; }
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 Rotation() const override { return rotation; }
    StateNames State() const override { return state; }
    // The method has the same name as its return type. Inside this class the short name means the
    // method, which is why the type is written out in full.
    Gameplay::Configuration::Actors::ActorConfigType ActorConfigType() const override { return configType; }
    bool IsUnique() const override { return isUnique; }
    bool VisibleOnHidden() const override { return visibleOnHidden; }

    std::string id;
    std::string staticId;
    Gameplay::Configuration::Actors::ActorConfigType configType;
    bool spawn = true;
    Engine::Vector3 position{};
    Engine::Vector3 rotation{};
    StateNames state = StateNames::Main;
    bool isUnique = false;
    bool visibleOnHidden = false;
};

// The component form of an actor, so that it can be found on its scene object.
class FakeActor final : public Engine::Component, public Core::Gameplay::ActorSystem::IActor {
public:
    explicit FakeActor(std::string id)
        : _configuration(std::make_shared<FakeActorConfiguration>(std::move(id), "fake")) {}
    // The id belongs to the configuration and not to the actor. Replacing the configuration can
    // change the id, and with a null configuration this call must not be made.
    const std::string& Id() const override { return _configuration->Id(); }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    bool IsExistOnScene() const override { return existOnScene; }
    bool OnInteraction() const override { return false; }
    Core::Gameplay::States::IStatesController& States() override { return states; }
    Gameplay::Taggable::ITaggable* Taggable() override { return taggable; }
    Core::Gameplay::InteractionSystem::IInteractable* Interactable() const override { return interactable; }
    // Returns a reference to the held pointer. A caller that keeps the reference sees a later
    // replacement; one that copies the pointer keeps the old configuration.
    const std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration>& Configuration()
        const override {
        return _configuration;
    }
    Gameplay::Configuration::Actors::ActorConfigContainer& ConfigContainer() override { return _container; }
    Core::Gameplay::ObservationSystem::IViewPoint* ViewPoint() override { return viewPoint; }
    void SetConfiguration(
        std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> configuration) override {
        _configuration = std::move(configuration);
    }
    // Only sets the first state. It does not register the actor with the manager passed in, so a
    // test that wants it listed calls Register itself.
    void Initialize(Core::Gameplay::ActorSystem::IActorManager& /*controller*/, StateNames state) override {
        states.SetState(state);
    }
    // The token is the component's own destroy token, so work bound to the actor's lifetime is
    // tied to its scene object.
    Tasks::CancellationToken LifetimeToken() override { return DestroyCancellationToken(); }
    void Dispose() override {}
    // Accepts every state; none before the first.
    Core::Gameplay::States::VirtualStatesController states;
    // False to stand for a virtual actor (one with no scene form).
    bool existOnScene = true;
    // Owned by the test; none by default.
    Gameplay::Taggable::ITaggable* taggable = nullptr;
    // Like taggable, these two are plain pointers that the actor does not delete. What they point
    // to must live as long as the actor is in use.
    Core::Gameplay::InteractionSystem::IInteractable* interactable = nullptr;
    Core::Gameplay::ObservationSystem::IViewPoint* viewPoint = nullptr;

private:
    std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> _configuration;
    // Starts out default constructed and is not filled from _configuration; a test that needs
    // entries adds them through ConfigContainer.
    Gameplay::Configuration::Actors::ActorConfigContainer _container;
};

// A registry over the actors a test lists; it creates none.
class FakeActorManager final : public Core::Gameplay::ActorSystem::IActorManager {
public:
    const std::vector<Core::Gameplay::ActorSystem::IActor*>& Actors() override { return actors; }
    Core::Gameplay::ActorSystem::IActor* Get(const std::string& id) override {
        // Searches in list order and returns the first match, so of two actors with the same id
        // the one registered earlier is found. An empty id matches nothing, even if an actor has
        // an empty id itself.
        for (auto* actor : actors)
            if (!id.empty() && actor->Id() == id) return actor;
        return nullptr;
    }
    // There is no player here, whatever actors are registered, so code under test has to cope with
    // null.
    Core::Gameplay::ActorSystem::IActor* GetPlayerActor() override { return nullptr; }
    // Stores the address without looking for duplicates: an actor registered twice is listed
    // twice. It must be unregistered before it is destroyed.
    void Register(Core::Gameplay::ActorSystem::IActor& actor) override { actors.push_back(&actor); }
    // Removes all entries for the actor, including duplicates, and does nothing if it is not
    // listed.
    void Unregister(Core::Gameplay::ActorSystem::IActor& actor) override { std::erase(actors, &actor); }
    Core::Gameplay::ActorSystem::IActor* CreateActor(
        std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> configuration,
        const std::string& locationId, Engine::Transform* container, Engine::Vector3 position,
        Engine::Vector3 rotation, StateNames state) override {
        // Fails loudly when a test has set no factory, instead of returning null to the code under
        // test.
        if (!create) throw std::logic_error("FakeActorManager creates no actors");
        // The new actor is not added to the list here. A factory whose actor should be found by
        // Get has to register it.
        return create(configuration, locationId, container, position, rotation, state);
    }
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor, StateNames state) override {
        // The request is noted before the state changes, and the id is copied, so the record stays
        // valid after the actor is gone. The actor need not be registered.
        requests.emplace_back(actor.Id(), state);
        actor.States().SetState(state);
    }
    // Takes the actor off the list but does not destroy it; the object stays with whoever made it.
    void DestroyActor(Core::Gameplay::ActorSystem::IActor& actor) override { Unregister(actor); }
    void Clear() override { actors.clear(); }
    void SetActorEnabled(const std::string& /*actorId*/,
                         GameShared::Config::EnableStatus /*status*/) override {}
    void SetActorExist(const std::string& /*actorId*/,
                       GameShared::Location::Data::ExistStatus /*status*/) override {}
    void SetActorInteracted(const std::string& /*actorId*/,
                            GameShared::Location::Data::InteractedStatus /*status*/) override {}
    void RefreshActorsOnScene(bool /*initialize*/, bool /*virtualize*/) override {}
    void Dispose() override {}

    // Public, so a test can also fill it without calling Register.
    std::vector<Core::Gameplay::ActorSystem::IActor*> actors;
    // The state changes asked for through SetActorState, oldest first. A state set directly on an
    // actor does not show up here, and Clear leaves the record as it is.
    std::vector<std::pair<std::string, StateNames>> requests;
    // Makes the actors CreateActor asks for; without it CreateActor throws.
    std::function<Core::Gameplay::ActorSystem::IActor*(
        std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration>, const std::string&,
        Engine::Transform*, Engine::Vector3, Engine::Vector3, StateNames)>
        create;
};

}  // namespace CoreTests::ActorDoubles
