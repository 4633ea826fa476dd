/*
 * Drives BattleCharacterAnimationsView and checks the animator parameters it sets, when its tasks
 * complete and how it scales the weapon. An attack sets "Action", waits for its animation state to
 * be entered and left, and also needs the hit signal from TakeDamageFired. Most tests use a
 * controller without transitions and report states themselves through OnAnimationStateEnter, so
 * each wait can be held or released at will. One test runs the complete shipped model instead.
 * Time passes only through Frames, in steps of 0.1 seconds, so limits in seconds turn into frame
 * counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/BattleCharacterModel.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"
#include "Rendering/NearCamFadeObject.h"
#include "Tasks/Cancellation.h"
#include "Utils/AnimatorHashes.h"

namespace {

using Gameplay::Customization::CustomizableEquipmentView;
using Gameplay::Customization::EquipmentView;
using Gameplay::NewBattle::CharacterAnimationType;
using Gameplay::NewBattle::View::BattleCharacterAnimationsView;
using K = CharacterAnimationType;
using ::Utils::AnimatorHashes;

// A model with the shipped battle controller but without its transitions: the test enters the states itself.
class BattleCharacterAnimationsTest : public CoreTests::EngineFixture {
protected:
    // A tenth of a second per frame: a limit of 1 second is about ten frames and one of 5 seconds
    // about fifty.
    static constexpr float Dt = 0.1f;

    void SetUp() override {
        EngineFixture::SetUp();
        model = Engine::GameObject::Create("Model");
        animator = model->AddComponent<Engine::Animator>();
        Gameplay::NewBattle::View::ScriptedBattleAnimator::BuildController(*animator);
        view = model->AddComponent<BattleCharacterAnimationsView>();
        view->animator = animator;
    }

    // A "weapon" slot holding one sword of scale 1.
    void GiveWeapon() {
        // Without this call the view has no equipment and its animations skip all weapon scaling.
        // The view is given the holder last, once the slot has its id and its asset.
        auto* holder = model->AddComponent<CustomizableEquipmentView>();
        auto* slot =
            Engine::GameObject::Create("WeaponSlot", model->GetTransform())->AddComponent<EquipmentView>();
        slot->_id = "weapon";
        sword = Engine::GameObject::Create("Sword", slot->GetTransform());
        // Being a child of the slot is not enough: the view scales the assets registered here. A
        // later test clears this list and leaves the sword object in place.
        slot->AddCreatedAsset(sword);
        holder->equipmentViews.emplace_back(slot);
        view->customizableEquipmentView = holder;
    }
    // Needs GiveWeapon first, as sword is null until then.
    float SwordScale() const { return sword->GetTransform()->LocalScale().x; }
    void Frames(int count) { EngineFixture::Frames(count, Dt); }

    Engine::GameObject* model = nullptr;
    Engine::Animator* animator = nullptr;
    BattleCharacterAnimationsView* view = nullptr;
    Engine::GameObject* sword = nullptr;
};

TEST_F(BattleCharacterAnimationsTest, EachKindDrivesItsParameter) {
    struct Case {
        K kind;
        const char* parameter;
        bool isBool;  // a bool parameter, else a trigger
    };
    const std::vector<Case> cases = {
        {K::TakeDamage, "damage", false},
        {K::Win, "win", false},
        {K::Death, "death", true},
        {K::Blocking, "Block-loop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        // Clears the parameter first, so the check below can only pass through the call under
        // test.
        animator->ResetTrigger(c.parameter);
        auto task = view->TriggerAnimation(c.kind, {});
        EXPECT_TRUE(task.IsCompleted());
        // GetBool reads triggers as well as bools here, and a trigger stays set because no
        // transition exists to use it up.
        EXPECT_TRUE(animator->GetBool(c.parameter));
    }
    // None changes nothing.
    animator->ResetTrigger("damage");
    EXPECT_TRUE(view->TriggerAnimation(K::None, {}).IsCompleted());
    EXPECT_FALSE(animator->GetBool("damage"));
    EXPECT_EQ(animator->GetInteger("Action"), 0);
}

// The battle model as shipped: every parameter the view sets is in its controller with the type the view
// sets it as (a missing or mistyped one would log a warning and leave the model standing), and each attack
// runs through its clip and reaches its hit moment well before the attack's time limit.
TEST_F(BattleCharacterAnimationsTest, TheShippedModelPlaysEveryKindTheViewAsksWithoutReachingATimeLimit) {
    // A separate model with its transitions, not the one from SetUp, so here the animator enters
    // and leaves the states by itself.
    auto* fighter = Gameplay::NewBattle::View::MakeBattleCharacterModel("Fighter", nullptr);
    auto* animations = fighter->GetComponent<BattleCharacterAnimationsView>();
    ASSERT_NE(animations, nullptr);
    constexpr float Limit = 5.0f;
    animations->Initialize(Limit, {});
    // As the battle's scene does: the clip's hit moment is the view's.
    auto* handler = fighter->GetComponent<::Core::Gameplay::EventActionSystem::EventActionsHandler>();
    // This link delivers the hit moment of the clip to the view, and an attack does not complete
    // normally without it. Other events of the clip are filtered out by their hash.
    auto heard = handler->OnFireEvent.Subscribe(
        [animations](::Core::Gameplay::EventActionSystem::EventActionsHandler::EventCategory, int hash) {
            if (hash == ::Core::Gameplay::EventActionSystem::EventNames::TakeDamageHash)
                animations->TakeDamageFired();
        });
    Frames(1);
    // The order matters for blocks: each exit, successful or failed, needs a Blocking before it,
    // so that kind appears twice.
    for (const K kind : {K::Action_1_Attack_Direct, K::Action_2_Attack_Boost, K::Action_3_Health_Steal,
                         K::Action_4_Protect, K::Action_5_Spell_Attack, K::Action_6_Spell_Debuff,
                         K::Action_7_Spell_Buff_Self, K::Action_8_Spell_Buff_Party, K::TakeDamage,
                         K::Blocking, K::BlockSuccess, K::Blocking, K::BlockFailed, K::Win}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto task = animations->TriggerAnimation(kind, {});
        int frames = 0;
        // The cap of 100 frames is 10 seconds, twice the limit of the view. A task that never ends
        // then fails the check below instead of hanging the run.
        while (!task.IsCompleted() && frames < 100) {
            Frames(1);
            ++frames;
        }
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        // Fewer than 15 frames are allowed, far from the 50 that a wait ending at the limit would
        // take.
        EXPECT_LT(frames * Dt, 1.5f) << "the attack waited for its time limit";
        Frames(10);  // back in the ready stance
    }
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0u)
        << testing::PrintToString(log->Lines(Engine::LogType::Warning));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
}

TEST_F(BattleCharacterAnimationsTest, UnsupportedKindsFailNamingTheKind) {
    // The last kind has no enumerator, so the message has to fall back to its number, 150.
    for (const auto& [kind, name] : std::vector<std::pair<K, std::string>>{
             {K::Emotion_1, "Emotion_1"}, {K::Emotion_12, "Emotion_12"}, {static_cast<K>(150), "150"}}) {
        SCOPED_TRACE(name);
        auto task = view->TriggerAnimation(kind, {});
        // The failure travels in the task: TriggerAnimation itself returns normally and Result()
        // throws the stored exception.
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.Result();
            FAIL();
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "AnimationTrigger '" + name + "' not exist!");
        }
    }
}

TEST_F(BattleCharacterAnimationsTest, ACancelledTokenOrAMissingAnimatorPlaysNothing) {
    Tasks::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(view->TriggerAnimation(K::Action_1_Attack_Direct, source.Token()).IsCompleted());
    EXPECT_TRUE(view->TriggerAnimation(K::Emotion_3, source.Token()).IsCompleted());
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    // A missing animator is reported in the log with the name of the kind, and the task still
    // completes, so a caller that waits for it is not held up.
    view->animator = nullptr;
    EXPECT_TRUE(view->TriggerAnimation(K::Win, {}).IsCompleted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Animator is null, on TriggerAnimation Win"));
}

TEST_F(BattleCharacterAnimationsTest, AnAttackSetsItsActionAndEndsOnceLeftAndHit) {
    view->Initialize(5.0f, {});
    auto attack = view->TriggerAnimation(K::Action_3_Health_Steal, {});
    EXPECT_EQ(animator->GetInteger("Action"), 3);
    Frames(2);
    // The attack states are stored from index 0 while the actions count from 1, so Action_3
    // belongs to entry 2.
    view->OnAnimationStateEnter(BattleCharacterAnimationsView::AttackAnimations[2]);
    Frames(1);
    // Once the attack state is seen, "Action" goes back to 0, so the parameter does not ask for
    // the same attack again.
    EXPECT_EQ(animator->GetInteger("Action"), 0);  // the attack has begun
    // Entering any other state counts as leaving the attack. That meets one of two conditions, and
    // the hit signal is the other.
    view->OnAnimationStateEnter(BattleCharacterAnimationsView::ReadyToTakeDamageAnimations[0]);
    Frames(3);
    EXPECT_FALSE(attack.IsCompleted()) << "the hit moment is still due";
    view->TakeDamageFired();
    Frames(1);
    EXPECT_TRUE(attack.IsCompleted());
}

TEST_F(BattleCharacterAnimationsTest, AnAttackWhoseStatesNeverComeGoesOnAtTheTimeLimit) {
    // One second is ten frames. After 8 frames "Action" must still be 1, and after 12 the wait has
    // given up and reset it to 0. The attack then goes on to its end without a fault.
    view->Initialize(1.0f, {});
    auto attack = view->TriggerAnimation(K::Action_1_Attack_Direct, {});
    Frames(8);
    EXPECT_EQ(animator->GetInteger("Action"), 1) << "still waiting for the attack state";
    Frames(4);  // past 1 second
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    view->TakeDamageFired();
    Frames(1);
    EXPECT_TRUE(attack.IsCompleted());
    EXPECT_FALSE(attack.IsFaulted());
}

TEST_F(BattleCharacterAnimationsTest, TheWeaponShrinksOnlyForTheListedAttacks) {
    GiveWeapon();
    // The list names the attacks during which the weapon is shrunk away.
    view->Initialize(5.0f, {K::Action_5_Spell_Attack});
    // Not listed: the weapon stays.
    auto direct = view->TriggerAnimation(K::Action_1_Attack_Direct, {});
    EXPECT_EQ(animator->GetInteger("Action"), 1);
    view->OnAnimationStateEnter(BattleCharacterAnimationsView::AttackAnimations[0]);
    Frames(2);
    // State 0 is not one of the attack states, so it ends the attack state just entered.
    view->OnAnimationStateEnter(0);
    view->TakeDamageFired();
    Frames(2);
    EXPECT_TRUE(direct.IsCompleted());
    EXPECT_FLOAT_EQ(SwordScale(), 1.0f);

    // Listed: shrunk before "Action" is set, grown back only after the states were left and the hit came.
    auto spell = view->TriggerAnimation(K::Action_5_Spell_Attack, {});
    EXPECT_EQ(animator->GetInteger("Action"), 0) << "the weapon shrinks first";
    // Time for the shrinking to finish, after which the view sets "Action".
    Frames(3);
    EXPECT_FLOAT_EQ(SwordScale(), 0.0f);
    EXPECT_EQ(animator->GetInteger("Action"), 5);
    view->OnAnimationStateEnter(BattleCharacterAnimationsView::AttackAnimations[4]);
    Frames(2);
    view->OnAnimationStateEnter(0);
    // Enough frames for the weapon to have grown back if leaving the state were the only
    // condition.
    Frames(3);
    EXPECT_FLOAT_EQ(SwordScale(), 0.0f) << "no hit moment yet";
    view->TakeDamageFired();
    // The hit signal starts the growth, and the task completes only after the weapon is back at
    // full scale.
    Frames(4);
    EXPECT_TRUE(spell.IsCompleted());
    EXPECT_FLOAT_EQ(SwordScale(), 1.0f);
}

TEST_F(BattleCharacterAnimationsTest, AListedAttackOfAModelWithoutWeaponAssetsScalesNothing) {
    GiveWeapon();
    auto* slot = view->customizableEquipmentView.Get()->GetEquipmentView("weapon");
    // The slot is still found but holds no registered asset. The sword object lives on, so its
    // scale can show that nothing touched it.
    slot->ClearCreatedAssets();
    view->Initialize(5.0f, {K::Action_5_Spell_Attack});
    // No state is entered and no hit comes, so this attack does not finish within the test. The
    // checks concern only what happens at the moment of the call.
    view->TriggerAnimation(K::Action_5_Spell_Attack, {}).Forget();
    EXPECT_EQ(animator->GetInteger("Action"), 5) << "set at once: nothing to shrink";
    EXPECT_FLOAT_EQ(SwordScale(), 1.0f);
}

TEST_F(BattleCharacterAnimationsTest, ABlockHidesTheWeaponUntilItsExitHasPlayed) {
    GiveWeapon();
    view->Initialize(5.0f, {});
    auto block = view->TriggerAnimation(K::Blocking, {});
    // This flag links the two halves of a block: Blocking sets it, and the exit uses it to decide
    // whether a weapon has to grow back.
    EXPECT_TRUE(view->IsWeaponHiddenForBlock());
    EXPECT_FALSE(animator->GetBool("Block-loop")) << "the trigger waits for the weapon";
    Frames(3);
    EXPECT_TRUE(block.IsCompleted());
    EXPECT_TRUE(animator->GetBool("Block-loop"));
    EXPECT_FLOAT_EQ(SwordScale(), 0.0f);

    auto exit = view->TriggerAnimation(K::BlockSuccess, {});
    // The exit trigger is set at once, without waiting for the weapon. The weapon stays at scale 0
    // until the exit state has been entered and left again.
    EXPECT_TRUE(animator->GetBool("Block-exit-Success"));
    view->OnAnimationStateEnter(AnimatorHashes::BlockSuccess);
    Frames(2);
    EXPECT_FLOAT_EQ(SwordScale(), 0.0f) << "still in the exit state";
    view->OnAnimationStateEnter(0);
    Frames(4);
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_FLOAT_EQ(SwordScale(), 1.0f);
    EXPECT_FALSE(view->IsWeaponHiddenForBlock());
}

TEST_F(BattleCharacterAnimationsTest, ABlockExitWithoutAHiddenWeaponScalesNothing) {
    GiveWeapon();
    // Half a second is five frames, so the eight frames below reach past the limit although no
    // state is ever reported.
    view->Initialize(0.5f, {});
    // A block started before the weapon existed: nothing was hidden.
    auto exit = view->TriggerAnimation(K::BlockFailed, {});
    EXPECT_TRUE(animator->GetBool("Block-exit-Fail"));
    Frames(8);  // the exit state never comes: both waits end at the limit
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_FLOAT_EQ(SwordScale(), 1.0f);
    EXPECT_FALSE(view->IsWeaponHiddenForBlock());
}

// The limit of 0.45 seconds is passed on the fifth frame, at 0.5, so both endless waits take 5
// frames. A state entered after two frames is noticed on the third, and a condition that holds at
// the start needs none.
TEST_F(BattleCharacterAnimationsTest, WaitForStateEndsWhenTheStateHoldsOrAtItsLimit) {
    const int attack[] = {BattleCharacterAnimationsView::AttackAnimations[0]};
    struct Case {
        const char* name;
        int current;
        bool inState;
        int enterAfterFrames;  // -1: never
        int framesToEnd;
    };
    const std::vector<Case> cases = {
        {"already in the state", attack[0], true, -1, 0},   {"already out of the state", 0, false, -1, 0},
        {"entered after two frames", 0, true, 2, 3},        {"never entered: the limit", 0, true, -1, 5},
        {"never left: the limit", attack[0], false, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view keeps its state from the previous case, so the starting state has to be set
        // before the wait begins.
        view->OnAnimationStateEnter(c.current);
        auto wait = view->WaitForState(attack, c.inState, 0.45f);
        int frames = 0;
        while (!wait.IsCompleted() && frames < 20) {
            // Reported before the frame runs, so the wait can end in that same frame: two frames
            // pass, then the third completes it.
            if (frames == c.enterAfterFrames) view->OnAnimationStateEnter(attack[0]);
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd);
        EXPECT_FALSE(wait.IsFaulted());
    }
}

TEST_F(BattleCharacterAnimationsTest, WakingGivesTheModelItsLayerAndDropsTheDistancePauserAndTheFader) {
    auto* battleModel = Engine::GameObject::Create("BattleModel");
    // The view does its setup when the model wakes, so the object stays inactive until its
    // children, the components to be removed and the layer number are all in place.
    battleModel->SetActive(false);
    auto* body = Engine::GameObject::Create("Body", battleModel->GetTransform());
    body->AddComponent<Engine::Animator>();
    auto* hand = Engine::GameObject::Create("Hand", body->GetTransform());
    auto* hidden = Engine::GameObject::Create("Hidden", body->GetTransform());
    // An inactive child checks that the search does not stop at active objects: it must receive
    // the layer and lose its pauser as well.
    hidden->SetActive(false);
    hidden->AddComponent<::Core::Effects::PauseAnimatorOnLOD>();
    hand->AddComponent<::Rendering::NearCamFadeObject>();
    auto* animations = battleModel->AddComponent<BattleCharacterAnimationsView>();
    animations->layer = 9;
    battleModel->SetActive(true);
    Frames(1);
    EXPECT_NE(animations->animator.Get(), nullptr) << "found among the children";
    EXPECT_EQ(body->Layer(), 9);
    EXPECT_EQ(hand->Layer(), 9);
    EXPECT_EQ(hidden->Layer(), 9);
    EXPECT_EQ(battleModel->GetComponentInChildren<::Core::Effects::PauseAnimatorOnLOD>(true), nullptr);
    EXPECT_EQ(battleModel->GetComponentInChildren<::Rendering::NearCamFadeObject>(true), nullptr);
}

TEST_F(BattleCharacterAnimationsTest, WaitForTakeDamageCompletesAtTheNextSignalOnly) {
    // A signal without a waiter is not kept for later. A wait therefore has to be started before
    // the hit moment it is meant to catch, or it stays open until the next one.
    view->TakeDamageFired();
    auto wait = view->WaitForTakeDamage();
    Frames(2);
    EXPECT_FALSE(wait.IsCompleted());
    view->TakeDamageFired();
    Frames(1);
    EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace
