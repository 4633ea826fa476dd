/*
 * Checks the scene half of the battle view: where models stand, where the camera goes, which
 * location actors are hidden, how hit events turn into animations, and how tuning fractions map to
 * ranges. Build makes a new scene from the shipped layout, and the tests read its public
 * references directly. The configuration, the visuals and the tag manager's preset actors have to
 * be in place before Build, because Initialize works from them. BattleSceneHitTest adds a prepared
 * turn and raises the animation events by hand on the skill user's handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleSceneDoubles.h"
#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"
#include "Tasks/Cancellation.h"

namespace BattleSceneTests {

using ::Core::Gameplay::EventActionSystem::EventActionsHandler;
using ::Core::Gameplay::EventActionSystem::EventNames;
using Gameplay::Battle::BattleCameraConfig;
using Gameplay::Battle::BattleCameraOverrideConfig;
using Gameplay::Battle::BattleModuleConfig;
using Gameplay::Battle::CameraType;
using Gameplay::NewBattle::View::BattleVisuals;

// The camera entry for a pair of team sizes. The last number of each position is a depth whose
// sign is turned in the scene: CountEntry(1, 1, 10) puts the camera at (10, 2, -8), looking at
// (10, 1, 1).
BattleCameraConfig CountEntry(std::uint32_t players, std::uint32_t enemies, float x) {
    BattleCameraConfig entry;
    entry.battleCharactersCount = {players, enemies};
    entry.cameraPosition = {{x, 2.0f}, 8.0f};
    entry.cameraLookAtPosition = {{x, 1.0f}, -1.0f};
    return entry;
}

// The entry for a camera type, with heights and depths unlike those of CountEntry: Override(Near,
// 100) gives the camera (100, 3, -6) and the look-at point (100, 1.5, 2).
BattleCameraOverrideConfig Override(CameraType type, float x) {
    BattleCameraOverrideConfig entry;
    entry.cameraType = type;
    entry.cameraPosition = {{x, 3.0f}, 6.0f};
    entry.cameraLookAtPosition = {{x, 1.5f}, -2.0f};
    return entry;
}

// The shipped "BattleView" scene object with an environment of doubles.
class BattleSceneTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The models' hit sounds go on the bus.
        ::Core::App::SetMessageBus(std::make_shared<::Core::MessageSystem::MessageBus>());
        // Each entry has an x of its own, so a camera position tells which entry was chosen. The
        // 1:1 entry has to stay first, because the first one serves team sizes that have no entry.
        config->battleCameraConfigs = {CountEntry(1, 1, 10), CountEntry(1, 2, 12), CountEntry(2, 1, 21)};
        config->_cameraOverrideConfigs = {Override(CameraType::Near, 100), Override(CameraType::Middle, 101),
                                          Override(CameraType::Far, 102)};
        // Added to the camera's distance from the scene when actors to hide are searched for.
        config->deactivateActorsViewDistance = 7;
        environment->tags = &tags;
    }

    // Puts up one scene in place of the previous one. It can be called several times in a test,
    // with the configuration and the environment carried over; pointers into the earlier scene
    // must not be used afterwards.
    BattleVisuals* Build(const std::vector<std::shared_ptr<BattleActor>>& players,
                         const std::vector<std::shared_ptr<BattleActor>>& enemies,
                         bool markNearActors = false) {
        if (auto* old = view.Get()) Engine::Object::Destroy(old->GetGameObject());
        auto* object = Gameplay::NewBattle::View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
        auto* visuals = object->GetComponent<BattleVisuals>();
        // Stored before Initialize, which may throw, so that a later Build still finds and removes
        // a scene left half built.
        view = visuals;
        battlePoint = Engine::GameObject::Create("BattlePoint")->GetTransform();
        // Away from the origin, so that local and world positions differ and a mix-up of the two
        // shows.
        battlePoint->SetPosition({50, 0, 20});
        // Must come before Initialize, which looks the fighters' visuals up through the
        // environment.
        visuals->SetEnvironment(environment);
        visuals->Initialize(battlePoint, Raw(players), Raw(enemies), markNearActors, config);
        return visuals;
    }
    // Finds the spawn point where the enemy of a slot should stand. The entry is matched by its
    // TeamCount, not by its index, and a team size without an entry gives null. The slot is not
    // checked, so it must be below the number of points.
    Engine::Transform* EnemyPoint(BattleVisuals& visuals, std::size_t teamSize, std::size_t slot) const {
        for (const auto& entry : visuals.enemyPointsByTeamCount)
            if (entry.TeamCount == static_cast<std::int32_t>(teamSize)) return entry.Points[slot].Get();
        return nullptr;
    }

    std::shared_ptr<BattleModuleConfig> config = std::make_shared<BattleModuleConfig>();
    std::shared_ptr<FakeSceneEnvironment> environment = std::make_shared<FakeSceneEnvironment>();
    RecordingTagManager tags;
    Engine::Ref<BattleVisuals> view;
    Engine::Transform* battlePoint = nullptr;
};

TEST_F(BattleSceneTest, EnemiesStandBySlotPriorityEachWithItsModelRingAndSelector) {
    environment->AddVisual("player", 0);
    environment->AddVisual("low", 1);
    environment->AddVisual("high", 5);
    environment->AddVisual("middle", 3);
    const auto player = Player("hero", "player");
    const auto low = Enemy("low", "low");
    const auto high = Enemy("high", "high");
    const auto middle = Enemy("middle", "middle");
    // Passed in the order of priorities 1, 5, 3, which is neither ascending nor descending, so an
    // unsorted or reversed placement would fail.
    auto* visuals = Build({player}, {low, high, middle});

    EXPECT_EQ(visuals->GetTransform()->Position(), battlePoint->Position());
    // The highest priority takes slot 0: 5, then 3, then 1.
    const std::vector<IBattleActor*> expected = {high.get(), middle.get(), low.get()};
    EXPECT_EQ(visuals->PlacedEnemies(), expected);
    for (std::size_t slot = 0; slot < expected.size(); ++slot) {
        SCOPED_TRACE(slot);
        auto& character = visuals->GetCharacterViewByActor(expected[slot]);
        // The model hangs on the point of the layout for three enemies, with the slot counted in
        // sorted order.
        EXPECT_EQ(character.Model.Get()->GetTransform()->Parent(), EnemyPoint(*visuals, 3, slot));
        EXPECT_EQ(character.Model.Get()->Name(), expected[slot]->Name());
        ASSERT_TRUE(character.SelectorView);
        EXPECT_EQ(character.SelectorView.Get()->BattleActor(), expected[slot]);
        ASSERT_TRUE(character.BattleCharacterRing);
        EXPECT_EQ(character.BattleCharacterRing.Get()->GetTransform()->Parent(),
                  character.Model.Get()->GetTransform());
    }
    // Three enemies and the player get a ring, hence four.
    EXPECT_EQ(std::count(environment->created.begin(), environment->created.end(), "BattleCharacterRing"), 4);
    // The lookup goes by the actor itself: this stranger shares the configured visual "low" and is
    // still not found.
    EXPECT_THROW(visuals->GetCharacterViewByActor(Enemy("stranger", "low").get()), std::out_of_range);

    visuals->Deinitialize();
    // The models go at the end of a frame, so the child count is read only after one has passed.
    Frames(1);
    // After Deinitialize the fighters are forgotten; this variant reports that with null where the
    // other one throws.
    EXPECT_EQ(visuals->TryGetCharacterViewByActor(high.get()), nullptr);
    EXPECT_EQ(EnemyPoint(*visuals, 3, 0)->ChildCount(), 0u) << "the models are destroyed";
}

TEST_F(BattleSceneTest, AVisualWithoutConfigurationLeavesTheSceneUnbuilt) {
    environment->AddVisual("player", 0);
    // The environment throws for the unregistered id, and Initialize and Build let the exception
    // through.
    EXPECT_THROW(Build({Player("hero", "player")}, {Enemy("ghost", "unknown")}), std::out_of_range);
}

TEST_F(BattleSceneTest, TheCameraFollowsTheTeamSizesOrTheLoneEnemysCameraType) {
    environment->AddVisual("player", 0);
    environment->AddVisual("near", 0, CameraType::Near);
    environment->AddVisual("middle", 0, CameraType::Middle);
    environment->AddVisual("far", 0, CameraType::Far);
    // One battle line-up with the local positions expected for the camera and for the point it
    // looks at.
    struct Case {
        const char* name;
        int players;
        std::vector<std::string> enemyVisuals;
        bool enemyIsPlayer;  // a network player's fighter (PvP)
        Engine::Vector3 camera;
        Engine::Vector3 lookAt;
    };
    // A lone computer enemy facing one player goes by its camera type, although a 1:1 entry
    // exists. The network player has the "far" visual and still gets that 1:1 entry at x 10, and
    // so does a computer enemy once there are two allies, with 21 for 2:1. Three against one has
    // no entry and falls back to the first, x 10 again.
    const std::vector<Case> cases = {
        {"one computer enemy, near", 1, {"near"}, false, {100, 3, -6}, {100, 1.5f, 2}},
        {"one computer enemy, middle", 1, {"middle"}, false, {101, 3, -6}, {101, 1.5f, 2}},
        {"one computer enemy, far", 1, {"far"}, false, {102, 3, -6}, {102, 1.5f, 2}},
        {"one network player", 1, {"far"}, true, {10, 2, -8}, {10, 1, 1}},
        {"two enemies", 1, {"far", "near"}, false, {12, 2, -8}, {12, 1, 1}},
        {"two allies", 2, {"far"}, false, {21, 2, -8}, {21, 1, 1}},
        {"no entry: the first", 3, {"near"}, false, {10, 2, -8}, {10, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<BattleActor>> players, enemies;
        for (int i = 0; i < c.players; ++i) players.push_back(Player("hero" + std::to_string(i), "player"));
        for (const auto& visual : c.enemyVisuals)
            enemies.push_back(c.enemyIsPlayer ? Player("rival", visual) : Enemy("enemy", visual));
        // The environment serves all the cases, so the counter is compared with its value just
        // before Build.
        const int updatesBefore = environment->cameraUpdates;
        auto* visuals = Build(players, enemies);
        // The configured numbers are local to the scene, while the camera itself is compared in
        // world space below.
        EXPECT_EQ(visuals->camerasTransformTarget.Get()->LocalPosition(), c.camera);
        EXPECT_EQ(visuals->cameraLookTransformTarget.Get()->LocalPosition(), c.lookAt);
        auto* camera = visuals->battleCamera.Get()->GetTransform();
        EXPECT_EQ(camera->Position(), visuals->camerasTransformTarget.Get()->Position());
        // Turning the forward axis by the camera's rotation gives the viewing direction, which has
        // to match the unit vector towards the look-at point. The components are compared with a
        // tolerance, since both sides carry rounding.
        const auto forward = camera->Rotation() * Engine::Vector3{0, 0, 1};
        const auto toLook =
            (visuals->cameraLookTransformTarget.Get()->Position() - camera->Position()).Normalized();
        EXPECT_NEAR(forward.x, toLook.x, 1e-4f);
        EXPECT_NEAR(forward.y, toLook.y, 1e-4f);
        EXPECT_NEAR(forward.z, toLook.z, 1e-4f);
        EXPECT_EQ(environment->cameraUpdates, updatesBefore + 1) << "the camera brain is updated at once";
    }
    // The fallback is not silent: the team sizes that found no entry, 3:1 from the last case, are
    // logged as an error.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SetBattleCameraPosition not found config for 3:1"));
}

TEST_F(BattleSceneTest, LocationActorsNearTheCameraAreHiddenForTheBattle) {
    environment->AddVisual("visual", 0);
    auto* treeObject = Engine::GameObject::Create("Tree");
    auto* tree = treeObject->AddComponent<CoreTests::ActorDoubles::FakeActor>("tree");
    auto* rock = Engine::GameObject::Create("Rock")->AddComponent<CoreTests::ActorDoubles::FakeActor>("rock");
    // Both actors are reported whatever is asked for, so both must end up marked; their distances
    // do not filter them here.
    tags.inRange = {{tree, 4.0f}, {rock, 9.0f}};
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark);
        // The tag manager outlives each scene, so what the previous pass recorded has to go first.
        tags.queries.clear();
        tags.marked.clear();
        tags.unmarked.clear();
        auto* visuals = Build({Player("hero", "visual")}, {Enemy("enemy", "visual")}, mark);
        if (!mark) {
            EXPECT_TRUE(tags.queries.empty());
            EXPECT_TRUE(visuals->MarkedActors().empty());
        } else {
            ASSERT_EQ(tags.queries.size(), 1u);
            const auto& query = tags.queries.front();
            const auto from = visuals->camerasTransformTarget.Get()->Position();
            EXPECT_EQ(query.from, from);
            EXPECT_EQ(query.min, 0.0f);
            // The search reaches from the camera past the scene's centre by the configured 7: with
            // the two 10 apart it would go up to 17.
            EXPECT_NEAR(query.max,
                        Engine::Vector3::Distance(from, visuals->GetTransform()->Position()) + 7.0f, 1e-4f);
            // Only actors tagged as blocking the view are asked for, and no tag excludes one.
            EXPECT_EQ(query.withTags, std::vector<TagNames>{TagNames::Battle_View_Blocker});
            EXPECT_TRUE(query.withoutTags.empty());
            const std::vector<std::pair<std::string, TagNames>> marked = {
                {"tree", TagNames::Battle_View_Deactivated}, {"rock", TagNames::Battle_View_Deactivated}};
            EXPECT_EQ(tags.marked, marked);
            // The scene remembers the ids it marked, as that is what it has to undo later.
            EXPECT_EQ(visuals->MarkedActors(), (std::vector<std::string>{"tree", "rock"}));
        }
        // Ending the scene lifts exactly the marks it set, with the same ids, tag and order. When
        // nothing was marked, nothing is unmarked.
        visuals->Deinitialize();
        if (mark)
            EXPECT_EQ(tags.unmarked, tags.marked);
        else
            EXPECT_TRUE(tags.unmarked.empty());
        EXPECT_TRUE(visuals->MarkedActors().empty());
    }
}

// The attack's events are raised by hand: the models' scripted clips are stopped.
class BattleSceneHitTest : public BattleSceneTest {
protected:
    // Puts one player against two enemies that differ in their protection and in how they come out
    // of the turn: the shielded one survives, the plain one dies.
    void SetUp() override {
        BattleSceneTest::SetUp();
        environment->AddVisual("visual", 0);
        // The stun makes the skill a negative one, which is what a protected target blocks.
        auto stun = MakeSkill("stun");
        stun->stunModifier = GameShared::Config::MultiplierDurationModifer{
            std::nullopt, GameShared::Config::MultiplierDurationStat{1, 0.5f}};
        player = Player("hero", "visual");
        shielded = Enemy("shielded", "visual");
        plain = Enemy("plain", "visual");
        // The modifier is in place before the scene is built and before a skill is shown, so the
        // protection is there to be read from the start.
        shielded->AddModifier(
            std::make_shared<Modifiers::NegativeEffectIgnoreModifier>(1, 2, 1, 1.0f, false));
        visuals = Build({player}, {shielded, plain});
        for (auto* actor :
             {static_cast<IBattleActor*>(player.get()), static_cast<IBattleActor*>(shielded.get()),
              static_cast<IBattleActor*>(plain.get())}) {
            auto& character = visuals->GetCharacterViewByActor(actor);
            // Left running, the clips would raise hit events of their own and the exact counts in
            // the tests would not hold.
            character.Model.Get()
                ->GetComponent<Gameplay::NewBattle::View::ScriptedBattleAnimator>()
                ->SetEnabled(false);
            auto* handler = character.AnimationsView.Get()->EventHandler();
            // Listens on the handler of each model, the user's included, so events fired by hand
            // are recorded under the player as well. The category is not kept.
            subscriptions.push_back(
                handler->OnFireEvent.Subscribe([this, actor](EventActionsHandler::EventCategory, int hash) {
                    requests.emplace_back(actor, hash);
                }));
        }
        turn.SkillUser = player.get();
        turn.Targets = {shielded.get(), plain.get()};
        turn.Skill = std::make_shared<BattleSkill>(stun);
        // The result names the same targets as the turn, so the scene finds the after states below
        // for each of them.
        result.SkillUseResult.SkillActionUseSnapshot.SkillUseData.Targets = turn.Targets;
        auto& after = result.SkillUseResult.SkillActionUseSnapshot.AfterActionSnapshot.SkillTargetTeamStates;
        // Health left after the use: 10 keeps the shielded enemy alive, and 0 is what calls for a
        // death animation.
        after.Add(shielded.get()).Health = 10;
        after.Add(plain.get()).Health = 0;
    }

    // The animator behind a fighter's model. A fighter that is not in the current scene makes the
    // lookup throw.
    Engine::Animator& AnimatorOf(const std::shared_ptr<BattleActor>& actor) {
        return *visuals->GetCharacterViewByActor(actor.get()).AnimationsView.Get()->animator.Get();
    }
    // Raises an event as the user's animation would. The handlers run inside this call, so the
    // tests check the effects right after it, without a frame between.
    void FireOnUser(int hash,
                    EventActionsHandler::EventCategory category = EventActionsHandler::EventCategory::Base) {
        visuals->GetCharacterViewByActor(player.get())
            .AnimationsView.Get()
            ->EventHandler()
            ->OnFireEvent.Invoke(category, hash);
    }
    // Counts the events of one name raised on one fighter's handler, whatever their category.
    int Requests(const std::shared_ptr<BattleActor>& actor, int hash) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(),
                                           std::make_pair(static_cast<IBattleActor*>(actor.get()), hash)));
    }

    std::shared_ptr<BattleActor> player, shielded, plain;
    BattleVisuals* visuals = nullptr;
    TurnData turn;
    TurnResult result;
    int resolved = 0;
    std::vector<Engine::Subscription> subscriptions;
    // In the order raised, over the whole test: counts add up and are not reset between steps.
    std::vector<std::pair<IBattleActor*, int>> requests;
};

TEST_F(BattleSceneHitTest, HitsReachEveryTargetAndOnlyTheTakeDamageEventResolvesTheTurn) {
    Tasks::CancellationTokenSource source;
    // Not awaited: the use stays pending while the test raises its events. The callback is how the
    // scene learns the outcome, so counting its calls shows when and how often the turn is
    // resolved. It hands out a pointer to the fixture's result.
    auto show = visuals->ShowSkillUseAnimation(
        turn,
        [this]() -> const TurnResult* {
            ++resolved;
            return &result;
        },
        source.Token());
    EXPECT_TRUE(AnimatorOf(shielded).GetBool("Block-loop")) << "a protected target blocks a negative skill";
    EXPECT_FALSE(AnimatorOf(plain).GetBool("Block-loop"));
    EXPECT_EQ(AnimatorOf(player).GetInteger("Action"), 1);

    // Events of another category or other names do nothing.
    FireOnUser(EventNames::HitHash, EventActionsHandler::EventCategory::SFX);
    FireOnUser(EventNames::BloodHash);
    // Checked before the first real hit, so that the counts of 2 below come only from the two
    // hits.
    EXPECT_EQ(Requests(plain, EventNames::TakeHitHash), 0);

    // A skill may hit several times before the damage lands: two hits give two requests of each
    // kind per target.
    FireOnUser(EventNames::HitHash);
    FireOnUser(EventNames::HitHash);
    for (const auto& target : {shielded, plain}) {
        SCOPED_TRACE(target->Name());
        // The protected target is sent the hit and blood events too; its protection shows only in
        // the animator, checked below.
        EXPECT_EQ(Requests(target, EventNames::TakeHitHash), 2);
        EXPECT_EQ(Requests(target, EventNames::BloodHash), 2);
    }
    EXPECT_FALSE(AnimatorOf(shielded).GetBool("damage")) << "a protected target takes no hit animation";
    EXPECT_TRUE(AnimatorOf(plain).GetBool("damage"));
    EXPECT_EQ(resolved, 0);

    // This event lands the turn: the callback runs once, the pending use is taken off, and the
    // after states decide who dies.
    FireOnUser(EventNames::TakeDamageHash);
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(visuals->PendingSkillUses(), 0u);
    EXPECT_TRUE(AnimatorOf(plain).GetBool("death")) << "killed by the use";
    EXPECT_FALSE(AnimatorOf(shielded).GetBool("death"));
    // With no use pending, both events pass without effect: the resolve count stays at 1 and the
    // hit requests at 2.
    FireOnUser(EventNames::TakeDamageHash);
    FireOnUser(EventNames::HitHash);
    EXPECT_EQ(resolved, 1) << "no skill use is pending";
    EXPECT_EQ(Requests(plain, EventNames::TakeHitHash), 2);
    // Ends whatever the shown use still waits for, and gives it two frames to unwind while the
    // turn, the result and the token source exist.
    source.Cancel();
    Frames(2);
}

TEST_F(BattleSceneHitTest, BlocksEndBySuccessOrFailureAfterTheTurnLands) {
    // In the first pass the protection is still there after the turn, in the second it is gone.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Skill::SkillActionUseSnapshot snapshot;
        snapshot.BeforeActionSnapshot.SkillTargetTeamStates.Add(shielded.get());
        snapshot.BeforeActionSnapshot.SkillTargetTeamStates.Add(plain.get());
        // The after state picks the exit: a protection that lasts ends the block in success, one
        // that is gone ends it in failure.
        snapshot.AfterActionSnapshot.SkillTargetTeamStates.Add(shielded.get()).IgnoreNegativeEffects = held;
        snapshot.AfterActionSnapshot.SkillTargetTeamStates.Add(plain.get());
        // Puts the block start back as pending, as if its animation had not yet picked it up.
        AnimatorOf(shielded).SetTrigger("Block-loop");
        // The same animator serves both passes, so an exit trigger left from the first would spoil
        // the second.
        AnimatorOf(shielded).ResetTrigger("Block-exit-Success");
        AnimatorOf(shielded).ResetTrigger("Block-exit-Fail");
        visuals->PlayAfterDamageAnimations(snapshot, {});
        EXPECT_FALSE(AnimatorOf(shielded).GetBool("Block-loop")) << "a pending block start is cleared";
        EXPECT_EQ(AnimatorOf(shielded).GetBool("Block-exit-Success"), held);
        EXPECT_EQ(AnimatorOf(shielded).GetBool("Block-exit-Fail"), !held);
        // The plain enemy never blocked, so it gets neither exit.
        EXPECT_FALSE(AnimatorOf(plain).GetBool("Block-exit-Success"));
        EXPECT_FALSE(AnimatorOf(plain).GetBool("Block-exit-Fail"));
        Frames(12 * 5);  // both exit waits run out
    }
}

TEST_F(BattleSceneTest, CameraTuningGoesByFractionsOfItsRanges) {
    environment->AddVisual("visual", 0);
    auto* visuals = Build({Player("hero", "visual")}, {Enemy("enemy", "visual")});
    // Each range turns a position into a fraction, (value - min) / (max - min), kept within 0 to
    // 1. The values set below give x 2.5 of 0 to 10 as 0.25, zoom 45 of 30 to 90 as 0.25, and
    // target x 0 of -4 to 4 as 0.5.
    visuals->cameraXPositionMinMax = {0, 10};
    visuals->cameraYPositionMinMax = {2, 2};  // no range: always the minimum, read as 0
    visuals->cameraZPositionMinMax = {-10, -5};
    visuals->cameraZoomMinMax = {30, 90};
    visuals->cameraTargetXPositionMinMax = {-4, 4};
    visuals->cameraTargetYPositionMinMax = {0, 2};
    visuals->cameraTargetZPositionMinMax = {0, 1};
    // Here z is -20 with a range starting at -10, so it reads as 0 and not as a negative fraction.
    visuals->camerasTransformTarget.Get()->SetLocalPosition({2.5f, 2, -20});
    visuals->battleCamera.Get()->SetFieldOfView(45);
    // Here y is 3 with a range ending at 2, so it reads as 1.
    visuals->cameraLookTransformTarget.Get()->SetLocalPosition({0, 3, 0.25f});
    const auto initial = visuals->GetInitialBattleVisualDebugData(nullptr);
    EXPECT_TRUE(initial.ShowCards);
    EXPECT_EQ(initial.CameraPosition, (Engine::Vector3{0.25f, 0, 0}));  // z below its range clamps to 0
    EXPECT_FLOAT_EQ(initial.CameraZoom, 0.25f);
    EXPECT_EQ(initial.CameraTargetPosition, (Engine::Vector3{0.5f, 1, 0.25f}));  // y above its range
    EXPECT_EQ(initial.CardsPosition, (Engine::Vector2{0, 0}));

    Gameplay::NewBattle::Dev::UI::BattleVisualDebugData change;
    // The way back is min + fraction * (max - min): x 1 gives 10, y stays at 2 because its range
    // is empty, and z 2 counts as 1 and gives -5.
    change.CameraPosition = {1, 0.5f, 2};  // z beyond 1 clamps
    // Below 0, so the zoom ends at its minimum of 30.
    change.CameraZoom = -1;
    // Target x 0.75 of -4 to 4 gives -4 + 0.75 * 8 = 2, y 0.5 of 0 to 2 gives 1, and z 1 gives 1.
    change.CameraTargetPosition = {0.75f, 0.5f, 1};
    change.ShowCards = false;
    visuals->ApplyVisualDebugData(change, nullptr);
    EXPECT_EQ(visuals->camerasTransformTarget.Get()->LocalPosition(), (Engine::Vector3{10, 2, -5}));
    EXPECT_FLOAT_EQ(visuals->battleCamera.Get()->FieldOfView(), 30);
    EXPECT_EQ(visuals->cameraLookTransformTarget.Get()->LocalPosition(), (Engine::Vector3{2, 1, 1}));
}

}  // namespace BattleSceneTests
