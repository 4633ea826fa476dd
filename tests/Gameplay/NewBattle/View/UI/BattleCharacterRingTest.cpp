// The ring under a fighter (its using-skill flash and its selecting-target look) and the modifier effects
// on a fighter's model: one effect and flag per kind, a sound when a kind first occurs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../BattleFixtures.h"
#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Tasks/Cancellation.h"

namespace {

using namespace Gameplay::NewBattle::Core;
using ::Core::Media::SoundId;
using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
using Gameplay::NewBattle::View::BattleCharacterModifiersView;
using Gameplay::NewBattle::View::BattleCharacterRing;
using Gameplay::NewBattle::View::BattleHudLayouts;

// Keeps each played sound's id in order of arrival. Tests compare the whole list, so a repeated
// sound or a swapped order fails as surely as a missing one.
class Sounds final : public ::Core::MessageSystem::IMessageListener<::Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const ::Core::Media::PlaySoundMessage& message) override {
        heard.push_back(message.SoundIdValue());
    }
    std::vector<SoundId> heard;
};

// Puts a recording listener on a fresh message bus for each test. The bus is handed to the app
// before a test builds a ring or a modifiers view, so sounds from the first draw are heard too.
class BattleCharacterRingTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bus = std::make_shared<::Core::MessageSystem::MessageBus>();
        bus->Subscribe(&sounds);
        ::Core::App::SetMessageBus(bus);
    }
    // The ring's fades are read from the alpha of a renderer's material colour: 0 is invisible, 1
    // fully lit.
    static float Alpha(const Engine::Ref<Engine::MeshRenderer>& renderer) {
        return renderer->GetMaterial().GetColor().a;
    }
    std::shared_ptr<::Core::MessageSystem::MessageBus> bus;
    Sounds sounds;
};

TEST_F(BattleCharacterRingTest, TheSelectingLookSwitchesOnlyOnAChangeAndSuppressesTheSkillFlash) {
    auto* ring = BattleHudLayouts::MakeRing(BattleCharacterRing::AssetId, nullptr)
                     ->GetComponent<BattleCharacterRing>();
    ring->Init(BattleActorVisualConfig{});
    EXPECT_EQ(Alpha(ring->usingSkillMeshRenderers.front()), 0.0f);
    auto& particles = *ring->selectingTargetParticleSystems.front();

    ring->SetSelectingTargetActive(true);
    EXPECT_TRUE(particles.IsPlaying());
    // Stopping the particles by hand makes a second start visible: had the repeated call below
    // played them again, IsPlaying would be true.
    particles.Stop();
    ring->SetSelectingTargetActive(true);
    EXPECT_FALSE(particles.IsPlaying()) << "asked twice, the particles start once";
    Frames(20);
    EXPECT_EQ(Alpha(ring->selectingTargetMeshRenderers.front()), 1.0f);
    EXPECT_EQ(ring->selectingTargetAlphaRenderers.front()->GetMaterial().GetFloat(
                  BattleCharacterRing::AlphaStrength),
              1.0f);

    // The flash is asked for while the selecting look is still on. The returned task is not
    // awaited; the frames that follow give it the time to show itself if it were going to.
    ring->ShowUsingSkill({}).Forget();
    Frames(20);
    EXPECT_FALSE(ring->usingSkillObjects.front()->ActiveSelf()) << "no flash while a target is chosen";
    EXPECT_EQ(Alpha(ring->usingSkillMeshRenderers.front()), 0.0f);

    ring->SetSelectingTargetActive(false);
    Frames(20);
    // Switching the look off fades it through alpha alone, so a maintainer cannot use the objects'
    // active state to tell whether the look is on.
    EXPECT_EQ(Alpha(ring->selectingTargetMeshRenderers.front()), 0.0f);
    EXPECT_TRUE(ring->selectingTargetObjects.front()->ActiveSelf()) << "the objects stay active";
}

TEST_F(BattleCharacterRingTest, TheSkillFlashFadesAfterItsTimeUnlessItsTokenIsCancelled) {
    // Each pass builds its own ring, so the alpha left lit by one case cannot leak into the other.
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "running");
        auto* ring = BattleHudLayouts::MakeRing(BattleCharacterRing::AssetId, nullptr)
                         ->GetComponent<BattleCharacterRing>();
        ring->Init(BattleActorVisualConfig{});
        Tasks::CancellationTokenSource source;
        ring->ShowUsingSkill(source.Token()).Forget();
        // The token is cancelled before a frame has run, yet the flash must still light up.
        // Cancelling only stops the later fade: after 100 frames, two seconds, the cancelled ring
        // is still at alpha 1 and the other at 0.
        if (cancelled) source.Cancel();
        Frames(50);  // one second: lit
        EXPECT_TRUE(ring->usingSkillObjects.front()->ActiveSelf());
        EXPECT_EQ(Alpha(ring->usingSkillMeshRenderers.front()), 1.0f);
        Frames(50);  // past 1.5 s and the fade
        EXPECT_EQ(Alpha(ring->usingSkillMeshRenderers.front()), cancelled ? 1.0f : 0.0f);
    }
}

TEST_F(BattleCharacterRingTest, AModifierKindGetsOneFlagAndOneSoundFromItsFirstDrawToTheFirstWithoutIt) {
    auto config = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
    Modifiers::BattleModifierVisual damage;
    damage.modifierType = BattleActorModifierType::Damage;
    damage.needAnimation = true;
    damage.SetAnimationParameter("isEnraged");
    damage.soundOnApply = SoundId::BattleWon;
    Modifiers::BattleModifierVisual stun;  // neither effect nor flag: only its sound
    stun.modifierType = BattleActorModifierType::Stun;
    stun.soundOnApply = SoundId::BattleLose;
    config->modifierVisuals = {damage, stun};

    auto actor = BattleFixtures::Actor("ghoul", 50, 0, 1);
    auto* model = Engine::GameObject::Create("Model");
    // The animator sits on a child of the model while the view is added to the model itself, so
    // the view has to reach the flag below its own object.
    auto* animator =
        Engine::GameObject::Create("Body", model->GetTransform())->AddComponent<Engine::Animator>();
    animator->AddParameter("isEnraged", Engine::AnimatorControllerParameterType::Bool);
    auto* view = model->AddComponent<BattleCharacterModifiersView>();
    view->Initialize(*actor, config);
    // A reference, not a copy: assigning to it replaces the list on the fighter that the view was
    // initialized with.
    auto& modifiers = actor->BattleCharacter().ViewModifiers;
    // One call stands for one redraw: the whole list is replaced first, then drawn, so the view
    // must work out from its earlier draw which kinds are new, kept or gone.
    const auto draw = [&](std::vector<Modifiers::ModifierPtr> now) {
        modifiers = std::move(now);
        view->DrawModifiers();
    };

    draw({std::make_shared<Modifiers::DamageModifier>(1, 2, 1, 3, false),
          std::make_shared<Modifiers::DamageModifier>(1, 2, 1, 2, false)});
    EXPECT_EQ(sounds.heard, std::vector<SoundId>{SoundId::BattleWon}) << "two of one kind: one sound";
    EXPECT_TRUE(animator->GetBool("isEnraged"));
    ASSERT_EQ(view->SpawnedVfxs().count(BattleActorModifierType::Damage), 1u);

    // The damage amount turns from 3 and 2 to -4, but the kind is the same, so its flag stays set
    // and its sound is not repeated. Only the stun is a new kind here.
    draw({std::make_shared<Modifiers::DamageModifier>(2, 2, 2, -4, false),
          std::make_shared<Modifiers::StunModifier>(2, 1, 2, false)});
    EXPECT_EQ(sounds.heard, (std::vector<SoundId>{SoundId::BattleWon, SoundId::BattleLose}))
        << "the kind that stays, though of the other sign, is not new; the stun sounds";
    EXPECT_EQ(view->SpawnedVfxs().count(BattleActorModifierType::Stun), 0u) << "nothing to keep for the stun";
    EXPECT_TRUE(animator->GetBool("isEnraged"));

    // With no damage modifier left in the list, the flag is cleared and the spawned effect dropped
    // in this same draw, without waiting for a frame.
    draw({std::make_shared<Modifiers::StunModifier>(3, 1, 3, false)});
    EXPECT_EQ(sounds.heard.size(), 2u) << "a stun that stays does not sound again";
    EXPECT_FALSE(animator->GetBool("isEnraged"));
    EXPECT_TRUE(view->SpawnedVfxs().empty());
}

}  // namespace
