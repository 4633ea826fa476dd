/*
 * Drives damage zones against test bodies and checks when an impact is sent, how large it is and
 * who gets told. MakeImpactor builds a manager with one damage entry and an impactor tied to it;
 * tests add bodies directly or through trigger callbacks, and time advances through the manager's
 * Refresh, mostly by way of Run. A BodyDouble stores each impact with its current frame number, so
 * expected lists read as a timeline. Tests with a real Impactable read the player's health
 * instead, which changes through the shared properties controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Impact/ImpactManager.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Gameplay/Properties/PropertiesDoubles.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace ImpactTests {
namespace {

using Core::Gameplay::ImpactType;
using Core::Gameplay::PropertyNames;
using Core::Gameplay::Impact::IImpactable;
using Core::Gameplay::Impact::IImpactor;
using Core::Gameplay::Impact::ImpactManager;
using Core::Gameplay::Impact::Impactor;
using Core::Gameplay::Impact::ImpactTense;
using Core::Gameplay::Properties::PlayerPropertiesController;
using DamageConfig = Core::Gameplay::Impact::IImpactManager::DamageConfig;

// A body that records every impact sent to it and answers as told.
class BodyDouble final : public IImpactable {
public:
    BodyDouble() : object(Engine::GameObject::Create("body")), eyes(object.Get()->GetTransform()) {}

    Core::Gameplay::ObservationSystem::IViewPoint* ViewPoint() override { return &eyes; }
    Engine::GameObject* ImpactableObject() const override { return object.Get(); }
    // Recording comes before the answer, so refused impacts and zero-valued probes end up in sent
    // too. The three expectations can be fixed here because the configs in these tests come from
    // Sun, which sets Health and the Sun type.
    bool TakeImpact(PropertyNames property, std::int32_t value, ImpactType type, bool send) override {
        sent.push_back({frame, value});
        EXPECT_EQ(property, PropertyNames::Health);
        EXPECT_EQ(type, ImpactType::Sun);
        EXPECT_TRUE(send);
        // An Update impactor sends a value of 0 on entry as a probe, and that reports false
        // because nothing changed. With accept off, a real tick reports the same, which is how a
        // test imitates a body that takes no harm.
        return value != 0 && accept;
    }
    void OnAdd(IImpactor*) override { ++adds; }
    void OnRemove(IImpactor*) override { ++removes; }

    // Must stay declared before eyes: members are built in declaration order, and the constructor
    // reads object's transform to build eyes.
    Engine::Ref<Engine::GameObject> object;
    Core::Gameplay::ObservationSystem::TransformViewPoint eyes;
    int frame = 0;
    bool accept = true;
    std::vector<std::pair<int, std::int32_t>> sent;  // (frame, value)
    int adds = 0, removes = 0;
};

// Sees only while told to.
class FieldDouble final : public Core::Gameplay::ObservationSystem::IFieldOfView {
public:
    Core::Gameplay::ObservationSystem::IViewPoint* ViewPoint() const override { return nullptr; }
    bool IsVisible(Engine::Vector3) override { return visible; }
    bool visible = true;
};

// Every effect asset is an object with one particle system.
class EffectsAssets final : public Core::Data::AssetsManager::AssetsManager {
public:
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        // Any other id throws, which lets a test cover an effect that cannot be loaded.
        if (id != "VFX_AgravaSun") throw std::out_of_range("no asset with id " + id);
        auto* effect = Engine::GameObject::Create(id, parent);
        effect->AddComponent<Engine::ParticleSystem>()->Main().startLifetime =
            Engine::MinMaxCurve::Constant(1.5f);
        // Reached only once the object is built, so a request that throws leaves the count as it
        // was.
        ++made;
        return effect;
    }
    int made = 0;
};

// A body whose first real impact disposes another impactor.
struct Killer final : IImpactable {
    Impactor* victim = nullptr;
    BodyDouble* body = nullptr;
    Core::Gameplay::ObservationSystem::IViewPoint* ViewPoint() override { return body->ViewPoint(); }
    Engine::GameObject* ImpactableObject() const override { return body->ImpactableObject(); }
    bool TakeImpact(PropertyNames, std::int32_t value, ImpactType, bool) override {
        // The check for 0 keeps the entry probe from disposing the victim too early; it has to
        // happen on a tick, in the middle of the manager's walk.
        if (value != 0 && victim) victim->Dispose();
        return true;
    }
    void OnAdd(IImpactor*) override {}
    void OnRemove(IImpactor*) override {}
};

class ImpactorTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Full health of 100 lets tests read the damage from what is left: one impact of the
        // default 5 leaves 95, two leave 90.
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(100);
        properties = std::make_shared<PlayerPropertiesController>(
            PlayerPropertiesController::Dependencies{player, nullptr, environment, environment->screens});
        // These counters follow what the properties controller announces, apart from the adds and
        // removes that a BodyDouble counts on its own.
        added = properties->OnAddImpactor.Subscribe([this](IImpactor*) { ++propertyAdds; });
        removed = properties->OnRemoveImpactor.Subscribe([this](IImpactor*) { ++propertyRemoves; });
    }
    void TearDown() override {
        runtime.reset();  // the scene goes first: its impactors still reach the manager and the properties
        manager.reset();
        properties.reset();
        EngineFixture::TearDown();
    }

    // Each call replaces manager, so an impactor of an earlier call has to be destroyed before the
    // next one. A test that needs two impactors at once builds the second by hand and passes it
    // the same manager. Initialize also registers the impactor, so callers need no Register.
    Impactor* MakeImpactor(ImpactTense tense, DamageConfig config) {
        config.Id = "sun";
        manager = std::make_unique<ImpactManager>(std::vector<DamageConfig>{config});
        auto* impactor = Engine::GameObject::Create("sunlight")->AddComponent<Impactor>();
        impactor->_impactId = "sun";
        impactor->_tense = tense;
        impactor->Initialize(*manager, *properties);
        return impactor;
    }
    static DamageConfig Sun(float initial, float period, std::int32_t value = 5) {
        return DamageConfig{"sun", ImpactType::Sun, value, PropertyNames::Health, initial, period};
    }
    // Frames through the manager, numbered from 1 on the body.
    void Run(BodyDouble& body, const std::vector<float>& frames) {
        for (float dt : frames) {
            // Raised before the refresh, so number 0 is left for what is sent on entry. The count
            // goes on across calls: an impact sent after four frames, outside any refresh, is
            // recorded with 4.
            ++body.frame;
            manager->Refresh(dt);
        }
    }

    // Bodies outlive the scene: impactors let go of them when the scene goes.
    BodyDouble& NewBody() { return Keep(std::make_unique<BodyDouble>()); }
    template <class T>
    T& Keep(std::unique_ptr<T> body) {
        // Taken before the move empties the pointer. The reference stays good while bodies grows,
        // since the vector relocates the pointers and not the objects behind them.
        auto& kept = *body;
        bodies.push_back(std::move(body));
        return kept;
    }

    // Destroyed with the fixture object itself, which gtest does after TearDown has reset runtime.
    std::vector<std::unique_ptr<IImpactable>> bodies;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<PropertiesTests::PropertiesEnvironmentDouble> environment =
        std::make_shared<PropertiesTests::PropertiesEnvironmentDouble>();
    std::shared_ptr<PlayerPropertiesController> properties;
    std::unique_ptr<ImpactManager> manager;
    Engine::Subscription added, removed;
    int propertyAdds = 0, propertyRemoves = 0;
};

std::vector<float> Repeat(float dt, int count) {
    // Parentheses choose the constructor that makes count copies; braces would take the two
    // numbers as elements.
    return std::vector<float>(count, dt);
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
    // The first list arrives by value, so it can be extended and returned without touching the
    // caller's.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ImpactorTest, TicksFollowTheInitialDelayAndThePeriodByTheTable) {
    struct Case {
        const char* name;
        float initial, period;
        std::vector<float> frames;
        std::vector<std::pair<int, std::int32_t>> sent;  // frame 0 is the entry probe
        float timerAfter;
    };
    // The numbers follow one sum. The first tick needs a timer strictly past initial, which is
    // then taken off; each whole period in the rest adds a tick, and the remainder stays in
    // ImpactTimer. A first frame of 6 s with delay 1 and period 2 leaves 5 s, so 1 + 2 ticks go
    // out as one impact of 15 and 1 s remains. Later ticks need only reach the period: the 0.25 s
    // left at frame 5 becomes exactly 2 s at frame 12.
    const std::vector<Case> cases = {
        {"first tick strictly after the delay, then every period",
         1.0f,
         2.0f,
         Repeat(0.25f, 13),
         {{0, 0}, {5, 5}, {12, 5}},
         0.25f},
        {"a timer exactly at the delay does not tick", 1.0f, 2.0f, {1.0f, 0.25f}, {{0, 0}, {2, 5}}, 0.25f},
        {"a long first frame sends the ticks it covers at once", 1.0f, 2.0f, {6.0f}, {{0, 0}, {1, 15}}, 1.0f},
        {"a long later frame sends one impact of n ticks",
         1.0f,
         2.0f,
         {1.0f, 2.0f, 5.0f},
         {{0, 0}, {2, 10}, {3, 10}},
         1.0f},
        {"no delay ticks on the first frame", 0.0f, 1.0f, Repeat(0.25f, 5), {{0, 0}, {1, 5}, {4, 5}}, 0.25f},
        {"a period of 0 never ticks", 1.0f, 0.0f, Then(Repeat(0.5f, 10), {100.0f}), {{0, 0}}, 105.0f},
        {"a negative period never ticks", 0.0f, -1.0f, Repeat(0.5f, 4), {{0, 0}}, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BodyDouble& body = NewBody();
        auto* impactor = MakeImpactor(ImpactTense::Update, Sun(c.initial, c.period));
        impactor->Add(&body);
        Run(body, c.frames);
        EXPECT_EQ(body.sent, c.sent);
        ASSERT_EQ(impactor->Targets().size(), 1u);
        // Without a positive period nothing is taken off, so the timer just adds up: ten frames of
        // 0.5 s and one of 100 s give 105.
        EXPECT_FLOAT_EQ(impactor->Targets()[0]->ImpactTimer, c.timerAfter);
        // The object is destroyed and a step of zero time run before the next case, whose
        // MakeImpactor replaces the manager this impactor refers to.
        Engine::Object::Destroy(impactor->GetGameObject());
        runtime->Step(0.0f);
    }
}

TEST_F(ImpactorTest, LosingSightResetsTheTimerAndTheDelayAppliesOnlyBeforeTheFirstTick) {
    auto field = std::make_shared<FieldDouble>();
    BodyDouble& body = NewBody();
    auto* impactor = MakeImpactor(ImpactTense::Update, Sun(1.0f, 2.0f));
    // Sight is asked for only with this flag set; the double then decides it through visible.
    impactor->_useFieldOfView = true;
    impactor->_fieldOfView = field;
    impactor->Add(&body);
    Run(body, Repeat(0.25f, 3));  // 0.75 s
    field->visible = false;
    Run(body, {0.25f});
    EXPECT_FLOAT_EQ(impactor->Targets()[0]->ImpactTimer, 0.0f);
    EXPECT_EQ(propertyRemoves, 1) << "lost sight";
    field->visible = true;
    // Four frames make exactly 1.0 s, which is not yet past the delay. Had the 0.75 s from before
    // been kept, a tick would have come in the first of these frames.
    Run(body, Repeat(0.25f, 4));  // back: 1.0 s, the delay still pending
    EXPECT_EQ(body.sent.size(), 1u) << "only the probe";
    Run(body, {0.25f});
    EXPECT_EQ(body.sent.back(), std::make_pair(body.frame, 5));
    EXPECT_EQ(propertyAdds, 1) << "seen again";

    field->visible = false;
    Run(body, {0.25f});
    field->visible = true;
    // 1.5 s is beyond the 1.0 s delay but short of the 2 s period, so a delay applied a second
    // time would show up here as an extra impact.
    Run(body, Repeat(0.5f, 3));
    EXPECT_EQ(body.sent.size(), 2u) << "after a tick only the period counts: 1.5 s of 2";
    Run(body, {0.5f});
    EXPECT_EQ(body.sent.back(), std::make_pair(body.frame, 5));
}

TEST_F(ImpactorTest, TensesActOnEntryOnExitOrInTicks) {
    struct Case {
        const char* name;
        ImpactTense tense;
        bool disableInside;
        std::vector<std::pair<int, std::int32_t>> sent;
    };
    // Entry at frame 0, four frames of 1 s inside, then out at frame 4.
    const std::vector<Case> cases = {
        {"add: once at entry", ImpactTense::Add, false, {{0, 5}}},
        {"remove: once on leaving", ImpactTense::Remove, false, {{4, 5}}},
        {"remove: once when disabled with the body inside", ImpactTense::Remove, true, {{4, 5}}},
        {"update: probe, then ticks", ImpactTense::Update, false, {{0, 0}, {2, 5}, {3, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BodyDouble& body = NewBody();
        auto* impactor = MakeImpactor(c.tense, Sun(1.0f, 2.0f));
        // Runs while body.frame is still 0, so whatever the tense sends on entry is recorded with
        // frame 0.
        impactor->Add(&body);
        Run(body, Repeat(1.0f, 4));
        // Both ways out must have the same result for the body: one OnRemove and no target left.
        if (c.disableInside)
            impactor->SetEnabled(false);
        else
            impactor->Remove(&body);
        // Four more frames with the body out; anything sent now would add entries numbered 5 to 8
        // and break the comparison.
        Run(body, Repeat(1.0f, 4));
        EXPECT_EQ(body.sent, c.sent);
        EXPECT_TRUE(impactor->Targets().empty());
        EXPECT_EQ(body.adds, 1);
        EXPECT_EQ(body.removes, 1);
        Engine::Object::Destroy(impactor->GetGameObject());
        runtime->Step(0.0f);
    }
}

TEST_F(ImpactorTest, ATwoColliderBodyStaysUntilBothHaveLeft) {
    auto* impactor = MakeImpactor(ImpactTense::Remove, Sun(0.0f, 1.0f));
    auto* volume = impactor->GetGameObject()->AddComponent<Engine::BoxCollider>();
    volume->SetIsTrigger(true);

    auto* playerObject = Engine::GameObject::Create("player");
    auto* impactable = playerObject->AddComponent<Core::Gameplay::Impact::Impactable>();
    impactable->SetPropertiesController(properties.get());
    std::vector<Engine::Collider*> colliders;
    for (const char* name : {"torso", "legs"}) {
        auto* part = Engine::GameObject::Create(name, playerObject->GetTransform());
        colliders.push_back(part->AddComponent<Engine::BoxCollider>());
        // Links the part to the one impactable on the parent, so that both colliders count as the
        // same body.
        part->AddComponent<Core::Gameplay::Impact::ImpactableCollider>()->impactable = impactable;
    }
    // Has no ImpactableCollider, so its entry must add no target.
    auto* stranger = Engine::GameObject::Create("crate")->AddComponent<Engine::BoxCollider>();

    // The callbacks are called by hand, which fixes their order without relying on physics.
    impactor->OnTriggerEnter(colliders[0]);
    impactor->OnTriggerEnter(colliders[1]);
    impactor->OnTriggerEnter(stranger);
    ASSERT_EQ(impactor->Targets().size(), 1u);
    // One target with a count of 2: the second collider raises the count instead of adding the
    // body again, so the body leaves only when the count is back to 0.
    EXPECT_EQ(impactor->Targets()[0]->EnterCount, 2);
    EXPECT_EQ(impactable->Impactors(), std::vector<IImpactor*>{impactor});
    EXPECT_EQ(propertyAdds, 1);

    impactor->OnTriggerExit(colliders[0]);
    EXPECT_EQ(impactor->Targets().size(), 1u);
    EXPECT_EQ(player->CurrentHealth(), 100u);
    impactor->OnTriggerExit(colliders[1]);
    EXPECT_TRUE(impactor->Targets().empty());
    EXPECT_TRUE(impactable->Impactors().empty());
    EXPECT_EQ(player->CurrentHealth(), 95u) << "the remove tense hits once the body is out";
    EXPECT_EQ(propertyRemoves, 2) << "out of sight, then removed";
}

TEST_F(ImpactorTest, ADisabledBodyIsLetGoByEveryHazardOnIt) {
    auto* sun = MakeImpactor(ImpactTense::Remove, Sun(0.0f, 1.0f));
    // Built by hand, since a second MakeImpactor would replace the manager that sun uses.
    auto* water = Engine::GameObject::Create("water")->AddComponent<Impactor>();
    water->_impactId = "sun";
    water->_tense = ImpactTense::Remove;
    water->Initialize(*manager, *properties);
    auto* impactable =
        Engine::GameObject::Create("player")->AddComponent<Core::Gameplay::Impact::Impactable>();
    impactable->SetPropertiesController(properties.get());
    sun->Add(impactable);
    water->Add(impactable);
    EXPECT_EQ(impactable->Impactors(), (std::vector<IImpactor*>{sun, water}));

    // Each hazard that lets go also leaves the Impactors list, so two of them are needed to show
    // that none is skipped while the list shrinks.
    impactable->SetEnabled(false);
    EXPECT_TRUE(impactable->Impactors().empty());
    EXPECT_TRUE(sun->Targets().empty());
    EXPECT_TRUE(water->Targets().empty());
    EXPECT_EQ(player->CurrentHealth(), 90u) << "each remove-tense hazard hit once on the way out";
}

TEST_F(ImpactorTest, AProtectedTypeNeverDamagesAndRaisesTheNoticeAtEntryAndEachTick) {
    environment->protectedTypes.insert(ImpactType::Sun);
    int notices = 0;
    auto notice = properties->OnImpactProtected.Subscribe([&](PropertyNames, ImpactType) { ++notices; });
    auto* impactor = MakeImpactor(ImpactTense::Update, Sun(0.5f, 1.0f));
    auto* impactable =
        Engine::GameObject::Create("player")->AddComponent<Core::Gameplay::Impact::Impactable>();
    impactable->SetPropertiesController(properties.get());
    // The entry probe has a value of 0 and could do no damage, yet it already raises the first
    // notice.
    impactor->Add(impactable);
    EXPECT_EQ(notices, 1);
    // 0.5 s is not past the delay, so the first tick comes at 0.75 s and leaves 0.25 s on the
    // timer. The next is due three frames later and the last four frames after that, which with
    // the probe makes four notices.
    for (int i = 0; i < 10; ++i) manager->Refresh(0.25f);  // ticks at 0.75, 1.5 and 2.5 s
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(player->CurrentHealth(), 100u);
}

TEST_F(ImpactorTest, TheEffectPlaysOnlyWhileTheImpactLandsAndGoesBackToThePool) {
    auto assets = std::make_shared<EffectsAssets>();
    // Assets and pool are set before the body is added, because the effect is fetched through them
    // during Add.
    Core::App::SetAssetsManager(assets);
    auto pool = std::make_shared<Core::Pools::ObjectsPool>();
    Core::App::SetObjectsPool(pool);

    BodyDouble& body = NewBody();
    auto* impactor = MakeImpactor(ImpactTense::Update, Sun(0.5f, 1.0f));
    impactor->Add(&body);
    auto* effect = impactor->Targets()[0]->Vfx.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform()->Parent(), body.object.Get()->GetTransform());
    auto* particles = effect->GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(particles->IsPlaying()) << "the probe stops it";
    Run(body, Repeat(0.25f, 3));
    EXPECT_TRUE(particles->IsPlaying()) << "the first tick landed";
    // The 0.25 s left by the first tick reaches the 1 s period on the third of the next four
    // frames. That tick is refused, and the refusal stops the particles.
    body.accept = false;
    Run(body, Repeat(0.25f, 4));
    EXPECT_FALSE(particles->IsPlaying()) << "a tick that changed nothing";

    impactor->Remove(&body);
    EXPECT_FALSE(particles->IsPlaying());
    // The effect pointer is still usable after Remove, because the object goes to the pool instead
    // of being destroyed.
    auto* pooled = effect->GetComponent<Core::Pools::PooledBehaviour>();
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->Id(), "VFX_AgravaSun");
    // 100 steps of 0.02 s make 2 s; the effect is counted as inactive in its pool once its
    // particles have had time to die out.
    for (int i = 0; i < 100; ++i) runtime->Step(0.02f);  // past the 1.5 s particle lifetime
    ASSERT_NE(pool->TryGetPool("VFX_AgravaSun"), nullptr);
    EXPECT_EQ(pool->TryGetPool("VFX_AgravaSun")->CountInactive(), 1u);

    // Takes effect without a new Initialize, as the id is read when a body is added. CreateObject
    // throws for this one, and the body must still become a target.
    impactor->_vfxId = "VFX_Missing";
    BodyDouble& other = NewBody();
    impactor->Add(&other);
    EXPECT_EQ(impactor->Targets()[0]->Vfx.Get(), nullptr) << "works without an effect";
    EXPECT_EQ(assets->made, 1);
}

TEST_F(ImpactorTest, TheManagerKeepsOneEntryPerImpactorAndDisposesThemAll) {
    auto* first = MakeImpactor(ImpactTense::Update, Sun(0.0f, 1.0f));
    auto* second = Engine::GameObject::Create("water")->AddComponent<Impactor>();
    second->_impactId = "unknown";
    second->Initialize(*manager, *properties);
    // first is already registered through Initialize, so this repeat must not give it a second
    // entry.
    manager->Register(first);
    EXPECT_EQ(manager->Impactors(), (std::vector<IImpactor*>{first, second}));
    EXPECT_EQ(second->DamageConfigValue().Value, 0) << "an unknown id is harmless";
    EXPECT_TRUE(log->Contains("DamageConfig by id unknown not found"));
    EXPECT_EQ(manager->GetDamageConfig("sun").Value, 5);
    BodyDouble& body = NewBody();
    // Sends the probe, the single impact that sent may hold at the end.
    first->Add(&body);

    manager->Dispose();
    EXPECT_TRUE(manager->Impactors().empty());
    second->Dispose();  // a second time: nothing
    EXPECT_TRUE(manager->Impactors().empty());
    // With no delay and a period of 1 s, 5 s would bring several ticks if first were still being
    // refreshed.
    manager->Refresh(5.0f);
    EXPECT_EQ(body.sent.size(), 1u) << "a disposed impactor is not refreshed";
    first->Remove(&body);
    EXPECT_EQ(propertyRemoves, 0) << "nor does it tell the properties, which may be gone";
}

TEST_F(ImpactorTest, AnImpactorLeavingDuringTheWalkIsNotCalledAgain) {
    BodyDouble& body = NewBody();
    auto* first = MakeImpactor(ImpactTense::Update, Sun(0.0f, 1.0f));
    auto* second = Engine::GameObject::Create("shade")->AddComponent<Impactor>();
    second->_impactId = "sun";
    second->Initialize(*manager, *properties);
    first->Add(&body);
    second->Add(&body);
    // Drops the impacts of the two entries, so that only those of the coming refresh are compared.
    body.sent.clear();
    // The first tick of the first impactor kills the second's registration.
    auto& killer = Keep(std::make_unique<Killer>());
    // second registered after first, so its turn in the manager's walk is still to come when the
    // killer disposes it.
    killer.victim = second;
    killer.body = &body;
    first->Add(&killer);
    // Called directly and not through Run, so body.frame stays 0. With no delay, 1.5 s gives the
    // first tick and one whole period, hence a single impact of 2 * 5 = 10.
    manager->Refresh(1.5f);
    EXPECT_EQ(body.sent, (std::vector<std::pair<int, std::int32_t>>{{0, 10}}))
        << "only the first impactor's tick";
    EXPECT_EQ(manager->Impactors(), std::vector<IImpactor*>{first});
}

}  // namespace
}  // namespace ImpactTests
