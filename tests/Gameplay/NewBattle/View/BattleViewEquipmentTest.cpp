/*
 * Checks what a tap on an equipment piece does in a shown battle, using the real view, HUD and
 * target selector and reading the calls to the rules side back as text. Piece makes a piece and
 * registers its skill, ShowWith shows the battle with it, and the test then taps and looks at the
 * recorded calls, the cooldown and the view's selection. Pieces have to be made before ShowWith,
 * because the player's fighter receives them when the processor is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleViewFixture.h"
#include "Engine/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"

namespace BattleViewTests {

using Gameplay::NewBattle::View::UI::NewBattleUI;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::SkillTargetType;

// The shipped HUD, without damage layer or popups.
class HudUIProvider final : public Gameplay::Battle::UI::IBattleUIProvider {
public:
    explicit HudUIProvider(NewBattleUI* hud) : _hud(hud) {}
    void Initialize() override {}
    NewBattleUI* GetBattleUI() override { return _hud.Get(); }
    Gameplay::Battle::UI::DamageUI* GetDamageUI() override { return nullptr; }
    Tasks::Task<void> ShowPopupWin(std::vector<Gameplay::Items::InventoryItemPair>, std::int64_t) override {
        return {};
    }
    Tasks::Task<void> ShowPopupLose() override { return {}; }

private:
    Engine::Ref<NewBattleUI> _hud;
};

// Two fighters against bat, wolf and brute, with the shipped HUD (its equipment panel and tap target).
class BattleViewEquipmentTest : public BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        // The base SetUp has just put a one-on-one setup here, so this has to come after it;
        // processors built later read the replaced one.
        setup = TwoOnThree(skills);
        // This is static state of the class, so it would carry over into later tests if TearDown
        // did not clear it.
        NewBattleUI::SetGameplayServicesProbe([] { return true; });
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("NewBattleUI");
        hud = object->AddComponent<NewBattleUI>();
        Gameplay::NewBattle::View::BattleViewLayouts::NewBattleUI(*hud);
        battleUIProvider = std::make_shared<HudUIProvider>(hud);
        auto* eye = Engine::GameObject::Create("GameplayCamera");
        eye->GetTransform()->SetPosition({0, 1, -20});
        camera = eye->AddComponent<Engine::Camera>();
        // TapFirstEnemy projects with this same camera, so the tap and the selector agree on
        // screen coordinates.
        hud->EquipmentSelectorView()->SetCamera(camera);
    }
    void TearDown() override {
        NewBattleUI::SetGameplayServicesProbe(nullptr);
        if (auto* object = hud ? hud->GetGameObject() : nullptr) Engine::Object::Destroy(object);
        BattleViewFixture::TearDown();
    }

    BattleEquipmentPtr Piece(const std::string& id, std::uint32_t damage, SkillTargetType target,
                             std::uint32_t cooldown) {
        auto skill = MakeSkill(id, damage);
        skill->targetType = target;
        skill->cooldown = cooldown;
        AddRecordOf(skills, *skill);
        // Points at the same object the piece carries, so a test can still change the skill after
        // Piece returns, until the next Piece call replaces the pointer.
        lastSkill = skill;
        return std::make_shared<BattleEquipment>(std::make_shared<TestEquipment>(skill));
    }
    // The pieces start ready (a new piece cools down for its skill's cooldown).
    BattleView* ShowWith(std::vector<BattleEquipmentPtr> pieces) {
        // The list holds shared pointers, so this resets the very pieces the test keeps; a
        // cooldown the test wants has to be set after ShowWith.
        for (auto& piece : pieces) piece->CurrentCooldown = 0;
        return Show(std::make_shared<RecordingProcessor>(MakeProcessor(3, std::move(pieces)), calls),
                    NoServices());
    }
    static BattleViewServices NoServices() { return {}; }
    // A tap on the first enemy slot's body.
    void TapFirstEnemy(BattleView& view) {
        auto* model =
            view.BattleVisuals()->GetCharacterViewByActor(processor->EnemyTeamActors().front()).Model.Get();
        // One unit above the model's position, to land on the body rather than at its origin; the
        // selector takes screen coordinates, so the world point is projected first.
        const auto screen =
            camera->WorldToScreenPoint(model->GetTransform()->Position() + Engine::Vector3{0, 1, 0});
        hud->EquipmentSelectorView()->TrySelectTarget({screen.x, screen.y});
    }
    bool TapTargetShown() const {
        return hud->EquipmentSelectorView()->raycastTarget.Get()->GetGameObject()->ActiveSelf();
    }

    NewBattleUI* hud = nullptr;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<SkillData> lastSkill;
};

// Names puts a space before each actor and Count compares whole strings, so this matches a use on
// the full team in its order, and not one on bat alone.
const char* AllEnemies = "UseEquipment bat wolf brute";

TEST_F(BattleViewEquipmentTest, ACoolingPieceIsIgnoredAndAMultiplePieceHitsEveryEnemyAtOnce) {
    auto cooling = Piece("flare", 5, SkillTargetType::Multiple, 3);
    auto blast = Piece("blast", 5, SkillTargetType::Multiple, 3);
    auto* view = ShowWith({cooling, blast});
    cooling->CurrentCooldown = 2;
    view->OnEquipmentButtonClicked(cooling);
    EXPECT_EQ(Count(AllEnemies), 0);
    EXPECT_EQ(cooling->CurrentCooldown, 2u);

    view->OnEquipmentButtonClicked(blast);
    EXPECT_EQ(Count(AllEnemies), 1) << "used at once, without a target choice";
    EXPECT_EQ(blast->CurrentCooldown, 3u);
    EXPECT_EQ(blast->CurrentCooldownObservable.Value(), 3u);
    EXPECT_EQ(view->CurrentSelectedEquipment(), nullptr);
    EXPECT_FALSE(TapTargetShown());
    // The first use took the cooldown from 0 to 3, so this click finds the same piece not ready
    // and the count stays at 1.
    view->OnEquipmentButtonClicked(blast);
    EXPECT_EQ(Count(AllEnemies), 1) << "now cooling down";
}

TEST_F(BattleViewEquipmentTest, ASingleTargetPieceWaitsForATapAndASecondTapCancelsTheChoice) {
    auto dagger = Piece("dagger", 4, SkillTargetType::Single, 2);
    auto poison = Piece("poison", 0, SkillTargetType::Single, 2);
    // lastSkill is poison's skill here, because poison was the last piece made.
    lastSkill->tickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 1}};
    auto* view = ShowWith({dagger, poison});

    view->OnEquipmentButtonClicked(dagger);
    EXPECT_EQ(view->CurrentSelectedEquipment(), dagger.get());
    EXPECT_TRUE(view->EquipmentTargetSelector()->IsSelectingTarget());
    EXPECT_TRUE(TapTargetShown());
    StepFrames(5);
    EXPECT_EQ(Count("UseEquipment bat"), 0) << "waiting for the tap";

    // The same piece again while it is selected drops the choice at once; the frames stepped below
    // let the selector end its own waiting.
    view->OnEquipmentButtonClicked(dagger);
    EXPECT_EQ(view->CurrentSelectedEquipment(), nullptr);
    EXPECT_FALSE(TapTargetShown());
    StepFrames(3);
    EXPECT_FALSE(view->EquipmentTargetSelector()->IsSelectingTarget());
    EXPECT_EQ(Count("UseEquipment bat"), 0);
    EXPECT_EQ(dagger->CurrentCooldown, 0u) << "a cancelled choice spends nothing";

    // Another piece takes the selection over.
    view->OnEquipmentButtonClicked(dagger);
    view->OnEquipmentButtonClicked(poison);
    EXPECT_EQ(view->CurrentSelectedEquipment(), poison.get());
    StepFrames(2);
    EXPECT_TRUE(view->EquipmentTargetSelector()->IsSelectingTarget());
    // The tap goes to the piece selected last, so poison takes its cooldown of 2 while dagger
    // stays at 0.
    TapFirstEnemy(*view);
    StepFrames(2);
    EXPECT_EQ(Count("UseEquipment bat"), 1);
    EXPECT_EQ(Count(AllEnemies), 0);
    EXPECT_EQ(poison->CurrentCooldown, 2u);
    EXPECT_EQ(dagger->CurrentCooldown, 0u);
    EXPECT_EQ(view->CurrentSelectedEquipment(), nullptr);
    EXPECT_FALSE(TapTargetShown());
}

TEST_F(BattleViewEquipmentTest, AUseThatEndsTheBattleForgetsTheSelectionAndRebuildsNothing) {
    auto bomb = Piece("bomb", 500, SkillTargetType::Multiple, 2);
    auto* view = ShowWith({bomb});
    // 500 damage to each enemy ends the battle inside the click, so the checks below need no frame
    // to pass.
    view->OnEquipmentButtonClicked(bomb);
    EXPECT_EQ(Count(AllEnemies), 1);
    EXPECT_TRUE(processor->BattleFinished());
    EXPECT_EQ(view->CurrentSelectedEquipment(), nullptr);
    EXPECT_FALSE(view->IsRecalculatingQueue());
    view->OnEquipmentButtonClicked(bomb);
    // Without this, the cooldown of 2 from the use could be what stops the next click; at 0 it has
    // to be the finished battle.
    bomb->CurrentCooldown = 0;
    view->OnEquipmentButtonClicked(bomb);
    EXPECT_EQ(Count(AllEnemies), 1) << "taps after the end do nothing";
    PlayUntilFinished();
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->ResultType, Gameplay::NewBattle::Core::BattleResultType::Win);
}

TEST_F(BattleViewEquipmentTest, AChangedTurnOrderHoldsTheNextTurnUntilTheQueueIsRebuilt) {
    auto frost = Piece("frost", 0, SkillTargetType::Multiple, 2);
    // The speed change is what alters the turn order; the skill's direct damage is 0, so the
    // rebuild does not come from a fallen fighter.
    lastSkill->speedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{2, -3}};
    auto* view = ShowWith({frost});
    view->OnEquipmentButtonClicked(frost);
    ASSERT_EQ(Count(AllEnemies), 1);
    EXPECT_TRUE(view->IsRecalculatingQueue());
    const std::string waited = "[BATTLE] Showing turn Step 1.3. Wait for queue recalculate started";
    const std::string released = "[BATTLE] Showing turn Step 1.4. Wait for queue recalculate finished";
    // 45 frames of 0.02 seconds make 0.9 seconds, and the 10 further down bring it to 1.1, so the
    // rebuild has to end between those two times.
    StepFrames(45);  // the fade out, its wait, and part of the fade in
    EXPECT_TRUE(view->IsRecalculatingQueue());
    EXPECT_EQ(LogCount(waited), 1);
    EXPECT_EQ(LogCount(released), 0) << "the first turn waits for the rebuild";
    StepFrames(10);
    EXPECT_FALSE(view->IsRecalculatingQueue());
    EXPECT_EQ(LogCount(released), 1);
    EXPECT_EQ(view->CurrentSelectedEquipment(), nullptr);
}

TEST_F(BattleViewEquipmentTest, InPvpEquipmentTapsDoNothingWhilePhrasesReachTheRules) {
    // Show passes this to the view, so it must be set first. The processor is still the PvE one
    // built from setup, so the tap has to be stopped in the view, before a rules call.
    battleType = BattleType::PvP;
    auto blast = Piece("blast", 5, SkillTargetType::Multiple, 3);
    auto* view = ShowWith({blast});
    view->OnEquipmentButtonClicked(blast);
    EXPECT_EQ(Count(AllEnemies), 0);
    EXPECT_EQ(blast->CurrentCooldown, 0u);

    auto phraseSkill = MakeSkill("taunt", 2);
    // The processor already exists, but its rules hold a pointer to skills, so the new record is
    // in the table they were given.
    AddRecordOf(skills, *phraseSkill);
    GameShared::Config::PhraseConfig phrase;
    phrase.StaticId = "phrase_taunt";
    auto record = std::make_shared<GameShared::Static::Core::PhraseStatic>(phrase);
    view->OnActionPhraseClicked(Gameplay::Battle::Chat::ActionPhraseData(record, phraseSkill));
    EXPECT_EQ(Count("UseActionPhrase bat wolf brute"), 1);
}

}  // namespace BattleViewTests
