/*
 * Checks how a target is chosen for an equipment item: the selector either answers by itself with
 * an index into the enemy team, or lights rings on the living enemies and waits for a tap. SetUp
 * makes the camera and the tap-catching view once per test; Build then places the enemies and
 * creates the visuals, the processor double and the selector, which is null until then. Tests
 * start a choice, act on it by tap, kill or cancellation, and read back the returned task, the
 * rings and the tap target. The enemy actors are shared by the visuals, the processor and the
 * tests, so a health change made here reaches the selector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleSceneDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Tasks/Cancellation.h"

namespace BattleSceneTests {

using Gameplay::NewBattle::View::BattleVisuals;
using Gameplay::NewBattle::View::EquipmentTargetSelector;
using Gameplay::NewBattle::View::UI::EquipmentTargetSelectorView;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;

// The enemy team only: the selector asks nothing else of the rules.
class TeamsOnlyProcessor final : public IBattleProcessor {
public:
    // Holds plain pointers only; the actors belong to the fixture's `enemies`, which has to
    // outlive this object.
    explicit TeamsOnlyProcessor(std::vector<IBattleActor*> enemies) : _enemies(std::move(enemies)) {}
    TeamView PlayerTeamActors() const override { return {}; }
    TeamView EnemyTeamActors() const override { return _enemies; }
    std::uint32_t CurrentRound() const override { return 1; }
    std::uint32_t SkillIndex() const override { return 0; }
    const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const override {
        return _rounds;
    }
    bool BattleFinished() const override { return false; }
    const std::optional<Gameplay::NewBattle::Core::BattleResult>& BattleResult() const override {
        return _result;
    }
    Tasks::Task<void> WaitForBattleStart() override { return {}; }
    // The battle calls throw instead of returning an invented result, so a selector that began to
    // drive the battle would show up as an exception and not as a plausible answer.
    TurnResult PlayNextTurn() override { throw std::logic_error("not a battle"); }
    BattleCharactersStatesSnapshot TickModifiers(TeamView, TeamView,
                                                 const BattleCharactersStatesSnapshot&) override {
        throw std::logic_error("not a battle");
    }
    Skill::SkillUseResult UseEquipment(const Gameplay::Equipment::EquipmentData&, TeamView) override {
        throw std::logic_error("not a battle");
    }
    Skill::SkillUseResult UseActionPhrase(const Gameplay::Battle::Chat::ActionPhraseData&,
                                          TeamView) override {
        throw std::logic_error("not a battle");
    }
    Skill::SkillUseResult UseSkill(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>,
                                   TeamView) override {
        throw std::logic_error("not a battle");
    }
    const TurnData& GetNextTurnData() override { throw std::logic_error("not a battle"); }
    bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot&,
                                  const BattleCharactersStatesSnapshot&) const override {
        return false;
    }

private:
    std::vector<IBattleActor*> _enemies;
    std::vector<Strategies::BattleStrategyRoundTurnsData> _rounds;
    std::optional<Gameplay::NewBattle::Core::BattleResult> _result;
};

// Carries just the skill the selector reads. The skill may be null, which is how an item without
// one is tested; the config stays at its defaults.
class SkillOnlyEquipment final : public Gameplay::Equipment::EquipmentData {
public:
    explicit SkillOnlyEquipment(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> skill)
        : _skill(std::move(skill)) {}
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return _skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }

private:
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> _skill;
    Gameplay::Equipment::EquipmentConfig _config;
};

// Enemies standing side by side three units apart in front of a camera ten units back: a tap at an
// enemy's screen point meets only that enemy's body.
class EquipmentTargetingTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Build gives this same visual name to each enemy, so the two have to change together.
        environment->AddVisual("visual", 0);
        auto* eye = Engine::GameObject::Create("GameplayCamera");
        // The eye is at height 1, the height TapEnemy aims at, so enemy 0 stands straight ahead
        // and the others only further to the side.
        eye->GetTransform()->SetPosition({0, 1, -10});
        camera = eye->AddComponent<Engine::Camera>();
        auto* hud = Engine::GameObject::Create("Hud");
        selectorView = hud->AddComponent<EquipmentTargetSelectorView>();
        auto* catcher =
            Engine::GameObject::Create<Engine::RectTransform>("RaycastTarget", hud->GetTransform());
        selectorView->raycastTarget = catcher->GetComponent<Engine::RectTransform>();
        // Starts inactive, so TapTargetShown is true only after a choice has switched it on.
        catcher->SetActive(false);
        selectorView->SetCamera(camera);
    }

    // health 0: the enemy is dead from the start.
    void Build(const std::vector<std::uint32_t>& healths) {
        auto* root = Engine::GameObject::Create("BattleView");
        visuals = root->AddComponent<BattleVisuals>();
        BattleVisuals::PointsByTeamCount points;
        // The single layout is made for exactly this team size, with point i for enemy i. Three
        // healths give points at x = 0, 3 and 6.
        points.TeamCount = static_cast<std::int32_t>(healths.size());
        for (std::size_t i = 0; i < healths.size(); ++i) {
            auto* point = Engine::GameObject::Create("Enemy" + std::to_string(i), root->GetTransform());
            point->GetTransform()->SetLocalPosition({3.0f * static_cast<float>(i), 0, 0});
            points.Points.emplace_back(point->GetTransform());
            // Appends without clearing, so a test that builds more than once must empty `enemies`
            // first, or the indices no longer match the points.
            enemies.push_back(Enemy("enemy" + std::to_string(i), "visual", healths[i]));
        }
        visuals->enemyPointsByTeamCount = {points};
        visuals->SetEnvironment(environment);
        visuals->Initialize(nullptr, {}, Raw(enemies), false, nullptr);
        processor = std::make_unique<TeamsOnlyProcessor>(Raw(enemies));
        // Visuals, processor and selector are new with each Build, while the selector view from
        // SetUp is reused. A choice still open on that view would therefore carry over into the
        // next team.
        selector = std::make_unique<EquipmentTargetSelector>(*processor, visuals, selectorView);
    }

    // One flag per enemy in team order, the dead included, so a whole pattern such as {true,
    // false, true} can be compared at once.
    std::vector<bool> Rings() const {
        std::vector<bool> lit;
        for (const auto& enemy : enemies)
            lit.push_back(visuals->GetCharacterViewByActor(enemy.get())
                              .BattleCharacterRing.Get()
                              ->ShowingSelectTarget());
        return lit;
    }
    bool TapTargetShown() const { return selectorView->raycastTarget.Get()->GetGameObject()->ActiveSelf(); }
    // Taps the middle of the enemy's body.
    void TapEnemy(std::size_t index) {
        // Aims one unit above the model's position. The point is projected through the same camera
        // the selector view was given, so the tap leads back to this body.
        const auto body = enemies[index] ? visuals->GetCharacterViewByActor(enemies[index].get())
                                                   .Model.Get()
                                                   ->GetTransform()
                                                   ->Position() +
                                               Engine::Vector3{0, 1, 0}
                                         : Engine::Vector3{};
        const auto screen = camera->WorldToScreenPoint(body);
        Tap({screen.x, screen.y});
    }
    void Tap(Engine::Vector2 screen) {
        Engine::PointerEventData click;
        click.position = screen;
        // Calls the handler directly, without asking whether the tap target is active, so a tap
        // after a finished choice still reaches the view. The frame that follows lets the waiting
        // task take the answer in.
        selectorView->OnPointerClick(click);
        Frames(1);
    }
    void Kill(std::size_t index) {
        auto& character = enemies[index]->BattleCharacter();
        // Health is written before the observable, so whatever reacts to the notification already
        // finds the new value.
        character.Health = 0;
        character.HealthObservable.SetValue(0);
    }

    std::shared_ptr<FakeSceneEnvironment> environment = std::make_shared<FakeSceneEnvironment>();
    // The engine objects own these components. `visuals` changes with each Build, and the table
    // test destroys its object after each case.
    Engine::Camera* camera = nullptr;
    EquipmentTargetSelectorView* selectorView = nullptr;
    BattleVisuals* visuals = nullptr;
    // Owns the actors. Members are destroyed in reverse order, so the selector goes first, then
    // the processor it refers to, and the actors last.
    std::vector<std::shared_ptr<BattleActor>> enemies;
    std::unique_ptr<TeamsOnlyProcessor> processor;
    std::unique_ptr<EquipmentTargetSelector> selector;
};

// The modifier has two halves, the first for the user and the second for the target. Only the
// second is filled here, which is what makes the selector ask when several enemies live.
std::shared_ptr<SkillData> StunOnTarget() {
    auto skill = MakeSkill("stun");
    skill->stunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.5f}};
    return skill;
}

// The order of the rules matters: a lone enemy is taken without a look at its health, a single
// living one without a look at the skill, and only with several alive does an effect on the target
// call for a tap.
TEST_F(EquipmentTargetingTest, TheSelectorAnswersByItselfOrAsksForATap) {
    auto selfDefence = MakeSkill("guard");
    selfDefence->defenceModifier = AmountDurationModifer{AmountDurationStat{2, 3}, std::nullopt};
    auto lifesteal = MakeSkill("drain");
    lifesteal->lifeStealMultiplier = 0.5f;
    lifesteal->defenceIgnore = 3;
    auto damage = MakeSkill("hit", 4);
    auto defenceDamage = MakeSkill("crush");
    defenceDamage->defenceDamage = 2;
    auto tick = MakeSkill("bleed");
    tick->tickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 1}};
    auto slowOther = MakeSkill("slow");
    // Both halves are set: the one for the user does not cancel the need to choose who receives
    // the other.
    slowOther->speedModifier = AmountDurationModifer{AmountDurationStat{1, 1}, AmountDurationStat{1, -2}};
    auto lostControl = MakeSkill("daze");
    lostControl->lostControl =
        GameShared::Config::DurationModifer{std::nullopt, GameShared::Config::DurationStat{1}};
    auto weakenSelfOnly = MakeSkill("focus");
    weakenSelfOnly->damageModifier = AmountDurationModifer{AmountDurationStat{1, 2}, std::nullopt};

    struct Case {
        const char* name;
        std::vector<std::uint32_t> healths;
        std::shared_ptr<SkillData> skill;
        std::optional<std::uint32_t> answer;  // none: waits for a tap
    };
    // The answer counts dead enemies too: with healths {0, 30} the only living one is index 1, not
    // 0. The cases that wait have no dead enemy, so the loop can expect every ring to be lit.
    const std::vector<Case> cases = {
        {"a lone enemy, even dead", {0}, StunOnTarget(), 0},
        {"one of two alive", {0, 30}, StunOnTarget(), 1},
        {"own defence only, three alive", {30, 30, 30}, selfDefence, 0},
        {"own defence only, the first dead", {0, 30, 30}, selfDefence, 1},
        {"own damage boost only", {30, 30}, weakenSelfOnly, 0},
        {"lifesteal and defence ignore make no difference", {30, 30}, lifesteal, 0},
        {"a stun on the target", {30, 30}, StunOnTarget(), std::nullopt},
        {"damage", {30, 30, 30}, damage, std::nullopt},
        {"defence damage", {30, 30}, defenceDamage, std::nullopt},
        {"tick damage on the target", {30, 30}, tick, std::nullopt},
        {"a slow on the target beside a haste of its own", {30, 30}, slowOther, std::nullopt},
        {"lost control on the target", {30, 30}, lostControl, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case, {0, 30}, would have three enemies for two points, the
        // first left over from the case before.
        enemies.clear();
        Build(c.healths);
        Tasks::CancellationTokenSource source;
        SkillOnlyEquipment equipment(c.skill);
        auto answer = selector->WaitForTargetSelect(equipment, source.Token());
        Frames(1);
        if (c.answer) {
            ASSERT_TRUE(answer.IsCompleted());
            EXPECT_EQ(answer.Result(), *c.answer);
            // An automatic answer must leave no trace on screen: no ring and no active tap target.
            EXPECT_EQ(Rings(), std::vector<bool>(c.healths.size(), false));
            EXPECT_FALSE(TapTargetShown());
        } else {
            EXPECT_FALSE(answer.IsCompleted());
            EXPECT_TRUE(selector->IsSelectingTarget());
            EXPECT_EQ(Rings(), std::vector<bool>(c.healths.size(), true));
            EXPECT_TRUE(TapTargetShown());
            source.Cancel();
            Frames(1);
            ASSERT_TRUE(answer.IsCompleted());
            // Cancelling completes the task normally with 0, the same value as a choice of the
            // first enemy, so the index alone does not tell the two apart; the caller has to look
            // at its token.
            EXPECT_EQ(answer.Result(), 0u) << "a cancelled choice";
            EXPECT_EQ(Rings(), std::vector<bool>(c.healths.size(), false));
            EXPECT_FALSE(TapTargetShown());
        }
        // Each Build puts its enemies at the same places, so the old bodies have to go before the
        // next case; the frame gives the destruction time to take effect.
        Engine::Object::Destroy(visuals->GetGameObject());
        Frames(1);
    }
}

// A missing skill is logged as an error but still answered, and without a frame passing. Healths
// {0, 0, 30} give 2, the position in the full team.
TEST_F(EquipmentTargetingTest, AnItemWithoutSkillHitsTheFirstLivingEnemy) {
    Build({0, 0, 30});
    SkillOnlyEquipment equipment(nullptr);
    auto answer = selector->WaitForTargetSelect(equipment, {});
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 2u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to find equipment skill"));
}

// Unlike a lone dead enemy, which is answered with 0, two dead ones leave nothing to pick. The
// failure is kept in the task: the call itself returns, and Result() throws.
TEST_F(EquipmentTargetingTest, NoEnemyAliveOfSeveralIsAnError) {
    Build({0, 0});
    auto answer = selector->GetEquipmentTargetIndex(*MakeSkill("guard"), {});
    ASSERT_TRUE(answer.IsFaulted());
    EXPECT_THROW(answer.Result(), std::runtime_error);
}

TEST_F(EquipmentTargetingTest, OnlyATapOnALivingEnemyEndsTheChoice) {
    Build({30, 0, 30});
    auto answer = selector->GetEquipmentTargetIndex(*StunOnTarget(), {});
    // Read without a frame in between: the rings are lit within the call that starts the choice,
    // and the dead enemy gets none.
    EXPECT_EQ(Rings(), (std::vector<bool>{true, false, true}));
    Tap({-40.0f, 0.0f});  // empty ground
    EXPECT_FALSE(answer.IsCompleted());
    TapEnemy(1);  // the dead one
    EXPECT_FALSE(answer.IsCompleted());
    TapEnemy(2);
    ASSERT_TRUE(answer.IsCompleted());
    // Index 2 also differs from the 0 of a cancelled choice, so it can only come from the tap.
    EXPECT_EQ(answer.Result(), 2u);
    EXPECT_EQ(Rings(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(TapTargetShown());
    EXPECT_FALSE(selector->IsSelectingTarget());
    // Taps after the choice choose nothing more.
    TapEnemy(0);
    EXPECT_FALSE(selectorView->IsWaitingForSelect());
}

TEST_F(EquipmentTargetingTest, ATapOnAFighterOutsideTheChoiceIsIgnored) {
    Build({30, 30});
    // Asks the view directly, past the selector. Enemy 0 is alive and is hit by the first tap, so
    // it is refused only because it is not among the candidates.
    auto answer = selectorView->WaitForSelectTarget({enemies[1].get()}, {});
    TapEnemy(0);
    EXPECT_FALSE(answer.IsCompleted());
    TapEnemy(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result()->BattleActor(), enemies[1].get());
}

TEST_F(EquipmentTargetingTest, AnEnemyKilledDuringTheChoiceLosesItsRingAtOnce) {
    Build({30, 30, 30});
    auto answer = selector->GetEquipmentTargetIndex(*StunOnTarget(), {});
    Kill(1);
    // No frame passes after the kill, so the ring has to go out in response to the health
    // observable itself. The choice stays open for the other two.
    EXPECT_EQ(Rings(), (std::vector<bool>{true, false, true}));
    TapEnemy(1);
    EXPECT_FALSE(answer.IsCompleted()) << "a dead enemy cannot be chosen";
    TapEnemy(0);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 0u);
}

TEST_F(EquipmentTargetingTest, CancellingRemovesTheRingsForGood) {
    Build({30, 30});
    Tasks::CancellationTokenSource source;
    auto answer = selector->GetEquipmentTargetIndex(*StunOnTarget(), source.Token());
    // Takes down the rings and the tap target at once. The test still cancels the token and runs a
    // frame before it expects the task to be over.
    selector->CancelSelectingTarget();
    EXPECT_EQ(Rings(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(TapTargetShown());
    // A health change before the wait has noticed brings no ring back.
    auto& character = enemies[0]->BattleCharacter();
    // 20 is still alive, so a handler left listening to this enemy's health would have reason to
    // light the ring again.
    character.Health = 20;
    character.HealthObservable.SetValue(20);
    EXPECT_EQ(Rings(), (std::vector<bool>{false, false}));
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 0u);
    // Only while a choice is under way.
    selector->CancelSelectingTarget();
    EXPECT_FALSE(selector->IsSelectingTarget());
}

TEST_F(EquipmentTargetingTest, ANewChoiceStartedBeforeTheOldOneEndedKeepsTheTapTarget) {
    Build({30, 30});
    Tasks::CancellationTokenSource first;
    auto old = selector->GetEquipmentTargetIndex(*StunOnTarget(), first.Token());
    first.Cancel();
    // Starts before the cancelled choice has had a frame to wind up, so the old one's cleanup can
    // run while the new one is open. It must not put out the rings, the tap target or the
    // selecting state, which now belong to the new choice.
    auto current = selector->GetEquipmentTargetIndex(*StunOnTarget(), {});
    Frames(1);
    ASSERT_TRUE(old.IsCompleted());
    EXPECT_EQ(old.Result(), 0u);
    EXPECT_TRUE(selector->IsSelectingTarget());
    EXPECT_TRUE(TapTargetShown());
    EXPECT_EQ(Rings(), (std::vector<bool>{true, true}));
    TapEnemy(1);
    ASSERT_TRUE(current.IsCompleted());
    // The old choice ended with 0, so 1 shows that the tap reached the new one.
    EXPECT_EQ(current.Result(), 1u);
}

}  // namespace BattleSceneTests
