/*
 * Checks the manager's pause flag with its events, and the way it creates a single actor. For the
 * actors, a configuration and an optional server record go into CreateActor, which picks the
 * initial state and asks the fake actor manager for the actor. The factory notes that request in
 * one list, and a subclass of the manager notes the hooked object in another. The tests compare
 * both lists with the actor returned. The actor manager has to be assigned before CreateActor is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Engine/GameObject.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"

namespace {

using Core::Gameplay::GameplaySystem::GameplayManager;

TEST(GameplayManagerTest, PauseAndResumeRaiseTheirEventsOnlyOnARealChange) {
    GameplayManager manager;
    std::vector<bool> heard;  // the flag as each listener reads it
    // The listeners store the flag's value and not a fixed mark, so the list proves two things:
    // how often an event was raised, and that the flag had already changed when it was.
    auto paused = manager.OnGamePaused.Subscribe([&] { heard.push_back(manager.IsPaused()); });
    auto resumed = manager.OnGameResumed.Subscribe([&] { heard.push_back(manager.IsPaused()); });

    manager.Resume();  // not paused: nothing
    EXPECT_TRUE(heard.empty());
    manager.Pause();
    manager.Pause();
    EXPECT_TRUE(manager.IsPaused());
    // Two Pause calls leave one entry, because the second finds the flag already set and raises
    // nothing.
    EXPECT_EQ(heard, std::vector<bool>{true});
    manager.Resume();
    manager.Resume();
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The manager has no services here, so this also shows that Deinitialize works on one that
    // never set up a location.
    manager.Pause();
    manager.Deinitialize();  // the flag survives the end of a location
    EXPECT_TRUE(manager.IsPaused());
}

using Core::Gameplay::States::StateNames;
using CoreTests::ActorDoubles::FakeActor;
using CoreTests::ActorDoubles::FakeActorConfiguration;
using Gameplay::Configuration::Actors::ActorConfigType;
using Gameplay::Location::Configuration::LocationConfig;
using GameShared::Location::Data::LocationEntityDto;

// Records the objects it would hook into the observation and impact systems.
class HookingGameplayManager final : public GameplayManager {
public:
    // CreateActor reaches this override through the virtual call, so these tests need neither an
    // observation nor an impact manager.
    void InitializeSystems(Engine::GameObject* sceneObject) override { hooked.push_back(sceneObject); }
    std::vector<Engine::GameObject*> hooked;
};

// The arguments of one request to the factory, kept so that a test can check what the manager
// passed on.
struct Created {
    std::string id, locationId;
    Engine::Transform* container;
    StateNames state;
};

// Hands the manager its actor manager directly and skips the location set-up, so CreateActor is
// tested without services or frames.
class GameplayManagerActorsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        location->id = "castle";
        manager.actorManager = actors;
        actors->create =
            [this](std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> configuration,
                   const std::string& locationId, Engine::Transform* container, Engine::Vector3,
                   Engine::Vector3, StateNames state) -> Core::Gameplay::ActorSystem::IActor* {
            // The container is just noted here; the object below is created without a parent, so
            // this entry is what shows which container was passed.
            created.push_back({configuration->Id(), locationId, container, state});
            auto* actor = Engine::GameObject::Create(configuration->Id())
                              ->template AddComponent<FakeActor>(configuration->Id());
            // Registered so that a later Deinitialize has an actor to clear.
            actors->Register(*actor);
            return actor;
        };
    }
    std::shared_ptr<FakeActorConfiguration> Configuration(ActorConfigType type) {
        // The id follows the number of actors created so far: "a0", then "a1". Two configurations
        // made with no creation in between share an id, which is harmless as long as at most one
        // of them becomes an actor.
        return std::make_shared<FakeActorConfiguration>("a" + std::to_string(created.size()), "static", type);
    }

    HookingGameplayManager manager;
    std::shared_ptr<CoreTests::ActorDoubles::FakeActorManager> actors =
        std::make_shared<CoreTests::ActorDoubles::FakeActorManager>();
    std::shared_ptr<LocationConfig> location = std::make_shared<LocationConfig>();
    std::vector<Created> created;
};

TEST_F(GameplayManagerActorsTest, ServerRecordGivesTheInitialStateAndTheLocationRecords) {
    using GameShared::Config::EnableStatus;
    using GameShared::Location::Data::ExistStatus;
    using GameShared::Location::Data::InteractedStatus;
    // The first four fields are the input, the last one is the state expected from it.
    struct Case {
        ActorConfigType type;
        EnableStatus enabled;
        InteractedStatus interacted;
        ExistStatus exist;
        StateNames state;
    };
    // The third row settles the precedence: a victim that is both Disabled and Interacted comes
    // out Hidden, not Dead. The fourth is enabled and untouched, but Destroyed alone is enough to
    // hide it.
    const Case cases[] = {
        {ActorConfigType::Enemy, EnableStatus::Enabled, InteractedStatus::NotInteracted, ExistStatus::Exist,
         StateNames::Main},
        {ActorConfigType::Enemy, EnableStatus::Enabled, InteractedStatus::Interacted, ExistStatus::Exist,
         StateNames::Dead},
        {ActorConfigType::Victim, EnableStatus::Disabled, InteractedStatus::Interacted, ExistStatus::Exist,
         StateNames::Hidden},
        {ActorConfigType::Victim, EnableStatus::Enabled, InteractedStatus::NotInteracted,
         ExistStatus::Destroyed, StateNames::Hidden},
    };
    Engine::Transform* container = Engine::GameObject::Create("Actors")->GetTransform();
    for (const Case& c : cases) {
        auto configuration = Configuration(c.type);
        configuration->position = {1, 0, 1};
        LocationEntityDto data;
        data.Enabled = c.enabled;
        data.Interacted = c.interacted;
        data.ExistStatus = c.exist;
        auto* actor = manager.CreateActor(configuration, container, data, location);
        ASSERT_NE(actor, nullptr);
        // Guards the back() calls below, which are undefined on an empty vector.
        ASSERT_FALSE(created.empty());
        EXPECT_EQ(created.back().state, c.state);
        EXPECT_EQ(created.back().locationId, "castle");
        EXPECT_EQ(created.back().container, container);
        auto held =
            actor->ConfigContainer()
                .GetConfigContainer<Gameplay::Configuration::Actors::LocationActorConfigurationContainer>();
        ASSERT_NE(held, nullptr);
        // Compares pointers: the actor's record refers to the very config passed in, not to a copy
        // of it.
        EXPECT_EQ(held->LocationConfiguration, location);
        auto dto = actor->ConfigContainer()
                       .GetConfigContainer<Gameplay::Configuration::Actors::LocationActorDtoContainer>();
        ASSERT_NE(dto, nullptr);
        EXPECT_EQ(dto->Interacted, c.interacted);
        EXPECT_EQ(manager.hooked.back(), actor->SceneObject());
    }
    // The two Hidden actors are hooked as well. This factory leaves existOnScene at the fake's
    // default, so the initial state by itself does not keep an actor out of the systems.
    EXPECT_EQ(manager.hooked.size(), 4u);
}

TEST_F(GameplayManagerActorsTest, ActorTheLocationDoesNotOfferIsNotCreated) {
    // Refused by the server's record, although the configuration itself would allow the actor.
    LocationEntityDto notSpawned;
    notSpawned.Spawned = GameShared::Config::SpawnedStatus::NotSpawned;
    EXPECT_EQ(manager.CreateActor(Configuration(ActorConfigType::Enemy), nullptr, notSpawned, location),
              nullptr);

    auto local = Configuration(ActorConfigType::Enemy);
    // Here the refusal comes from the configuration, through the overload that takes no server
    // record.
    local->spawn = false;
    EXPECT_EQ(manager.CreateActor(local, nullptr, location), nullptr);
    // The factory was never asked, so a refused actor leaves no object to clean up and nothing is
    // hooked.
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(manager.hooked.empty());
}

TEST_F(GameplayManagerActorsTest, ActorWithoutAServerRecordStartsInItsConfiguredState) {
    auto local = Configuration(ActorConfigType::Victim);
    // Ready is a state that no row of the server record test leads to, so finding it in the
    // request shows that it was taken from the configuration.
    local->state = StateNames::Ready;
    auto* actor = manager.CreateActor(local, nullptr, location);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(created.at(0).state, StateNames::Ready);
    EXPECT_EQ(created.at(0).container, nullptr);
    EXPECT_NE(actor->ConfigContainer()
                  .GetConfigContainer<Gameplay::Configuration::Actors::LocationActorConfigurationContainer>(),
              nullptr);
    std::shared_ptr<Gameplay::Configuration::Actors::LocationActorDtoContainer> dto;
    // The Try form reports a missing record by returning false. Code that handles such actors
    // cannot count on a server record being there, while the location's configuration record is
    // attached either way.
    EXPECT_FALSE(actor->ConfigContainer().TryGetConfigContainer(dto));

    manager.Deinitialize();
    EXPECT_TRUE(actors->actors.empty());
}

}  // namespace
