/*
 * Checks the gameplay actions that show effects: spawning a skill's effects at a model's slots,
 * releasing a pooled effect, and playing a break animation on renderers. A skill visual lists
 * record ids, each record names an effect and a slot type, and the effect is taken from the pool,
 * placed at the slot and returned after its lifetime. The fixture installs the asset manager and
 * pool on the application before starting it with the battle records, because spawning needs all
 * three. Timed behaviour is driven by stepping frames by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/GameplayEffectActions.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/GameObject.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::GameplaySystem::Actions::Effects;
using Gameplay::Battle::BattleModuleConfig;
using Gameplay::Battle::VFXSpawnData;
using Gameplay::NewBattle::BattleSkillVisual;
using Gameplay::NewBattle::View::BattleCharacterAnimationsView;
using Gameplay::NewBattle::View::BattleVFXSlotType;
using Gameplay::NewBattle::View::ModelWrapper;

// `id` is what a skill visual refers to, while `vfx` is the effect that gets pooled and created.
// The tests look for spawned objects by the second.
VFXSpawnData Record(std::string id, std::string vfx, BattleVFXSlotType slot, bool join, bool onSource,
                    float lifetime) {
    VFXSpawnData data;
    data.m_vfxSpawnDataId = std::move(id);
    data.m_vfxId = std::move(vfx);
    data.m_slotType = slot;
    data.m_joinToPoint = join;
    data.m_spawnOnSource = onSource;
    data.m_lifetime = lifetime;
    return data;
}

// Two fighter models with effect slots, a pool of effects and the battle's effect records.
class GameplayEffectActionsTest : public EngineFixture {
protected:
    // The base set-up goes first, then the shared managers, then the application with its
    // configuration. Autorun is turned off and the configuration set before any frame runs, and
    // the two frames let the application start. The models come last, once the log is cleared.
    void SetUp() override {
        EngineFixture::SetUp();
        Core::App::SetAssetsManager(assets);
        Core::App::SetObjectsPool(pool);
        // Each record covers one path: the shield joins the target's slot, the drain is placed on
        // the source without joining, and the soul asks for a slot the models do not have.
        battle->vfxSpawnDatas = {
            Record("shield_up", "vfx_shield", BattleVFXSlotType::Shield, true, false, 0.5f),
            Record("drain", "vfx_drain", BattleVFXSlotType::HealthSteal, false, true, 1.0f),
            Record("soul", "vfx_soul", BattleVFXSlotType::Soul, false, false, 1.0f),
        };
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        config->SetModuleConfigs({battle});
        auto* app = Engine::GameObject::Create("TheApp")->AddComponent<Core::App>();
        app->SetAutorun(false);
        app->SetGlobalConfig(config);
        Frames(2);
        log->Clear();  // the app's own start-up lines

        // The models stand at z 5 and z -5, so a spawned effect's position tells whose slot was
        // used.
        target = MakeModel("Target", {0.0f, 0.0f, 5.0f});
        user = MakeModel("User", {0.0f, 0.0f, -5.0f});
    }

    // Only the shield and health-steal slots are added, each one unit above the model. An effect
    // at the target's slot is therefore at (0, 1, 5), and the user's is at (0, 1, -5).
    ModelWrapper* MakeModel(const std::string& name, Engine::Vector3 at) {
        auto* model = Engine::GameObject::Create(name);
        model->GetTransform()->SetPosition(at);
        auto* wrapper = model->AddComponent<ModelWrapper>();
        for (auto [type, slotName] : {std::pair{BattleVFXSlotType::Shield, "ShieldSlot"},
                                      std::pair{BattleVFXSlotType::HealthSteal, "DrainSlot"}}) {
            auto* slot = Engine::GameObject::Create(slotName, model->GetTransform());
            slot->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
            wrapper->vfxSlotPairs.push_back({type, slot->GetTransform()});
        }
        return wrapper;
    }
    Engine::Transform* Slot(ModelWrapper* model, BattleVFXSlotType type) {
        return model->GetVfxSlotByType(type);
    }
    // An id that was never pooled has no pool at all, which counts as none waiting.
    std::size_t Waiting(const std::string& id) const {
        const auto* found = pool->TryGetPool(id);
        return found ? found->CountInactive() : 0u;
    }
    // The active pooled effects with that id, wherever they are.
    std::vector<Engine::GameObject*> Spawned(const std::string& id) const {
        std::vector<Engine::GameObject*> out;
        for (auto* pooled : Engine::Object::FindObjectsOfType<Core::Pools::PooledBehaviour>())
            if (pooled->Id() == id && pooled->GetGameObject()->ActiveSelf())
                out.push_back(pooled->GetGameObject());
        return out;
    }

    // Its `created` list shows which effects were really made, so a test can tell that a skipped
    // record cost nothing.
    std::shared_ptr<CountingAssetsManager> assets = std::make_shared<CountingAssetsManager>();
    std::shared_ptr<Core::Pools::ObjectsPool> pool = std::make_shared<Core::Pools::ObjectsPool>();
    std::shared_ptr<BattleModuleConfig> battle = std::make_shared<BattleModuleConfig>();
    ModelWrapper* target = nullptr;
    ModelWrapper* user = nullptr;
};

TEST_F(GameplayEffectActionsTest,
       ASkillsAttackEffectsSpawnAtTheirSlotsAndAMissingRecordIsLoggedAndPassedOver) {
    BattleSkillVisual visual;
    // The missing id comes first, so the shield appearing afterwards shows that the loop goes on
    // past the error.
    visual.vfxSpawnDataIds = {"missing", "shield_up"};
    visual.vfxFromAnimationSpawnDataIds = {"soul"};
    BattleSkillVFXSpawnAction::SpawnVfx(visual, *target, user, true);

    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"VFX Spawn data [missing] is null"}));
    EXPECT_EQ(assets->created, (std::vector<std::string>{"vfx_shield"})) << "the animation list is not used";
    const auto shields = Spawned("vfx_shield");
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(shields[0]->GetTransform()->Parent(), Slot(target, BattleVFXSlotType::Shield)) << "joined";
    // A joined effect becomes a child of the slot and sits exactly on it, so it follows the model.
    EXPECT_EQ(shields[0]->GetTransform()->LocalPosition(), Engine::Vector3::Zero());

    // 12 frames of 0.05 make 0.6 seconds, just past the shield's lifetime of 0.5.
    Frames(12, 0.05f);
    EXPECT_TRUE(Spawned("vfx_shield").empty()) << "back in the pool after its lifetime";
    EXPECT_EQ(Waiting("vfx_shield"), 1u);
}

// The record asks for the source, so the user's slot is used when a user is passed. With a null
// user the effect falls back to the target's slot and is still shown.
TEST_F(GameplayEffectActionsTest, ARecordThatSpawnsOnTheSourceUsesTheUsersModelOnlyWhenOneIsGiven) {
    BattleSkillVisual visual;
    visual.vfxSpawnDataIds = {"drain"};
    BattleSkillVFXSpawnAction::SpawnVfx(visual, *target, user, true);
    auto drains = Spawned("vfx_drain");
    ASSERT_EQ(drains.size(), 1u);
    EXPECT_EQ(drains[0]->GetTransform()->Position(), (Engine::Vector3{0.0f, 1.0f, -5.0f}))
        << "the user's slot";
    EXPECT_NE(drains[0]->GetTransform()->Parent(), Slot(user, BattleVFXSlotType::HealthSteal))
        << "not joined";
    // 25 frames of 0.05 make 1.25 seconds, past the drain's lifetime of 1. The first effect must
    // be gone, or the count after the second spawn would be 2.
    Frames(25, 0.05f);
    ASSERT_TRUE(Spawned("vfx_drain").empty());

    BattleSkillVFXSpawnAction::SpawnVfx(visual, *target, nullptr, true);
    drains = Spawned("vfx_drain");
    ASSERT_EQ(drains.size(), 1u);
    EXPECT_EQ(drains[0]->GetTransform()->Position(), (Engine::Vector3{0.0f, 1.0f, 5.0f}))
        << "the target's slot";
}

TEST_F(GameplayEffectActionsTest, ASlotTheModelLacksShowsNothingAndTakesNothingFromThePool) {
    BattleSkillVisual visual;
    // The unusable record is first, so the shield also shows that a missing slot does not end the
    // loop.
    visual.vfxSpawnDataIds = {"soul", "shield_up"};
    BattleSkillVFXSpawnAction::SpawnVfx(visual, *target, nullptr, true);
    // The slot is looked for before the effect is taken from the pool, otherwise vfx_soul would be
    // listed as created.
    EXPECT_EQ(assets->created, (std::vector<std::string>{"vfx_shield"}));
}

// Validation fills in the view and the model by searching upwards from the object given. Execution
// then reads the current skill visual from that view and spawns on that model.
TEST_F(GameplayEffectActionsTest, TheActionSpawnsTheLastPlayedSkillsAnimationEffectsOnItsOwnModel) {
    auto* view = target->GetGameObject()->AddComponent<BattleCharacterAnimationsView>();
    auto* body = Engine::GameObject::Create("Body", target->GetTransform());
    BattleSkillVFXSpawnAction action;
    action.Validate(body);
    EXPECT_EQ(action.battleCharacterAnimationsView.Get(), view) << "found on the parents";
    EXPECT_EQ(action.modelWrapper.Get(), target);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // No skill has been played yet, so there is no visual to read. The task still completes, and
    // the exception comes out when its result is taken, not from Execute itself.
    auto unplayed = action.Execute(body, {});
    ASSERT_TRUE(unplayed.IsCompleted());
    EXPECT_THROW(std::move(unplayed).Result(), Engine::MissingReferenceException);

    auto visual = std::make_shared<BattleSkillVisual>();
    // The plain list holds the soul and the animation list the drain. A drain appearing shows that
    // the action reads the animation list, the opposite of the direct SpawnVfx calls above.
    visual->vfxSpawnDataIds = {"soul"};
    visual->vfxFromAnimationSpawnDataIds = {"drain"};
    view->SetCurrentSkillVisual(visual);
    auto run = action.Execute(body, {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_NO_THROW(std::move(run).Result());
    const auto drains = Spawned("vfx_drain");
    ASSERT_EQ(drains.size(), 1u);
    // The drain's record asks for the source, but the action passes none, so the effect lands on
    // the action's own model.
    EXPECT_EQ(drains[0]->GetTransform()->Position(), (Engine::Vector3{0.0f, 1.0f, 5.0f})) << "no source";
}

// The base object does have a ModelWrapper, so the reference staying empty is a choice made by
// validation and not a failed search.
TEST_F(GameplayEffectActionsTest, TheActionsValidationLeavesABaseTemplateAloneAndAcceptsOutsideReferences) {
    auto* base = Engine::GameObject::Create("Fighter_Base");
    base->AddComponent<ModelWrapper>();
    target->GetGameObject()->AddComponent<BattleCharacterAnimationsView>();
    BattleSkillVFXSpawnAction action;
    action.Validate(base);
    EXPECT_FALSE(action.modelWrapper) << "nothing filled in on a base template";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);

    log->Clear();
    action.modelWrapper = target;
    action.battleCharacterAnimationsView =
        target->GetGameObject()->GetComponent<BattleCharacterAnimationsView>();
    // The references belong to the target's model, not to the object being validated, and no error
    // is expected. The break animation below is stricter and rejects renderers from outside.
    action.Validate(Engine::GameObject::Create("Elsewhere"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// One run releases at most one effect. A parent with no children, or with only an unpooled child,
// is no error: the action completes and changes nothing.
TEST_F(GameplayEffectActionsTest, DespawnReleasesOnlyTheFirstPooledChild) {
    auto* parent = Engine::GameObject::Create("Effects")->GetTransform();
    VFXDespawnAction action;
    action.vfxToDespawnParent = parent;
    auto empty = action.Execute(nullptr, {});
    EXPECT_TRUE(empty.IsCompleted());

    auto* plain = Engine::GameObject::Create("Plain", parent);
    auto plainRun = action.Execute(nullptr, {});
    EXPECT_TRUE(plainRun.IsCompleted());
    EXPECT_TRUE(plain->ActiveSelf()) << "not pooled: left alone";
    // Removed so that the two pooled effects become children 0 and 1.
    Engine::Object::DestroyImmediate(plain);

    for (int i = 0; i < 2; ++i) {
        auto* effect = pool->Get("vfx_soul");
        effect->GetTransform()->SetParent(parent);
        // Init records the id the object belongs to, which is the pool the final check finds it
        // waiting in.
        effect->AddComponent<Core::Pools::PooledBehaviour>()->Init("vfx_soul");
    }
    // Both objects are fetched before the run, so the checks do not depend on the order of the
    // children afterwards.
    auto* first = parent->GetChild(0)->GetGameObject();
    auto* second = parent->GetChild(1)->GetGameObject();
    auto run = action.Execute(nullptr, {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(Waiting("vfx_soul"), 1u);
}

// Without asyncContinuation the task lasts as long as the animation. With it the task is complete
// at once while the animation carries on over the next frames.
TEST_F(GameplayEffectActionsTest, TheBreakAnimationWaitsUnlessAsyncAndChecksEveryRendererOnValidation) {
    auto* crate = Engine::GameObject::Create("Crate");
    auto* board =
        Engine::GameObject::Create("Board", crate->GetTransform())->AddComponent<Engine::MeshRenderer>();
    auto spread = std::make_shared<Core::Gameplay::Actions::Effects::Providers::BreakableSpreadAnimation>();
    spread->duration = 0.2f;
    PlayBreakAnimationAction action;
    action.breakableAnimationProvider = spread;
    // The action starts with no renderers, and validation collects those below the crate, here
    // just the board.
    action.Validate(crate);
    ASSERT_EQ(action.meshRenderers.size(), 1u);
    EXPECT_EQ(action.meshRenderers[0].Get(), board);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // Reads the property block again at each call, so it gives the spread as it is at that moment.
    const auto spreadOf = [board] {
        Engine::MaterialPropertyBlock block;
        board->GetPropertyBlock(block);
        return block.GetFloat(
            Core::Gameplay::Actions::Effects::Providers::BreakableSpreadAnimation::SpreadPropertyHash());
    };
    auto run = action.Execute(crate, {});
    EXPECT_FALSE(run.IsCompleted());
    // 6 frames of 0.05 make 0.3 seconds, past the duration of 0.2, so the spread has reached its
    // end value of 1.
    Frames(6, 0.05f);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FLOAT_EQ(spreadOf(), 1.0f);

    // Appearance plays the spread the other way, ending at 0.
    spread->appearance = true;
    action.asyncContinuation = true;
    auto background = action.Execute(crate, {});
    EXPECT_TRUE(background.IsCompleted());
    // Still above 0 although the task is complete, so the animation is under way. The next 6
    // frames take it to 0.
    EXPECT_GT(spreadOf(), 0.0f);
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(spreadOf(), 0.0f);

    // A root object outside the crate, added by hand. Validation must check the renderers already
    // in the list and not just replace them with those it finds.
    auto* outside = Engine::GameObject::Create("Shelf")->AddComponent<Engine::MeshRenderer>();
    action.meshRenderers.push_back(outside);
    action.Validate(crate);
    // The whole error list is compared, so the board, which lies inside the crate, must not be
    // reported along with the shelf.
    EXPECT_EQ(
        log->Lines(Engine::LogType::Error),
        (std::vector<std::string>{"[Crate] PlayBreakAnimationAction: Value must not be outside prefab"}));
}

}  // namespace
}  // namespace CoreTests
