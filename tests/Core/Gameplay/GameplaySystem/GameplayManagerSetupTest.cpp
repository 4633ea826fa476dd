// The gameplay manager's set-up of a location, its hooks into the observation and impact systems and its
// per-frame refresh, against recording doubles of the gameplay services.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/Impact/IImpactManager.h"
#include "Core/Gameplay/Impact/IImpactor.h"
#include "Core/Gameplay/ObservationSystem/IObservationManager.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/GameObject.h"
#include "Engine/JsonData.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"

namespace {

using Core::Gameplay::GameplaySystem::GameplayManager;
using Core::Gameplay::States::StateNames;
using CoreTests::ActorDoubles::FakeActor;
using CoreTests::ActorDoubles::FakeActorManager;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::Location::Data::LocationEntityDto;
using GameShared::Location::Data::LocationProgressDto;
namespace OS = Core::Gameplay::ObservationSystem;

using Journal = std::vector<std::string>;

// A null object yields "none", so a register call without a scene object still leaves a readable
// journal line instead of crashing the test.
std::string NameOf(Engine::GameObject* object) {
    return object ? object->Name() : std::string("none");
}

// Both Register overloads write to the journal, told apart by the "observer" and "observable"
// prefixes, while Unregister and Dispose stay silent. The tests compare whole journals, so a new
// line written here would break those comparisons.
class RecordingObservationManager final : public OS::IObservationManager {
public:
    explicit RecordingObservationManager(Journal& journal) : _journal(journal) {}
    void Register(OS::IObserver& observer) override {
        _journal.push_back("observer " + NameOf(observer.SceneObject()));
    }
    void Unregister(OS::IObserver& /*observer*/) override {}
    void Register(OS::IObservable& observable) override {
        _journal.push_back("observable " + NameOf(observable.SceneObject()));
    }
    void Unregister(OS::IObservable& /*observable*/) override {}
    void Clear() override { _journal.push_back("observation clear"); }
    void Refresh(float deltaTime) override {
        // The step is noted in whole milliseconds, cut toward zero: 0.25f has an exact binary form
        // and gives "observation 250". A step that falls just under a whole millisecond would be
        // noted one lower.
        _journal.push_back("observation " + std::to_string(static_cast<int>(deltaTime * 1000)));
    }
    void Dispose() override {}

private:
    // Held by reference, so the journal must outlive this double; the fixture's member order takes
    // care of that.
    Journal& _journal;
};

// A refreshed service that notes its refreshes under its name.
template <class TService>
class RecordingRefresh final : public TService {
public:
    RecordingRefresh(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    // The time step is dropped because the name alone is enough to compare the order of the
    // refreshes within a frame.
    void Refresh(float /*deltaTime*/) override { _journal.push_back(_name); }
    void Dispose() override {}

private:
    Journal& _journal;
    std::string _name;
};
using RecordingAmulets = RecordingRefresh<Gameplay::Amulets::PlayerAmuletsController>;
using RecordingProperties = RecordingRefresh<Core::Gameplay::Properties::PlayerPropertiesController>;
using RecordingImpactManager = RecordingRefresh<Core::Gameplay::Impact::IImpactManager>;

class RecordingSense final : public Gameplay::RivuruvSense::IRivuruvSenseManager {
public:
    explicit RecordingSense(Journal& journal) : _journal(journal) {}
    void Initialize() override { _journal.push_back("sense initialize"); }
    void Refresh(float /*deltaTime*/) override { _journal.push_back("sense"); }
    void Dispose() override {}

private:
    Journal& _journal;
};

// A hazard that notes which managers it was hooked to.
class RecordingImpactor final : public Engine::Component, public Core::Gameplay::Impact::IImpactor {
public:
    // Keeps the addresses it was given, so a test can check that they are the registered doubles
    // themselves. The counter separates an impactor that was never hooked (0) from one hooked once
    // (1) or twice (2).
    void Initialize(Core::Gameplay::Impact::IImpactManager& impactManager,
                    Core::Gameplay::Properties::PlayerPropertiesController& properties) override {
        hookedTo = &impactManager;
        propertiesHookedTo = &properties;
        ++initializations;
    }
    void Add(Core::Gameplay::Impact::IImpactable*) override {}
    void Remove(Core::Gameplay::Impact::IImpactable*) override {}
    void Refresh(float) override {}
    void Dispose() override {}
    Core::Gameplay::Impact::IImpactManager* hookedTo = nullptr;
    Core::Gameplay::Properties::PlayerPropertiesController* propertiesHookedTo = nullptr;
    int initializations = 0;
};

// The location module with the actor types of the checked-in "crypt" location and of the forest's guard;
// the coffin keeps its visual while hidden.
constexpr const char* CryptActorTypes = R"({"type": "LocationModuleConfig", "actorTypeGroups": [
    {"name": "crypt", "m_actorTypes": [
        {"id": "ghoul", "type": 3}, {"id": "peasant", "type": 2}, {"id": "herb", "type": 1},
        {"id": "altar", "type": 0}, {"id": "coffin", "type": 4, "visibleOnHidden": true},
        {"id": "night_guard", "type": 2}]}]})";

// Enabled by default, which leads to an actor in the Main state; passing Disabled leads to a
// Hidden one. The other fields keep the record's own defaults.
LocationEntityDto Entity(const std::string& id, GameShared::Config::EnableStatus enabled =
                                                    GameShared::Config::EnableStatus::Enabled) {
    LocationEntityDto entity;
    entity.Id = id;
    entity.Enabled = enabled;
    return entity;
}

// One request to the actor factory, with the arguments the tests check. The entry stays after the
// actor is cleared from the actor manager, so it tells what was asked for and not what still
// exists.
struct Made {
    std::string id;
    Engine::Transform* container;
    StateNames state;
    bool visibleOnHidden;
};

// Puts a real GameplayManager in front of recording doubles. The manager finds them through the
// global service container during InitializeAsync, so SetUp has to fill the container before a
// test starts a set-up. What happened is then read from three places: the journal for system
// calls, the made list for actor requests, and the fake actor manager for actors still alive.
class GameplayManagerSetupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        // The engine side comes first, because the App object and its component are created
        // further down.
        EngineFixture::SetUp();
        nlohmann::json doc;
        auto module = Gameplay::Location::Configuration::LocationModuleConfig::Read(
            Engine::JsonNode::Parse(CryptActorTypes, "location_module.json", doc));
        auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        // The module config reaches the manager through the App's global config, not as an
        // argument. The coffin's visibleOnHidden flag travels this way from its actor type to the
        // finished actor configuration.
        global->SetModuleConfigs({module});
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(global);
        statics.Initialize(ConfigRootJson::CheckedInWorld(1));
        config->id = "crypt";

        // Starts from an empty container, so a service can be found here only if it is registered
        // below.
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        // The service type is spelled out because a service is looked up by that type. Letting it
        // be deduced would register the double under its recording class.
        services.Register<Gameplay::RivuruvSense::IRivuruvSenseManager>(sense);
        services.Register<Gameplay::Location::LocationManager>(locations);
        services.Register<Core::Gameplay::ActorSystem::IActorManager>(actors);
        services.Register<OS::IObservationManager>(observation);
        services.Register<Gameplay::Amulets::PlayerAmuletsController>(amulets);
        services.Register<Core::Gameplay::Properties::PlayerPropertiesController>(properties);
        services.Register<Core::Gameplay::Impact::IImpactManager>(impact);

        // Stands in for building an actor: it notes the request, may fail on demand, then creates
        // an object with a fake actor and an impactor and registers it.
        actors->create = [this](std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> c,
                                const std::string&, Engine::Transform* container, Engine::Vector3,
                                Engine::Vector3, StateNames state) -> Core::Gameplay::ActorSystem::IActor* {
            // Noted before the possible throw, so the id of an actor that fails to be made still
            // appears in the made list. FailuresEndTheSetUp relies on this order.
            made.push_back({c->Id(), container, state, c->VisibleOnHidden()});
            if (c->Id() == failOn) throw std::runtime_error("no visual for " + c->Id());
            // Parented to the given container, so the actor becomes part of the location's object
            // tree.
            auto* object = Engine::GameObject::Create(c->Id(), container);
            auto* actor = object->AddComponent<FakeActor>(c->Id());
            // A Hidden actor reports that it is not on the scene, and the manager then leaves it
            // out of the observation and impact systems.
            actor->existOnScene = state != StateNames::Hidden;
            // Gives every fake actor something to hook, so its counter shows whether the manager
            // reached it.
            object->AddComponent<RecordingImpactor>();
            // Without this the actor could not be found through Get, and the clearing of a
            // location would have nothing to remove.
            actors->Register(*actor);
            return actor;
        };
    }
    void TearDown() override {
        // The container is reached through a static Instance, so it would outlast the test if left
        // in place. It is dropped before the engine fixture goes down, in the reverse order of
        // SetUp.
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    std::shared_ptr<const GameShared::Static::Location::LocationStatic> Static(const std::string& id) {
        return statics.Get<GameShared::Static::Location::LocationStatic>(id);
    }
    // The location's triggers object with an observer on it.
    Engine::GameObject* LocationObject(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        object->AddComponent<OS::Observer>();
        return object;
    }
    // Ids in the order of the requests, including one whose creation threw and those whose actors
    // have since been cleared.
    std::vector<std::string> MadeIds() const {
        std::vector<std::string> ids;
        for (const Made& m : made) ids.push_back(m.id);
        return ids;
    }
    // Ids the fake actor manager holds at this moment. It shrinks when a location is cleared,
    // while MadeIds does not, so comparing both shows that an actor was made and later removed.
    std::vector<std::string> LiveActorIds() const {
        std::vector<std::string> ids;
        for (auto* actor : actors->actors) ids.push_back(actor->Id());
        return ids;
    }
    // Steps frames until the task ends (at most 20); the number of frames it took.
    int FramesUntilDone(const Tasks::Task<void>& task) {
        int frames = 0;
        // A task that is already complete gives 0. The cap keeps a task that never ends from
        // hanging the run. A failure inside the task does not surface here; the caller has to ask
        // for Result().
        while (!task.IsCompleted() && frames < 20) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // Declared ahead of the doubles on purpose: members are built in declaration order and
    // destroyed in reverse, so the reference the doubles keep to the journal is valid from their
    // construction to their end.
    Journal journal;
    GameShared::Static::Statics statics;
    std::shared_ptr<Gameplay::Location::Configuration::LocationConfig> config =
        std::make_shared<Gameplay::Location::Configuration::LocationConfig>();
    std::shared_ptr<RecordingSense> sense = std::make_shared<RecordingSense>(journal);
    std::shared_ptr<Gameplay::Location::LocationManager> locations = LocationTests::BareManager();
    std::shared_ptr<FakeActorManager> actors = std::make_shared<FakeActorManager>();
    std::shared_ptr<RecordingObservationManager> observation =
        std::make_shared<RecordingObservationManager>(journal);
    std::shared_ptr<RecordingAmulets> amulets = std::make_shared<RecordingAmulets>(journal, "amulets");
    std::shared_ptr<RecordingProperties> properties =
        std::make_shared<RecordingProperties>(journal, "properties");
    std::shared_ptr<RecordingImpactManager> impact =
        std::make_shared<RecordingImpactManager>(journal, "impact");
    std::vector<Made> made;
    // An actor with this id makes the factory throw. It has to be set before the set-up reaches
    // the actor's group.
    std::string failOn;
    GameplayManager manager;
};

// Follows one set-up from the progress record to the finished actors. An actor is made when the
// location's static record and the matching group of the progress both know it.
TEST_F(GameplayManagerSetupTest, CreatesOnlyTheActorsInTheProgressOneGroupPerFrame) {
    using GameShared::Config::EnableStatus;
    LocationProgressDto progress;
    progress.Enemies.push_back(Entity("crypt_ghoul_1"));
    progress.Victims.push_back(Entity("crypt_peasant_1"));
    // Disabled by the server, so the coffin is still created, but in the Hidden state.
    progress.InteractiveObjects.push_back(Entity("crypt_coffin_1", EnableStatus::Disabled));
    progress.LocationItems.push_back(Entity("crypt_altar"));  // not an item: found in no group
    auto* location = LocationObject("crypt_triggers");

    auto setup = manager.InitializeAsync(location, Static("crypt"), config, progress);
    // Checked before a single frame has run: the set-up works synchronously up to its first wait,
    // so the ghoul exists as soon as the call returns.
    EXPECT_EQ(MadeIds(), std::vector<std::string>{"crypt_ghoul_1"}) << "the first group at once";
    // The wait does not depend on how many actors are made. Three actors take 5 frames here, and a
    // later test with a single peasant takes 5 as well.
    EXPECT_EQ(FramesUntilDone(setup), 5);
    // Rethrows an exception kept in the task, so a failed set-up shows up here and not as a
    // puzzling mismatch below.
    setup.Result();

    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into separate macro arguments.
    EXPECT_EQ(MadeIds(), (std::vector<std::string>{"crypt_ghoul_1", "crypt_peasant_1", "crypt_coffin_1"}))
        << "the herb and the altar have no entity in their own groups";
    for (const Made& m : made) EXPECT_EQ(m.container, location->GetTransform()) << m.id;
    // Fatal on a mismatch, because the lines below index up to made[2].
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].state, StateNames::Main);
    EXPECT_EQ(made[2].state, StateNames::Hidden);
    EXPECT_FALSE(made[0].visibleOnHidden);
    EXPECT_TRUE(made[2].visibleOnHidden) << "the flag of the coffin's actor type";

    // The hidden coffin came out virtual: it has both records but was not hooked into the systems.
    auto* coffin = actors->Get("crypt_coffin_1");
    ASSERT_NE(coffin, nullptr);
    EXPECT_NE(coffin->ConfigContainer()
                  .GetConfigContainer<Gameplay::Configuration::Actors::LocationActorConfigurationContainer>(),
              nullptr);
    auto dto = coffin->ConfigContainer()
                   .GetConfigContainer<Gameplay::Configuration::Actors::LocationActorDtoContainer>();
    ASSERT_NE(dto, nullptr);
    EXPECT_EQ(dto->Enabled, EnableStatus::Disabled);
    // The coffin sits under the location object, and hooking an object also reaches the impactors
    // of its children. A zero therefore also shows that the location was hooked before the coffin
    // existed; the other order would have counted 1.
    EXPECT_EQ(coffin->SceneObject()->GetComponent<RecordingImpactor>()->initializations, 0);
    auto* ghoul = actors->Get("crypt_ghoul_1");
    ASSERT_NE(ghoul, nullptr);
    EXPECT_EQ(ghoul->SceneObject()->GetComponent<RecordingImpactor>()->hookedTo, impact.get());
}

// The progress is empty in this test, so no actor adds lines and the journal holds just what the
// manager does with its services.
TEST_F(GameplayManagerSetupTest, TakesTheServicesInOrderAndRefreshesThemInTheFrameOrder) {
    manager.Refresh(0.016f);  // nothing taken yet: nothing to refresh, and no failure
    EXPECT_TRUE(journal.empty());

    auto* location = LocationObject("crypt_triggers");
    auto setup = manager.InitializeAsync(location, Static("crypt"), config, LocationProgressDto{});
    FramesUntilDone(setup);
    setup.Result();
    // The observer line comes from the component that LocationObject puts on the triggers object,
    // which shows that the location itself is hooked and not just its actors.
    EXPECT_EQ(journal, (Journal{"sense initialize", "observer crypt_triggers"}))
        << "the sense is initialised before the location is hooked";
    EXPECT_EQ(manager.locationManager, locations);
    EXPECT_EQ(manager.actorManager, actors);

    // Drops the set-up's lines, so the next comparison covers exactly one Refresh.
    journal.clear();
    manager.Refresh(0.25f);
    // The sense is initialised first but refreshed last, after the four other systems have had
    // their turn in the frame.
    EXPECT_EQ(journal, (Journal{"observation 250", "amulets", "properties", "impact", "sense"}));
}

// The same manager is used twice without a Deinitialize in between, so the second InitializeAsync
// has to clear the first location itself.
TEST_F(GameplayManagerSetupTest, ASecondLocationStartsByClearingTheFirst) {
    LocationProgressDto crypt;
    crypt.Enemies.push_back(Entity("crypt_ghoul_1"));
    auto first = manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, crypt);
    FramesUntilDone(first);
    first.Result();
    EXPECT_EQ(LiveActorIds(), std::vector<std::string>{"crypt_ghoul_1"});

    journal.clear();
    LocationProgressDto forest;
    forest.Victims.push_back(Entity("forest_guard_1"));
    // The config still carries the id "crypt", yet the forest's guard is made: the choice of
    // actors follows the static record and the progress.
    auto second =
        manager.InitializeAsync(LocationObject("forest_triggers"), Static("forest"), config, forest);
    FramesUntilDone(second);
    second.Result();
    // The clear comes before the new location registers its observer. In the other order it would
    // wipe out what had just been hooked.
    EXPECT_EQ(journal, (Journal{"observation clear", "sense initialize", "observer forest_triggers"}));
    EXPECT_EQ(LiveActorIds(), std::vector<std::string>{"forest_guard_1"}) << "the crypt's actors are gone";
}

TEST_F(GameplayManagerSetupTest, ADeinitializeOrDisposeDuringTheSetUpStopsItsActors) {
    // The ghoul is made at once; the location goes away before the peasant's group.
    struct Case {
        const char* name;
        void (*stop)(GameplayManager&);
    };
    const Case cases[] = {
        {"deinitialize", [](GameplayManager& m) { m.Deinitialize(); }},
        {"dispose", [](GameplayManager& m) { m.Dispose(); }},
    };
    // Both cases run on one manager, so the dispose case also shows that a set-up can start after
    // a Deinitialize.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives a stopped location, so without this the second case would begin with
        // the ghoul of the first.
        made.clear();
        LocationProgressDto progress;
        progress.Enemies.push_back(Entity("crypt_ghoul_1"));
        progress.Victims.push_back(Entity("crypt_peasant_1"));
        progress.InteractiveObjects.push_back(Entity("crypt_coffin_1"));
        auto setup =
            manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, progress);
        ASSERT_EQ(MadeIds(), std::vector<std::string>{"crypt_ghoul_1"});
        // Called between two frames, while the set-up is waiting with the ghoul made and the other
        // groups still to come.
        c.stop(manager);
        FramesUntilDone(setup);
        // Being stopped is not a failure: the task ends normally and Result() does not throw.
        setup.Result();
        EXPECT_EQ(MadeIds(), std::vector<std::string>{"crypt_ghoul_1"});
        // The ghoul was made before the stop and is cleared with the location, so nothing is left
        // behind.
        EXPECT_TRUE(LiveActorIds().empty());
    }
    // A later set-up places its actors again.
    made.clear();
    LocationProgressDto again;
    again.Victims.push_back(Entity("crypt_peasant_1"));
    // The full 5 frames show that the earlier stops do not cut this set-up short. The task is a
    // temporary that lives until the end of the whole expression, long enough for the stepping.
    EXPECT_EQ(FramesUntilDone(
                  manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, again)),
              5);
    EXPECT_EQ(MadeIds(), std::vector<std::string>{"crypt_peasant_1"});
}

TEST_F(GameplayManagerSetupTest, ALocationWithoutAStaticRecordIsSetUpWithoutActors) {
    LocationProgressDto progress;
    progress.Enemies.push_back(Entity("crypt_ghoul_1"));
    auto setup = manager.InitializeAsync(LocationObject("crypt_triggers"), nullptr, config, progress);
    // There are no groups to walk through, so the task is complete on return and no frame has to
    // be stepped.
    ASSERT_TRUE(setup.IsCompleted());
    setup.Result();
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(journal, (Journal{"sense initialize", "observer crypt_triggers"}));
    EXPECT_EQ(manager.impactManager, impact) << "the services are taken all the same";
}

// Covers a failure after the first wait and one before it. Both are kept in the task and thrown by
// Result(), not by InitializeAsync itself.
TEST_F(GameplayManagerSetupTest, FailuresEndTheSetUp) {
    // An actor that cannot be made: the later groups are not made.
    LocationProgressDto progress;
    progress.Enemies.push_back(Entity("crypt_ghoul_1"));
    progress.Victims.push_back(Entity("crypt_peasant_1"));
    progress.InteractiveObjects.push_back(Entity("crypt_coffin_1"));
    failOn = "crypt_peasant_1";
    auto failing =
        manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, progress);
    FramesUntilDone(failing);
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // The peasant is listed because the factory notes a request before it throws; the coffin's
    // group is never reached.
    EXPECT_EQ(MadeIds(), (std::vector<std::string>{"crypt_ghoul_1", "crypt_peasant_1"}));

    // A gameplay service that is not registered: named in the error, nothing made.
    made.clear();
    // Lets the factory work again, so that the missing service is the sole reason for the second
    // failure.
    failOn.clear();
    // Replaces the filled container with an empty one. The sense is registered again so that the
    // lookup gets past it and stops at the location manager.
    GameplayServices::InitializeEmpty();
    GameplayServices::Instance()->Services().Register<Gameplay::RivuruvSense::IRivuruvSenseManager>(sense);
    auto missing =
        manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, progress);
    ASSERT_TRUE(missing.IsCompleted());
    // A try block instead of EXPECT_THROW, because the message has to be inspected as well as the
    // type.
    try {
        missing.Result();
        ADD_FAILURE() << "a missing location manager must fail the set-up";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("LocationManager"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(made.empty());
}

TEST_F(GameplayManagerSetupTest, InitializeSystemsSkipsInactiveObserversButNotInactiveImpactors) {
    // The three managers are assigned by hand, so InitializeSystems can be tested without a set-up
    // or the service container.
    manager.observationManager = observation;
    manager.impactManager = impact;
    manager.playerPropertiesController = properties;
    manager.InitializeSystems(nullptr);
    EXPECT_TRUE(journal.empty());

    // root (observer, impactor) / awake (observable), asleep [inactive] (observer, observable, impactor)
    auto* root = Engine::GameObject::Create("root");
    root->AddComponent<FakeActor>("root");
    root->AddComponent<OS::Observer>();
    auto* rootImpactor = root->AddComponent<RecordingImpactor>();
    auto* awake = Engine::GameObject::Create("awake", root->GetTransform());
    awake->AddComponent<FakeActor>("awake");
    awake->AddComponent<OS::Observable>();
    auto* asleep = Engine::GameObject::Create("asleep", root->GetTransform());
    asleep->AddComponent<FakeActor>("asleep");
    asleep->AddComponent<OS::Observer>();
    asleep->AddComponent<OS::Observable>();
    auto* asleepImpactor = asleep->AddComponent<RecordingImpactor>();
    // Switched off after its components are added, so the object is complete and differs from the
    // others just by being inactive.
    asleep->SetActive(false);

    manager.InitializeSystems(root);
    // The child's observable precedes the root's observer, so the search goes by kind first and
    // not object by object. The sleeping object adds no line for either of its two components.
    EXPECT_EQ(journal, (Journal{"observable awake", "observer root"})) << "observables first, active only";
    EXPECT_EQ(rootImpactor->initializations, 1);
    EXPECT_EQ(asleepImpactor->initializations, 1) << "an inactive hazard is hooked too";
    EXPECT_EQ(asleepImpactor->hookedTo, impact.get());
    EXPECT_EQ(asleepImpactor->propertiesHookedTo, properties.get());
}

TEST_F(GameplayManagerSetupTest, DeinitializeClearsOnlyWhatWasTakenAndDisposeLetsGo) {
    manager.Deinitialize();  // nothing taken: nothing to clear
    EXPECT_TRUE(journal.empty());

    LocationProgressDto progress;
    progress.Enemies.push_back(Entity("crypt_ghoul_1"));
    auto setup = manager.InitializeAsync(LocationObject("crypt_triggers"), Static("crypt"), config, progress);
    FramesUntilDone(setup);
    setup.Result();
    journal.clear();
    // Paused before the Dispose, so that the check of the flag below has something to lose.
    manager.Pause();
    manager.Dispose();
    // A single clear: Dispose ends the location by itself, and no Deinitialize is needed before
    // it.
    EXPECT_EQ(journal, Journal{"observation clear"});
    EXPECT_TRUE(actors->actors.empty());
    EXPECT_TRUE(manager.IsPaused()) << "the pause flag is not the location's";
    EXPECT_EQ(manager.actorManager, nullptr);
    journal.clear();
    manager.Refresh(0.1f);
    EXPECT_TRUE(journal.empty()) << "nothing is refreshed once let go";
}

}  // namespace
