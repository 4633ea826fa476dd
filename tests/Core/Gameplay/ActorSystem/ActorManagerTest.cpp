/*
 * These tests drive an actor manager inside a small engine world that each fixture test builds
 * anew: prefab builders behind an asset catalogue, static records, actor types and a service
 * container. An actor is either real, with an object on the scene, or virtual, with its data
 * alone. A state change takes effect at once, but the swap between the two forms waits for
 * RefreshActorsOnScene, whose first flag makes real actors and whose second makes virtual ones. A
 * swap replaces the actor object, so tests look it up again by id afterwards. The last tests cover
 * the local changers and, without the fixture, the visuals factory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/ActorSystem/ActorVisualsFactory.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/InteractionSystem/ActorEventArgs.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/RemoteBundleDouble.h"
#include "Support/TempDir.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::ActorSystem;
using ActorDoubles::FakeActorConfiguration;
using Core::Gameplay::States::StateNames;
using Gameplay::Configuration::Actors::ActorConfigType;
using Gameplay::Configuration::Actors::ActorRewardConfigContainer;
using Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using Gameplay::Configuration::Actors::LocationActorDtoContainer;
using Gameplay::Taggable::TagNames;
using GameShared::Config::EnableStatus;
using GameShared::Location::Data::ExistStatus;
using GameShared::Location::Data::InteractedStatus;

// Each guid has to equal one in the catalogue below, because the actor types refer to their
// prefabs by guid alone.
const std::string kGhoulGuid = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
const std::string kChestGuid = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";
const std::string kHeroGuid = "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3";
const std::string kStatueGuid = "d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4";

// An entry leads from a guid to a factory name, and that name must match a RegisterPrefab call in
// SetUp. For example, kGhoulGuid leads to the factory "Ghoul", whose builder makes an object with
// an actor and a door.
const char* kCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1", "address": "Actors/Ghoul.prefab", "type": "GameObject", "factory": "Ghoul", "bundle": "local"},
    {"guid": "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2", "address": "Actors/Chest.prefab", "type": "GameObject", "factory": "Chest", "bundle": "local"},
    {"guid": "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3", "address": "Actors/Hero.prefab", "type": "GameObject", "factory": "Hero", "bundle": "local"},
    {"guid": "d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4", "address": "Actors/Statue.prefab", "type": "GameObject", "factory": "Statue", "bundle": "local"}
  ]
})";

// An interaction point whose interaction the test starts and ends.
class Door final : public Engine::Component, public Core::Gameplay::InteractionSystem::IInteractable {
public:
    Core::Gameplay::InteractionSystem::InteractionType Type() const override {
        return Core::Gameplay::InteractionSystem::InteractionType::General;
    }
    // The actor's own OnInteraction turns true while this flag is set, which is how a test holds
    // off the switch to the virtual form.
    bool OnInteraction() const override { return busy; }
    // The door names no owner, so nothing can match a door to its destroyed actor through this
    // method.
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    void ExecuteInteraction(Core::Gameplay::InteractionSystem::InteractionNames,
                            Core::Gameplay::InteractionSystem::IInteractor*) override {}
    // A cancel request leaves busy as it is, so an interaction lasts until the test itself clears
    // the flag.
    void RequestToCancelInteractions() override {}
    bool busy = false;
};

// Records the objects hooked into the observation and impact systems.
class RecordingGameplayManager final : public Core::Gameplay::GameplaySystem::IGameplayManager {
public:
    // Repeated objects are kept as repeated entries, so a test that compares the whole vector also
    // notices an object hooked twice.
    void InitializeSystems(Engine::GameObject* sceneObject) override { hooked.push_back(sceneObject); }
    void Dispose() override {}
    // These are plain pointers without ownership. They serve for comparison and may outlive the
    // objects they name.
    std::vector<Engine::GameObject*> hooked;
};

// The template of an actor: one actor component with the given states, a taggable and, when asked, a door.
Engine::GameObject* BuildActor(const char* name, Engine::Transform* parent, std::vector<StateNames> states,
                               bool withDoor) {
    auto* object = Engine::GameObject::Create(name, parent);
    auto* actor = object->AddComponent<Actor>();
    // One state object is made for each name, fresh for every built actor, so two ghouls do not
    // share states.
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> made;
    for (auto state : states)
        made.push_back(std::make_shared<Core::Gameplay::States::State>(state, std::vector<StateNames>{}));
    // The states go straight into the component, before anything initialises the actor. An actor
    // initialised without them logs an error and ends up with no current state.
    actor->_states =
        std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, std::move(made));
    // The tag tests reach this component through the actor and check that its tags survive a
    // change of form.
    object->AddComponent<Gameplay::Taggable::Taggable>();
    if (withDoor) object->AddComponent<Door>();
    return object;
}

// A loaded location: actor templates in the asset catalogue, their static records and actor types, and
// an actor manager over them.
class ActorManagerTest : public EngineFixture {
protected:
    // The order matters here. The data root and the catalogue file have to be in place before the
    // addressables are initialised, and the services have to exist before the gameplay manager is
    // registered with them.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AssetData::SetRoot(dir.Path());
        // The path is relative to the data root set just above.
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        using Engine::Addressables::AddressableAssets;
        // Registrations are static and would carry over from one test to the next, so they are
        // dropped before new ones are made.
        AddressableAssets::Reset();
        // The builders capture this list by value because they run after SetUp has returned and
        // its locals are gone.
        const std::vector<StateNames> all{StateNames::Main, StateNames::Alert, StateNames::Interaction,
                                          StateNames::Hidden, StateNames::Dead};
        AddressableAssets::RegisterPrefab(
            "Ghoul", [all](Engine::Transform* p) { return BuildActor("Ghoul", p, all, true); });
        AddressableAssets::RegisterPrefab(
            "Chest", [all](Engine::Transform* p) { return BuildActor("Chest", p, all, false); });
        // The tag is what makes a hero the player: the manager takes the first real actor tagged
        // "Player" when it registers.
        AddressableAssets::RegisterPrefab("Hero", [all](Engine::Transform* p) {
            auto* hero = BuildActor("Hero", p, all, false);
            hero->SetTag("Player");
            return hero;
        });
        // The statue has no actor component. Its template is found and its object can be built,
        // but creating an actor from it must still fail.
        AddressableAssets::RegisterPrefab(
            "Statue", [](Engine::Transform* p) { return Engine::GameObject::Create("Statue", p); });
        AddressableAssets::InitializeAsync();
        Core::App::SetAssetsManager(std::make_shared<Core::Data::AssetsManager::AssetsManager>());

        GameShared::Config::SharedConfigRoot root;
        GameShared::Config::EnemyConfig ghoul;
        ghoul.StaticId = "ghoul";
        ghoul.Visual = "ghoul_visual";
        ghoul.SkillsIds.SetEmpty();
        // The reward gives the tests a value to follow from the static record into the actor's
        // container. The chest record below sets none.
        ghoul.Reward = GameShared::Config::RewardConfig({GameShared::Config::ItemPair("gold", 7)});
        root.Enemies.push_back(ghoul);
        GameShared::Config::LocationItemConfig chest;
        chest.StaticId = "chest";
        chest.Visual = "chest_visual";
        root.LocationItems.push_back(chest);
        statics->Initialize(root);

        // A template is found in steps. For the static id "ghoul" of kind Enemy, the enemy record
        // gives the visual "ghoul_visual", the actor type with that visual id gives kGhoulGuid,
        // and the catalogue gives the "Ghoul" builder. For kind None there is no record, and the
        // static id itself serves as the visual id, as with "hero".
        auto module = std::make_shared<Gameplay::Location::Configuration::LocationModuleConfig>();
        module->_actorTypeGroups.push_back(
            {"actors",
             {Type("ghoul", ActorConfigType::Enemy, "ghoul_visual", kGhoulGuid),
              Type("chest", ActorConfigType::LocationItem, "chest_visual", kChestGuid),
              Type("hero", ActorConfigType::None, "hero", kHeroGuid),
              Type("statue", ActorConfigType::None, "statue", kStatueGuid)}});
        // The factory shares ownership of the statics and the module, so the local module pointer
        // may go out of scope when SetUp ends.
        manager = std::make_shared<ActorManager>(std::make_shared<ActorVisualsFactory>(statics, module));
        location = Engine::GameObject::Create("Location");
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        Gameplay::GameplayFlow::GameplayServices::Instance()
            ->Services()
            .Register<Core::Gameplay::GameplaySystem::IGameplayManager>(gameplay);
        // This is the same id that Create passes to CreateActor as the location.
        locationConfig->id = "crypt";
    }

    // Things are taken down roughly in reverse. The manager is cleared first, while the services
    // and the assets manager its actors were made with are still installed.
    void TearDown() override {
        manager->Clear();
        manager.reset();
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        Core::App::SetAssetsManager(nullptr);
        Engine::Addressables::AddressableAssets::Reset();
        EngineFixture::TearDown();
        // The root is unset before the fixture's members are destroyed, so it does not go on
        // naming the temporary folder after dir is gone.
        Engine::AssetData::SetRoot({});
    }

    // For the ghoul and the chest the id and the visual id differ, so a lookup that compared the
    // visual with the wrong field would find nothing.
    static std::shared_ptr<const Gameplay::Location::Configuration::ActorType> Type(std::string id,
                                                                                    ActorConfigType type,
                                                                                    std::string visualId,
                                                                                    const std::string& guid) {
        auto actorType = std::make_shared<Gameplay::Location::Configuration::ActorType>();
        actorType->_id = std::move(id);
        actorType->_actorConfigType = type;
        actorType->_visualId = std::move(visualId);
        actorType->_asset = std::make_shared<Core::Data::AssetsManager::AssetReference>(guid);
        return actorType;
    }

    // An actor as the gameplay manager makes one: with its location record and, for a server entity, its
    // server record.
    IActor* Create(const std::string& id, const std::string& staticId, ActorConfigType type, StateNames state,
                   bool withServerRecord = true, bool visibleOnHidden = false) {
        auto configuration = std::make_shared<FakeActorConfiguration>(id, staticId, type);
        // The values are uneven on purpose of checking: x and z differ, and a turn of 90 degrees
        // about y points the forward axis along +x.
        configuration->position = {1.0f, 0.0f, 2.0f};
        configuration->rotation = {0.0f, 90.0f, 0.0f};
        configuration->visibleOnHidden = visibleOnHidden;
        IActor* actor = manager->CreateActor(configuration, "crypt", location->GetTransform(),
                                             configuration->position, configuration->rotation, state);
        // A null actor means that no template was found or that the built object had no actor
        // component. It is handed back before its containers are touched.
        if (!actor) return nullptr;
        // Both records are added after CreateActor has returned, so whatever the initializer does
        // inside that call happens without them.
        actor->ConfigContainer().AddConfigContainer(
            std::make_shared<LocationActorConfigurationContainer>(locationConfig));
        // Without this record a status setter finds nothing to store into and leaves the state
        // alone, which one of the tests relies on.
        if (withServerRecord)
            actor->ConfigContainer().AddConfigContainer(std::make_shared<LocationActorDtoContainer>(
                GameShared::Location::Data::LocationEntityDto{}, type));
        return actor;
    }

    // The actor must have a current state, since the result of Current is dereferenced without a
    // check.
    static StateNames StateOf(IActor* actor) { return actor->States().Current()->Id(); }

    TestSupport::TempDir dir;
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<ActorManager> manager;
    // The fixture keeps its own pointer to the manager it registers, so that tests can read the
    // hooked objects.
    std::shared_ptr<RecordingGameplayManager> gameplay = std::make_shared<RecordingGameplayManager>();
    std::shared_ptr<Gameplay::Location::Configuration::LocationConfig> locationConfig =
        std::make_shared<Gameplay::Location::Configuration::LocationConfig>();
    // The engine owns this object. It is the parent of the actors that Create makes, so its child
    // count shows whether a failed creation left an object behind.
    Engine::GameObject* location = nullptr;
};

TEST_F(ActorManagerTest, ARealActorIsMadeFromItsTemplateNamedPlacedInitialisedAndRegistered) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Alert);
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(actor->IsExistOnScene());
    Engine::GameObject* object = actor->SceneObject();
    // The object's name joins the actor id and the static id, here "ghoul_1" and "ghoul". The log
    // lines about the player use the same form.
    EXPECT_EQ(object->Name(), "ghoul_1 (ghoul)");
    EXPECT_EQ(object->GetTransform()->Parent(), location->GetTransform());
    EXPECT_EQ(object->GetTransform()->Position(), (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    // The returned pointer is the component on the object itself and not a wrapper around it.
    EXPECT_EQ(object->GetComponent<IActor>(), actor);
    EXPECT_EQ(StateOf(actor), StateNames::Alert);
    EXPECT_EQ(manager->Get("ghoul_1"), actor);
    // An empty id gives null, just as an unknown one does.
    EXPECT_EQ(manager->Get(""), nullptr);
    EXPECT_EQ(manager->Actors(), (std::vector<IActor*>{actor}));
    // Create adds no reward container, so this one came from CreateActor, filled from the static
    // record's 7 gold.
    EXPECT_EQ(actor->ConfigContainer().GetConfigContainer<ActorRewardConfigContainer>()->RewardConfig.Items,
              (std::vector<GameShared::Config::ItemPair>{GameShared::Config::ItemPair("gold", 7)}));
    // The eyes are at the object, looking along its forward axis (turned 90 degrees to +x).
    ASSERT_NE(actor->ViewPoint(), nullptr);
    EXPECT_EQ(actor->ViewPoint()->Position(), (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(actor->ViewPoint()->Direction(), (Engine::Vector3{1.0f, 0.0f, 0.0f}));
}

// Two chests start out hidden and differ in visibleOnHidden. The first gets no scene object. The
// second gets one and keeps it even through a virtualizing refresh.
TEST_F(ActorManagerTest, AHiddenActorIsVirtualUnlessItsTypeKeepsItsVisual) {
    IActor* hidden = Create("chest_1", "chest", ActorConfigType::LocationItem, StateNames::Hidden);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsExistOnScene());
    EXPECT_EQ(manager->Get("chest_1"), hidden);
    EXPECT_EQ(StateOf(hidden), StateNames::Hidden);
    // Asking a virtual actor for its object or its interactable throws, so callers have to check
    // IsExistOnScene first. The view point and OnInteraction answer with null and false instead.
    EXPECT_THROW((void)hidden->SceneObject(), std::logic_error);
    try {
        (void)hidden->Interactable();
        ADD_FAILURE() << "a virtual actor has no interactable";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This VirtualActor is not a Interactable");
    }
    EXPECT_EQ(hidden->ViewPoint(), nullptr);
    EXPECT_FALSE(hidden->OnInteraction());
    // The initializer of its kind ran for the virtual actor too.
    std::shared_ptr<ActorRewardConfigContainer> reward;
    // The chest's record sets no reward, yet the container is there, so its presence alone does
    // not mean that there is something to give.
    EXPECT_TRUE(hidden->ConfigContainer().TryGetConfigContainer(reward));

    IActor* kept = Create("chest_2", "chest", ActorConfigType::LocationItem, StateNames::Hidden, true, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsExistOnScene());
    EXPECT_EQ(StateOf(kept), StateNames::Hidden);
    // Hidden is set again so that the refresh has a request to consider. Without the keep flag,
    // this same sequence makes an actor virtual.
    manager->SetActorState(*kept, StateNames::Hidden);
    manager->RefreshActorsOnScene(false, true);
    EXPECT_TRUE(manager->Get("chest_2")->IsExistOnScene());
}

TEST_F(ActorManagerTest, AHiddenRealActorBecomesVirtualWithEverythingItCarriedOnlyWhenVirtualizing) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    actor->Taggable()->AddTag(TagNames::MainQuest);
    actor->Taggable()->AddTag(TagNames::Blood);
    const auto reward = actor->ConfigContainer().GetConfigContainer<ActorRewardConfigContainer>();
    const auto record = actor->ConfigContainer().GetConfigContainer<LocationActorDtoContainer>();
    // A Ref can still be asked whether its object is missing after the engine has destroyed it,
    // which a plain pointer cannot.
    const Engine::Ref<Engine::GameObject> object(actor->SceneObject());
    std::vector<IActor*> destroyed;
    auto subscription =
        manager->BeforeActorDestroyed.Subscribe([&](IActor& gone) { destroyed.push_back(&gone); });

    // The state is Hidden from this call on, while the scene object stays until a refresh with the
    // second flag set. The refresh in between has to leave the request queued.
    manager->SetActorState(*actor, StateNames::Hidden);
    manager->RefreshActorsOnScene(true, false);
    EXPECT_EQ(manager->Get("ghoul_1"), actor) << "the switch waits for a virtualizing refresh";

    manager->RefreshActorsOnScene(false, true);
    IActor* hidden = manager->Get("ghoul_1");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsExistOnScene());
    // The event was raised once, for the old real actor. Addresses alone are compared, since that
    // actor must not be used any more.
    EXPECT_EQ(destroyed, (std::vector<IActor*>{actor}));
    // The virtual actor takes the place of the real one under the same id, so the count stays at
    // one.
    EXPECT_EQ(manager->Actors().size(), 1u);
    EXPECT_EQ(StateOf(hidden), StateNames::Hidden);
    EXPECT_EQ(hidden->Taggable()->CurrentTags(),
              (std::vector<TagNames>{TagNames::MainQuest, TagNames::Blood}));
    // Creating the virtual form runs the initializer again, so the reward container is a new
    // object with equal items. The server record is carried over as the same object.
    const auto newReward = hidden->ConfigContainer().GetConfigContainer<ActorRewardConfigContainer>();
    EXPECT_NE(newReward, reward) << "the record the initializer made anew stays";
    EXPECT_EQ(newReward->RewardConfig.Items, reward->RewardConfig.Items);
    EXPECT_EQ(hidden->ConfigContainer().GetConfigContainer<LocationActorDtoContainer>(), record);
    // The cast is valid because IsExistOnScene was false above, which marks the virtual form.
    auto& virtualActor = static_cast<VirtualActor&>(*hidden);
    EXPECT_EQ(virtualActor.Container(), location->GetTransform());
    EXPECT_EQ(virtualActor.Position(), (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    // The angle has passed through the object's transform, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(virtualActor.Rotation().y, 90.0f, 1e-3f);
    // Destruction of the scene object completes with the next frame, so the reference is checked
    // after one has run.
    Frames(1);
    EXPECT_TRUE(object.IsMissing());
}

TEST_F(ActorManagerTest, AVirtualActorLeavingHiddenIsRebuiltRealAtTheNextInitializingRefresh) {
    IActor* hidden = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Hidden);
    // The tag is put on the virtual form to show that tags are also carried in the direction from
    // virtual to real.
    hidden->Taggable()->AddTag(TagNames::Danger);
    const auto record = hidden->ConfigContainer().GetConfigContainer<LocationActorDtoContainer>();

    // The state changes at once although the actor has no object yet, so for a while an actor can
    // be both in Main and virtual.
    manager->SetActorState(*hidden, StateNames::Main);
    EXPECT_EQ(StateOf(hidden), StateNames::Main);
    // The second flag alone does not build real actors, and the request stays queued for the
    // refresh below.
    manager->RefreshActorsOnScene(false, true);
    EXPECT_FALSE(manager->Get("ghoul_1")->IsExistOnScene());

    manager->RefreshActorsOnScene(true, false);
    IActor* real = manager->Get("ghoul_1");
    ASSERT_NE(real, nullptr);
    ASSERT_TRUE(real->IsExistOnScene());
    EXPECT_EQ(StateOf(real), StateNames::Main);
    EXPECT_TRUE(real->Taggable()->IsTag(TagNames::Danger));
    EXPECT_EQ(real->ConfigContainer().GetConfigContainer<LocationActorDtoContainer>(), record);
    EXPECT_EQ(real->SceneObject()->GetTransform()->Position(), (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(real->SceneObject()->GetTransform()->Parent(), location->GetTransform());
    // The actor began without an object to hook, so this single entry comes from the rebuild.
    EXPECT_EQ(gameplay->hooked, (std::vector<Engine::GameObject*>{real->SceneObject()}));
    EXPECT_EQ(manager->Actors().size(), 1u);
}

TEST_F(ActorManagerTest, AnActorInAnInteractionStaysRealUntilTheInteractionEnds) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    // This pointer is good while the actor stays real. The door goes away with the scene object
    // after the last refresh.
    auto* door = actor->SceneObject()->GetComponent<Door>();
    door->busy = true;
    EXPECT_TRUE(actor->OnInteraction());

    manager->SetActorState(*actor, StateNames::Hidden);
    manager->RefreshActorsOnScene(false, true);
    // A refresh that meets a busy actor skips it but keeps its request. The second refresh below
    // makes the switch without another call to SetActorState.
    EXPECT_EQ(manager->Get("ghoul_1"), actor);

    door->busy = false;
    manager->RefreshActorsOnScene(false, true);
    EXPECT_FALSE(manager->Get("ghoul_1")->IsExistOnScene());
}

// The door is not busy here, so the answer can come from the state alone.
TEST_F(ActorManagerTest, TheInteractionStateCountsAsAnInteraction) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    EXPECT_FALSE(actor->OnInteraction());
    manager->SetActorState(*actor, StateNames::Interaction);
    EXPECT_TRUE(actor->OnInteraction());
}

// The client state depends on both the status and the kind of actor: the same Interacted status
// makes an enemy Dead and a chest Hidden.
TEST_F(ActorManagerTest, TheStatusSettersStoreTheStatusAndFollowTheClientState) {
    struct Case {
        const char* name;
        const char* staticId;
        ActorConfigType type;
        // Lambdas without captures convert to this plain function pointer, which is why the
        // manager and the id are passed in as arguments.
        void (*set)(ActorManager&, const std::string&);
        StateNames expected;
        std::string line;
    };
    const Case cases[] = {
        {"disabled enemy", "ghoul", ActorConfigType::Enemy,
         [](ActorManager& m, const std::string& id) { m.SetActorEnabled(id, EnableStatus::Disabled); },
         StateNames::Hidden, "SetActorEnabled a_1 Hidden"},
        {"interacted enemy", "ghoul", ActorConfigType::Enemy,
         [](ActorManager& m, const std::string& id) {
             m.SetActorInteracted(id, InteractedStatus::Interacted);
         },
         StateNames::Dead, "SetActorInteracted a_1 Dead"},
        {"interacted item", "chest", ActorConfigType::LocationItem,
         [](ActorManager& m, const std::string& id) {
             m.SetActorInteracted(id, InteractedStatus::Interacted);
         },
         StateNames::Hidden, "SetActorInteracted a_1 Hidden"},
        {"destroyed item", "chest", ActorConfigType::LocationItem,
         [](ActorManager& m, const std::string& id) { m.SetActorExist(id, ExistStatus::Destroyed); },
         StateNames::Hidden, "SetActorExist a_1 Hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the id "a_1", so the actor of the case before has to leave the
        // registry first.
        manager->Clear();
        IActor* actor = Create("a_1", c.staticId, c.type, StateNames::Main);
        // The lines logged while the actor was made are dropped, so those found below come from
        // the setter.
        log->Clear();
        c.set(*manager, "a_1");
        EXPECT_EQ(StateOf(actor), c.expected);
        // Two lines are expected, one from the setter and one from SetActorState. For the disabled
        // enemy they are "SetActorEnabled a_1 Hidden" and "SetActorState a_1 Hidden".
        EXPECT_TRUE(log->Contains(Engine::LogType::Log, c.line)) << c.line;
        EXPECT_TRUE(
            log->Contains(Engine::LogType::Log, "SetActorState a_1 " + std::string(ToString(c.expected))));
    }
}

TEST_F(ActorManagerTest, AStatusThatLeavesTheClientStateLogsAndQueuesNothing) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    // The last argument leaves out the server record, so disabling this actor has no place to be
    // stored.
    IActor* bare = Create("ghoul_2", "ghoul", ActorConfigType::Enemy, StateNames::Main, false);
    log->Clear();

    // An existing actor told that it exists stays in Main, and no state change follows.
    manager->SetActorExist("ghoul_1", ExistStatus::Exist);
    manager->SetActorEnabled("ghoul_2", EnableStatus::Disabled);
    manager->SetActorEnabled("nobody", EnableStatus::Disabled);
    manager->SetActorInteracted("nobody", InteractedStatus::Interacted);

    // The whole log is compared, so it also shows that the calls for the two registered actors
    // wrote nothing.
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"SetActorEnabled nobody not found",
                                                      "SetActorInteracted nobody not found"}));
    EXPECT_EQ(StateOf(actor), StateNames::Main);
    EXPECT_EQ(StateOf(bare), StateNames::Main);
    // With both flags set, any queued switch would be carried out now. Getting the same pointers
    // back shows that the queue was empty.
    manager->RefreshActorsOnScene(true, true);
    EXPECT_EQ(manager->Get("ghoul_1"), actor);
    EXPECT_EQ(manager->Get("ghoul_2"), bare);
}

TEST_F(ActorManagerTest, TheFirstPlayerTaggedRealActorIsThePlayerUntilItUnregisters) {
    // The order of creation decides: hero_2 carries the tag as well but does not displace hero_1.
    IActor* first = Create("hero_1", "hero", ActorConfigType::None, StateNames::Main);
    IActor* second = Create("hero_2", "hero", ActorConfigType::None, StateNames::Main);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->GetPlayerActor(), first);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Register playerActor hero_1 (hero)"));
    EXPECT_FALSE(log->Contains("Register playerActor hero_2"));

    const Engine::Ref<Engine::GameObject> object(first->SceneObject());
    manager->Clear();
    // Both heroes are gone after Clear, so the second does not move up to become the player
    // either.
    EXPECT_EQ(manager->GetPlayerActor(), nullptr);
    EXPECT_TRUE(manager->Actors().empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Unregister playerActor hero_1 (hero)"));
    Frames(1);
    EXPECT_TRUE(object.IsMissing());
}

TEST_F(ActorManagerTest, AnActorWhoseObjectTheEngineDestroysLeavesTheRegistry) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    Create("hero_1", "hero", ActorConfigType::None, StateNames::Main);
    // Destroy goes to the engine directly and bypasses the manager. The actors have to unregister
    // themselves as their objects are torn down.
    Engine::Object::Destroy(actor->SceneObject());
    // The player is still registered here, because the destruction takes effect in the frame that
    // follows.
    Engine::Object::Destroy(manager->GetPlayerActor()->SceneObject());
    Frames(1);
    EXPECT_EQ(manager->Get("ghoul_1"), nullptr);
    EXPECT_EQ(manager->GetPlayerActor(), nullptr);
    EXPECT_TRUE(manager->Actors().empty());
}

TEST_F(ActorManagerTest, AQueuedActorWhoseObjectTheEngineDestroysIsNotSwitchedLater) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    // The request is queued before the object is destroyed, so the queue would hold an actor that
    // no longer exists unless unregistering also removed it.
    manager->SetActorState(*actor, StateNames::Hidden);
    Engine::Object::Destroy(actor->SceneObject());
    Frames(2);
    // With both flags set, a leftover request would either touch the dead actor or bring it back
    // in virtual form.
    manager->RefreshActorsOnScene(true, true);
    EXPECT_TRUE(manager->Actors().empty());
    EXPECT_EQ(manager->Get("ghoul_1"), nullptr);
}

TEST_F(ActorManagerTest, DestroyActorRaisesTheEventThenDisposesAndDestroysTheObject) {
    IActor* actor = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    const Engine::Ref<Engine::GameObject> object(actor->SceneObject());
    bool registeredDuringEvent = false;
    // The callback checks that the actor can still be found by its id during the event, so
    // listeners may look it up and use it.
    auto subscription = manager->BeforeActorDestroyed.Subscribe(
        [&](IActor& gone) { registeredDuringEvent = manager->Get(gone.Id()) == &gone; });
    // A pending hide is left in the queue on purpose, so that DestroyActor has something to remove
    // from it.
    manager->SetActorState(*actor, StateNames::Hidden);

    manager->DestroyActor(*actor);

    EXPECT_TRUE(registeredDuringEvent);
    EXPECT_EQ(manager->Get("ghoul_1"), nullptr);
    manager->RefreshActorsOnScene(true, true);
    EXPECT_TRUE(manager->Actors().empty()) << "a destroyed actor is no longer queued";
    Frames(1);
    EXPECT_TRUE(object.IsMissing());
}

TEST_F(ActorManagerTest, TheSessionLocationHearsOfEachDestroyedActorAndItsInteractorDropsIt) {
    // The player's reach in the session's location, targeting two doors.
    auto locationManager = std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
    // The location manager has to be registered before any interactor is made, since an interactor
    // takes it from the services as it is created.
    Gameplay::GameplayFlow::GameplayServices::Instance()
        ->Services()
        .Register<Gameplay::Location::ILocationManager>(locationManager);
    std::vector<IActor*> heard;
    auto subscription = locationManager->LocationEvents().OnBeforeActorDestroyed.Subscribe(
        [&](const Core::Gameplay::InteractionSystem::ActorEventArgs& args) { heard.push_back(args.actor); });
    using Core::Gameplay::InteractionSystem::Interactor;
    // Each case ends the doomed actor in a different way and says whether the session's location
    // should hear of it. A switch to the virtual form counts as a destruction, because the real
    // actor goes away.
    struct Case {
        const char* name;
        void (*destroy)(ActorManager&, IActor&);
        bool heard;
    };
    const Case cases[] = {
        {"destroyed", [](ActorManager& m, IActor& a) { m.DestroyActor(a); }, true},
        {"hidden and virtualised",
         [](ActorManager& m, IActor& a) {
             m.SetActorState(a, StateNames::Hidden);
             m.RefreshActorsOnScene(false, true);
         },
         true},
        // The location is left: its interactors go with it, nothing is raised.
        {"cleared", [](ActorManager& m, IActor&) { m.Clear(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector outlives the cases, so what the case before recorded is dropped.
        heard.clear();
        auto* interactor = Engine::GameObject::Create("Reach")->AddComponent<Interactor>();
        ASSERT_EQ(interactor->_locationManager, locationManager) << "taken from the session";
        IActor* doomed = Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
        IActor* other = Create("ghoul_2", "ghoul", ActorConfigType::Enemy, StateNames::Main);
        // The trigger is called by hand with a new collider on each actor, so no physics step is
        // needed to bring the two doors into reach.
        for (IActor* actor : {doomed, other})
            interactor->OnTriggerEnter(actor->SceneObject()->AddComponent<Engine::BoxCollider>());
        ASSERT_EQ(interactor->TargetsCount(), 2);
        // The door is looked up before its actor goes. Afterwards the pointer is used as a key and
        // is not dereferenced.
        auto* doomedDoor = doomed->SceneObject()->GetComponent<Door>();

        c.destroy(*manager, *doomed);

        if (c.heard) {
            EXPECT_EQ(heard, std::vector<IActor*>{doomed});
            // Just the doomed door is dropped, so the count goes from 2 to 1 and the other actor's
            // door remains a target.
            EXPECT_EQ(interactor->TargetsCount(), 1);
            EXPECT_FALSE(interactor->Targets().contains(doomedDoor));
            EXPECT_TRUE(interactor->Targets().contains(other->SceneObject()->GetComponent<Door>()));
        } else {
            EXPECT_TRUE(heard.empty());
        }
        // The interactor, the remaining actors and their objects are removed before the next case,
        // which uses the same ids again. The frame lets the destruction complete.
        Engine::Object::Destroy(interactor->GetGameObject());
        manager->Clear();
        Frames(1);
    }
}

TEST_F(ActorManagerTest, TheActorListSeenByACallerChangesOnlyWhenItAsksAgain) {
    Create("ghoul_1", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    // This is a reference to the manager's own list, while the copy below is a snapshot of it.
    // Their equality after a second actor is made shows that creation does not alter a list a
    // caller may be looping over.
    const std::vector<IActor*>& before = manager->Actors();
    const std::vector<IActor*> copy = before;
    IActor* second = Create("ghoul_2", "ghoul", ActorConfigType::Enemy, StateNames::Main);
    EXPECT_EQ(manager->Get("ghoul_2"), second);
    EXPECT_EQ(before, copy);
    // Asking again brings the list up to date, so a caller should not expect the earlier reference
    // to keep its old contents past this call.
    EXPECT_EQ(manager->Actors().size(), 2u);
}

TEST_F(ActorManagerTest, ActorsWithoutATemplateOrWithoutAnActorComponentAreNotMade) {
    // The three attempts fail at different steps: no static record for the id, no actor type for
    // the visual, and a built object without an actor component.
    EXPECT_EQ(Create("ghoul_9", "unknown_enemy", ActorConfigType::Enemy, StateNames::Main), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "FindActorTemplate throw Exception "));
    EXPECT_EQ(Create("ghost_1", "ghost", ActorConfigType::None, StateNames::Main), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ActorType not found visualId: ghost"));
    EXPECT_EQ(Create("statue_1", "statue", ActorConfigType::None, StateNames::Main), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "CreateActor error statue_1 (statue)"));
    EXPECT_TRUE(manager->Actors().empty());
    // The statue's object was really created under the location and then destroyed, so a frame has
    // to pass before the children are counted.
    Frames(1);
    EXPECT_EQ(location->GetTransform()->ChildCount(), 0u) << "the object without an actor is not left behind";
}

TEST_F(ActorManagerTest, AVirtualActorWhoseRealFormCannotBeMadeLeavesTheRegistry) {
    // A virtual actor needs no template, so creation succeeds here although the visual "ghost" has
    // no actor type.
    IActor* ghost = Create("ghost_1", "ghost", ActorConfigType::None, StateNames::Hidden);
    ASSERT_NE(ghost, nullptr);
    manager->SetActorState(*ghost, StateNames::Main);
    // The rebuild fails, and the actor is removed rather than kept in its virtual form. A caller
    // holding an id must be ready for null after a refresh.
    manager->RefreshActorsOnScene(true, false);
    EXPECT_EQ(manager->Get("ghost_1"), nullptr);
    EXPECT_TRUE(manager->Actors().empty());
    EXPECT_TRUE(gameplay->hooked.empty());
}

TEST_F(ActorManagerTest, AnActorWithoutStatesIsLoggedAndHasNoState) {
    // This actor is put together by hand because the fixture's builder gives its actors states.
    auto* object = Engine::GameObject::Create("Bare");
    auto* actor = object->AddComponent<Actor>();
    // The configuration comes before Initialize, which needs the id for registering and for its
    // log line.
    actor->SetConfiguration(std::make_shared<FakeActorConfiguration>("bare_1", "bare"));
    actor->Initialize(*manager, StateNames::Main);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Actor Initialize bare_1 without states null"));
    EXPECT_EQ(actor->States().Current(), nullptr);
    // Missing states do not keep the actor out of the registry.
    EXPECT_EQ(manager->Get("bare_1"), actor);
    // A state change on an actor without states has no effect and does not throw.
    manager->SetActorState(*actor, StateNames::Alert);
    EXPECT_EQ(actor->States().Current(), nullptr);
}

TEST_F(ActorManagerTest, TheLocalChangerStartsItsSequenceAtMostOncePerSecondOfGameTime) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto* changer = Engine::GameObject::Create("Torch")->AddComponent<ActorLocalChanger>();
    changer->_sequence->AddAction(std::make_shared<ActionsDoubles::JournalAction>("flicker", journal));
    double firstAt = -1.0;
    // The loop is bounded at 20 frames of 0.25 seconds, so a changer that does not start ends in a
    // failed check and not in an endless loop. If it stays silent, firstAt remains -1 and fails
    // the first check.
    for (int i = 0; i < 20 && journal->empty(); ++i) {
        Frames(1, 0.25f);
        if (!journal->empty()) firstAt = Engine::Time::GameTime();
    }
    // Time moves in steps of 0.25, so a start that waits for one second falls on the first frame
    // at or after 1.0 and before 1.25.
    EXPECT_GE(firstAt, 1.0);
    EXPECT_LT(firstAt, 1.25);
    // Three frames add 0.75 seconds, which is too short for another start. The fourth completes
    // the second and adds the next pair of entries, giving 4.
    Frames(3, 0.25f);
    EXPECT_EQ(journal->size(), 2u) << "one start, its action done";
    Frames(1, 0.25f);
    EXPECT_EQ(journal->size(), 4u);
}

TEST_F(ActorManagerTest, TheChangerOnEnableStartsItsSequenceEachTimeItIsEnabled) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto* object = Engine::GameObject::Create("Bell");
    // The object is inactive while the component is added, so the changer is not enabled before
    // its sequence has an action.
    object->SetActive(false);
    auto* changer = object->AddComponent<ActorLocalChangerOnEnable>();
    changer->_sequence->AddAction(std::make_shared<ActionsDoubles::JournalAction>("ring", journal));
    // Activating the object gives the first start, and switching the component off and on gives
    // the second. No frame is run, so each sequence starts and finishes within the call that
    // enables it.
    object->SetActive(true);
    changer->SetEnabled(false);
    changer->SetEnabled(true);
    EXPECT_EQ(*journal, (std::vector<std::string>{"ring", "ring done", "ring", "ring done"}));
}

}  // namespace
}  // namespace CoreTests

namespace CoreTests {
namespace {

// Four records of different kinds carry four different visuals, so a lookup in the wrong list
// cannot give the right template by chance.
TEST(ActorVisualsFactoryTest, TheVisualIdComesFromTheStaticRecordOfTheActorsKind) {
    // There is no fixture here to collect the log, so the test has a sink of its own.
    Engine::CapturingLogSink log;
    GameShared::Config::SharedConfigRoot root;
    GameShared::Config::EnemyConfig enemy;
    enemy.StaticId = "ghoul";
    enemy.Visual = "enemy_visual";
    enemy.SkillsIds.SetEmpty();
    root.Enemies.push_back(enemy);
    GameShared::Config::VictimConfig victim;
    victim.StaticId = "peasant";
    victim.Visual = "victim_visual";
    root.Victims.push_back(victim);
    GameShared::Config::LocationItemConfig item;
    item.StaticId = "chest";
    item.Visual = "item_visual";
    root.LocationItems.push_back(item);
    GameShared::Config::InteractiveObjectConfig object;
    object.StaticId = "lever";
    object.Visual = "object_visual";
    root.InteractiveObjects.push_back(object);
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(root);
    auto module = std::make_shared<Gameplay::Location::Configuration::LocationModuleConfig>();
    Gameplay::Location::Configuration::ActorTypeGroupSO group;
    std::vector<std::pair<std::string, std::shared_ptr<Core::Data::AssetsManager::AssetReference>>> visuals;
    // The visual "door" has no static record. It is there for kind None, where the static id is
    // taken as the visual id.
    for (const char* visualId : {"enemy_visual", "victim_visual", "item_visual", "object_visual", "door"}) {
        auto type = std::make_shared<Gameplay::Location::Configuration::ActorType>();
        type->_id = visualId;
        type->_visualId = visualId;
        // The references are made without a guid, because the test tells them apart by pointer and
        // loads nothing.
        type->_asset = std::make_shared<Core::Data::AssetsManager::AssetReference>();
        visuals.emplace_back(visualId, type->_asset);
        group.m_actorTypes.push_back(type);
    }
    module->_actorTypeGroups.push_back(group);
    const ActorVisualsFactory factory(statics, module);
    // An id that is not in the list gives a null reference.
    const auto visualOf = [&](const std::string& id) {
        for (const auto& [visualId, reference] : visuals)
            if (visualId == id) return reference;
        return std::shared_ptr<Core::Data::AssetsManager::AssetReference>();
    };

    struct Case {
        const char* staticId;
        ActorConfigType type;
        const char* visualId;  // nullptr: none, logged
        const char* logged;
    };
    // "ghoul" is known as an enemy but not as a victim, so the kind decides which list is
    // searched. The value 7 leads to an error that reports the number. "gate" needs no record but
    // has no actor type.
    const Case cases[] = {
        {"door", ActorConfigType::None, "door", nullptr},
        {"chest", ActorConfigType::LocationItem, "item_visual", nullptr},
        {"peasant", ActorConfigType::Victim, "victim_visual", nullptr},
        {"ghoul", ActorConfigType::Enemy, "enemy_visual", nullptr},
        {"lever", ActorConfigType::InteractiveObject, "object_visual", nullptr},
        {"ghoul", ActorConfigType::Victim, nullptr, "FindActorTemplate throw Exception "},
        {"ghoul", static_cast<ActorConfigType>(7), nullptr,
         "FindActorTemplate throw Exception actorConfigType 7"},
        {"gate", ActorConfigType::None, nullptr, "ActorType not found visualId: gate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staticId);
        log.Clear();
        const FakeActorConfiguration configuration("a_1", c.staticId, c.type);
        const auto found = factory.FindActorTemplate(configuration);
        if (c.visualId) {
            // The factory has to return the very reference held by the actor type, not an equal
            // copy.
            EXPECT_EQ(found, visualOf(c.visualId));
            // The log is cleared for each case, so this covers the current lookup alone.
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        } else {
            EXPECT_EQ(found, nullptr);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged)) << c.logged;
        }
    }
}

}  // namespace
}  // namespace CoreTests
