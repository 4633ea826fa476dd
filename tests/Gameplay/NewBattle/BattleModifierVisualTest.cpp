/*
 * Checks that a modifier visual turns the name of its animation parameter into a hash the animator
 * accepts, and that the battle configuration looks visuals up by modifier type. One test registers
 * real parameters on an animator, writes through the hash and reads back by name. The other fills
 * a configuration by hand and compares returned addresses and the variants chosen by sign.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleModifierVisual.h"

namespace {

using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
using Gameplay::NewBattle::Core::Modifiers::BattleModifierVisual;

class BattleModifierVisualTest : public CoreTests::EngineFixture {};

TEST_F(BattleModifierVisualTest, TheAnimationHashAddressesTheNamedAnimatorParameterAfterEachChange) {
    auto* animator = Engine::GameObject::Create("Model")->AddComponent<Engine::Animator>();
    for (const char* name : {"Stunned", "Bleeding"})
        animator->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    BattleModifierVisual visual;
    for (const char* name : {"Stunned", "Bleeding"}) {
        SCOPED_TRACE(name);
        visual.SetAnimationParameter(name);
        EXPECT_EQ(visual.AnimationParameter(), name);
        // This alone would pass with a hash left over from the previous name, since both
        // parameters are registered. Reading the value back by name below is what ties the hash to
        // the current name.
        ASSERT_TRUE(animator->HasParameter(visual.AnimationParameterHash()));
        animator->SetBool(visual.AnimationParameterHash(), true);
        EXPECT_TRUE(animator->GetBool(name));
        animator->SetBool(name, false);
    }
    EXPECT_FALSE(animator->HasParameter(BattleModifierVisual().AnimationParameterHash()))
        << "no parameter named, none addressed";
}

TEST_F(BattleModifierVisualTest, TheConfigurationGivesTheFirstVisualOfAKindAndItsVariantBySign) {
    Gameplay::Battle::BattleModuleConfig config;
    auto make = [](BattleActorModifierType type, const char* positive, const char* negative) {
        BattleModifierVisual visual;
        visual.modifierType = type;
        visual.positiveModifierVfxId = positive;
        visual.negativeModifierVfxId = negative;
        // Two separate sprite objects per visual, so that mixing up the signs shows as a pointer
        // mismatch.
        visual.positiveModifierSprite = std::make_shared<Engine::Addressables::Sprite>();
        visual.negativeModifierSprite = std::make_shared<Engine::Addressables::Sprite>();
        return visual;
    };
    // Speed is configured at index 0 and again at index 2, so a lookup that kept the last match
    // would return "second".
    config.modifierVisuals = {make(BattleActorModifierType::Speed, "haste", "slow"),
                              make(BattleActorModifierType::Stun, "daze", "daze_dark"),
                              make(BattleActorModifierType::Speed, "second", "second")};
    const auto* speed = config.GetModifierVisualByType(BattleActorModifierType::Speed);
    // The lookup hands out the address of the element inside the configuration's own vector, so
    // the pointer holds only while that vector is neither resized nor replaced.
    ASSERT_EQ(speed, &config.modifierVisuals[0]);
    EXPECT_EQ(speed->VfxIdFor(true), "haste");
    EXPECT_EQ(speed->VfxIdFor(false), "slow");
    EXPECT_EQ(speed->SpriteFor(true), speed->PositiveModifierSprite());
    EXPECT_EQ(speed->SpriteFor(false), speed->NegativeModifierSprite());
    EXPECT_NE(speed->PositiveModifierSprite(), speed->NegativeModifierSprite());
    EXPECT_EQ(config.GetModifierVisualByType(BattleActorModifierType::Stun), &config.modifierVisuals[1]);
    EXPECT_EQ(config.GetModifierVisualByType(BattleActorModifierType::Defence), nullptr);
}

}  // namespace
