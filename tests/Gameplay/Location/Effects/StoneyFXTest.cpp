/*
 * Raises trigger and location events on a StoneyFX statue and checks what the effect does to its
 * animator, its particles and its material. The fixture wires one statue and keeps pointers to its
 * parts, and the tests invoke the trigger's events by hand, so no physics step is involved.
 * Animator state, particles and the followed actor are read right after an event, while the
 * followed direction is read only after a further frame has run. The last test ends the effect
 * through the location event and through disabling.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/Effects/StoneyFX.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace LocationTests {
namespace {

using Core::Gameplay::ActorSystem::Actor;
using Engine::Animator;
using Gameplay::Location::Effects::StoneyFX;

// A statue with its trigger, animator, particles and a material of its own, in a location whose events the
// test raises.
class StoneyFXTest : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto* statue = Engine::GameObject::Create("Statue");
        // The statue stays inactive while its components are added and the effect's fields are
        // assigned, and it is activated only when everything is in place.
        statue->SetActive(false);
        trigger = statue->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        animator = statue->AddComponent<Animator>();
        animator->AddState("Base Layer.Idle");
        animator->AddState("Base Layer.Stoney-FX_In");
        animator->AddState("Base Layer.Stoney-FX_Out");
        particles = statue->AddComponent<Engine::ParticleSystem>();
        // Stopped beforehand, so that particles seen playing later were started by the effect.
        particles->Stop();
        renderer = statue->AddComponent<Engine::MeshRenderer>();
        shared = std::make_shared<Engine::Material>("Stone");
        renderer->SetSharedMaterial(shared);
        stoney = statue->AddComponent<StoneyFX>();
        // These fields are filled by hand here, and they must be set before the statue is
        // activated below.
        stoney->_stoneyRenderer = renderer;
        stoney->_animator = animator;
        stoney->_particles = particles;
        stoney->_defaultDirection = {0.0f, 0.0f, 1.0f};
        stoney->locationEvents = events;
        statue->SetActive(true);
        // One frame passes before a test looks at the statue, so the starting checks see it after
        // its first update.
        Frames(1);
    }

    // A player: tagged "Player", an actor with eyes at the given height, and its body's collider.
    struct Player {
        Actor* actor;
        Engine::Collider* body;
    };
    Player MakePlayer(Engine::Vector3 at, bool withActor = true, const char* tag = "Player") {
        auto* object = Engine::GameObject::Create("PlayerCharacter");
        object->GetTransform()->SetPosition(at);
        Actor* actor = nullptr;
        if (withActor) {
            actor = object->AddComponent<Actor>();
            // The eyes sit 1.6 above the object's transform and move with it, so a player at (1,
            // 0, 2) looks from (1, 1.6, 2).
            actor->_viewPoint = std::make_shared<Core::Gameplay::ObservationSystem::TransformViewPoint>(
                object->GetTransform(), Engine::Vector3{0.0f, 1.6f, 0.0f});
        }
        // Tag and collider belong to a child, while the actor is on the parent, so the effect has
        // to find the actor from the collider that entered.
        auto* body = Engine::GameObject::Create("Body", object->GetTransform());
        body->SetTag(tag);
        return {actor, body->AddComponent<Engine::SphereCollider>()};
    }

    int State() const { return animator->CurrentStateHash(0); }
    Engine::Vector4 Direction() const { return stoney->Material()->GetVector(StoneyFX::DirProp().ID()); }

    std::shared_ptr<Gameplay::Location::LocationEvents> events =
        std::make_shared<Gameplay::Location::LocationEvents>();
    Engine::Collider* trigger = nullptr;
    Animator* animator = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<Engine::Material> shared;
    StoneyFX* stoney = nullptr;
};

TEST_F(StoneyFXTest, StartsOnItsOwnMaterialWithTheDefaultDirection) {
    ASSERT_NE(stoney->Material(), nullptr);
    EXPECT_NE(stoney->Material(), shared) << "the shared material is left alone";
    EXPECT_EQ(renderer->SharedMaterial(), stoney->Material());
    const Engine::Vector4 d = stoney->Material()->GetVector(StoneyFX::DefaultDirProp().ID());
    EXPECT_EQ(d, (Engine::Vector4{0.0f, 0.0f, 1.0f, 0.0f}));
    // The shared material still reads as a zero vector, so the default direction was written to
    // the statue's own material only.
    EXPECT_EQ(shared->GetVector(StoneyFX::DefaultDirProp().ID()), (Engine::Vector4{}));
}

TEST_F(StoneyFXTest, FollowsTheFirstPlayersEyesUntilThatPlayerLeaves) {
    auto first = MakePlayer({1.0f, 0.0f, 2.0f});
    auto second = MakePlayer({-3.0f, 0.0f, 0.0f});
    trigger->OnTriggerEnter.Invoke(first.body);
    // The states were added with their layer in front, but the current state's hash is compared
    // with that of the short name.
    EXPECT_EQ(State(), Animator::StringToHash("Stoney-FX_In"));
    EXPECT_TRUE(particles->IsPlaying());
    Frames(1);
    // The player's position (1, 0, 2) plus the eye offset (0, 1.6, 0), with 0 as the fourth
    // component.
    EXPECT_EQ(Direction(), (Engine::Vector4{1.0f, 1.6f, 2.0f, 0.0f}));

    // One actor at a time: the second is neither followed nor can it end the effect.
    trigger->OnTriggerEnter.Invoke(second.body);
    trigger->OnTriggerExit.Invoke(second.body);
    EXPECT_EQ(stoney->LookActor(), first.actor);
    // Moving only the first player shows that the effect still reads its eyes after the second one
    // came and went.
    first.actor->GetTransform()->SetPosition({2.0f, 0.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(Direction(), (Engine::Vector4{2.0f, 1.6f, 2.0f, 0.0f}));

    trigger->OnTriggerExit.Invoke(first.body);
    EXPECT_FALSE(stoney->HasLook());
    EXPECT_EQ(State(), Animator::StringToHash("Stoney-FX_Out"));
    EXPECT_FALSE(particles->IsPlaying());
    first.actor->GetTransform()->SetPosition({5.0f, 0.0f, 5.0f});
    Frames(1);
    // The material keeps the last followed value; leaving does not reset the direction.
    EXPECT_EQ(Direction(), (Engine::Vector4{2.0f, 1.6f, 2.0f, 0.0f})) << "no longer followed";

    // Now the other one may start it.
    trigger->OnTriggerEnter.Invoke(second.body);
    EXPECT_EQ(stoney->LookActor(), second.actor);
}

TEST_F(StoneyFXTest, IgnoresCollidersThatAreNotAPlayersActor) {
    // The first player has the right tag but no actor, the second an actor but the wrong tag, so
    // each fails on one condition alone.
    for (auto player : {MakePlayer({}, false), MakePlayer({}, true, "Untagged")}) {
        trigger->OnTriggerEnter.Invoke(player.body);
        EXPECT_FALSE(stoney->HasLook());
        EXPECT_EQ(State(), Animator::StringToHash("Idle"));
    }
}

TEST_F(StoneyFXTest, TheLocationsEndAndDisablingPlayTheExitAndDisablingUnsubscribes) {
    auto player = MakePlayer({});
    trigger->OnTriggerEnter.Invoke(player.body);
    events->BeforeLocationDestroyed();
    EXPECT_FALSE(stoney->HasLook());
    EXPECT_EQ(State(), Animator::StringToHash("Stoney-FX_Out"));
    EXPECT_FALSE(particles->IsPlaying());

    // The location event ended the look but left the component enabled, so a new enter starts it
    // again and gives the disabling below something to end.
    trigger->OnTriggerEnter.Invoke(player.body);
    ASSERT_TRUE(stoney->HasLook());
    stoney->SetEnabled(false);
    EXPECT_FALSE(stoney->HasLook());
    EXPECT_EQ(State(), Animator::StringToHash("Stoney-FX_Out"));
    // Back to Idle by hand, because a second exit animation could not be told from the one that
    // disabling has just played.
    animator->Play("Idle");
    trigger->OnTriggerEnter.Invoke(player.body);
    events->BeforeLocationDestroyed();
    EXPECT_FALSE(stoney->HasLook()) << "no trigger while disabled";
    EXPECT_EQ(State(), Animator::StringToHash("Idle")) << "no location event while disabled";

    stoney->SetEnabled(true);
    trigger->OnTriggerEnter.Invoke(player.body);
    EXPECT_TRUE(stoney->HasLook()) << "subscribed again";
}

}  // namespace
}  // namespace LocationTests
