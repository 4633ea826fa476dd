/*
 * Runs tag-driven actions against a small scene of a chest, a body and a lid, and checks what they
 * leave behind on the taggable, the renderer, the objects pool and the log. The base fixture
 * builds the scene and ties the lid to the Danger tag; the derived fixture adds an assets manager
 * and a pool, and needs the base set-up to run first because its spawn point hangs under the
 * chest. Actions go through RunNow, which insists that the returned task is already finished, or
 * are executed by hand where a failure is expected. Time passes where a test calls Frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/TagEffectActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/GameObject.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Taggable/Taggable.h"

namespace CoreTests {
namespace {

using Core::Gameplay::GameplaySystem::Actions::Effects::InteractiveColorBasedOnTagAction;
using Core::Gameplay::GameplaySystem::Actions::Effects::VFXSpawnBasedOnTagAction;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::Actions::TagAddAction;
using Core::Gameplay::InteractionSystem::Actions::TagRemoveAction;
using Gameplay::Taggable::TagNames;

// A chest whose taggable (on a child) shows a lid when its Danger tag goes on and hides it when it goes off.
class TagActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        chest = Engine::GameObject::Create("Chest");
        body = Engine::GameObject::Create("Body", chest->GetTransform());
        lid = Engine::GameObject::Create("Lid", chest->GetTransform());
        // Starts hidden, so a lid seen active later must have been shown by the add sequence.
        lid->SetActive(false);
        taggable = body->AddComponent<Gameplay::Taggable::Taggable>();
        Gameplay::Taggable::Taggable::TagAction onDanger;
        onDanger._tagName = TagNames::Danger;
        auto show = std::make_shared<Core::Gameplay::Actions::EnableGameObjectAction>();
        show->m_gameObject = lid;
        auto hide = std::make_shared<Core::Gameplay::Actions::DisableGameObjectAction>();
        hide->m_gameObject = lid;
        onDanger._addActions = std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
            Core::Gameplay::Actions::ActionsSequence::ActionList{show});
        onDanger._removeActions = std::make_shared<Core::Gameplay::Actions::ActionsSequence>(
            Core::Gameplay::Actions::ActionsSequence::ActionList{hide});
        taggable->_tagActions.push_back(onDanger);
        renderer = body->AddComponent<Engine::MeshRenderer>();
    }

    // Executes an action that must finish without waiting for a frame. Result is taken afterwards
    // so that an exception held by the task fails the test instead of being lost. ASSERT_TRUE
    // returns from this helper alone, so the calling test carries on after a failed check.
    template <class A>
    static void RunNow(A& action, InteractEventArgs args = {}) {
        auto run = action.Execute(args, {});
        ASSERT_TRUE(run.IsCompleted());
        std::move(run).Result();
    }
    template <class A>
    static void RunNow(A& action, Engine::GameObject* data) {
        auto run = action.Execute(data, {});
        ASSERT_TRUE(run.IsCompleted());
        std::move(run).Result();
    }

    Engine::GameObject* chest = nullptr;
    Engine::GameObject* body = nullptr;
    Engine::GameObject* lid = nullptr;
    Gameplay::Taggable::Taggable* taggable = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(TagActionsTest, TagActionsSwitchTheTagAndItsActionsRun) {
    TagAddAction add;
    add._tagName = TagNames::Danger;
    // Validate fills the empty _taggable: the chest carries no taggable itself, so the one on its
    // Body child has to be found.
    add.Validate(chest);
    EXPECT_EQ(add._taggable.Get(), taggable) << "found below the object";
    RunNow(add);
    EXPECT_TRUE(taggable->IsTag(TagNames::Danger));
    EXPECT_TRUE(lid->ActiveSelf());

    TagRemoveAction remove;
    remove._taggable = taggable;
    remove._tagName = TagNames::Danger;
    RunNow(remove);
    EXPECT_FALSE(taggable->IsTag(TagNames::Danger));
    EXPECT_FALSE(lid->ActiveSelf());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(TagActionsTest, TagActionsWithoutATaggableFailAndAreReportedExceptOnABaseTemplate) {
    TagAddAction add;
    add._tagName = TagNames::Danger;
    // Validate has not run, so _taggable is unset. Execute itself does not throw; the exception
    // waits in the finished task until Result is called.
    auto run = add.Execute(InteractEventArgs(), {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_THROW(std::move(run).Result(), Engine::MissingReferenceException);

    // The two objects differ in nothing but their name. The _Base one goes first, so the error
    // count is still zero when it is checked.
    add.Validate(Engine::GameObject::Create("Crate_Base"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    add.Validate(Engine::GameObject::Create("Crate"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Crate] TagAddAction: Value is required"}));
}

TEST_F(TagActionsTest, TheTintComesFromTheFirstMatchingPairOrTheDefaultAndKeepsTheBlocksOtherValues) {
    InteractiveColorBasedOnTagAction tint;
    tint._taggable = taggable;
    tint._renderer = renderer;
    tint._defaultColor = Engine::Color::Gray();
    // Array order decides. The taggable later gets Dialog and then Danger; Danger is the second
    // pair and Dialog the third, so yellow is expected and not blue.
    tint._tagColordPairs = {{TagNames::Blood, Engine::Color::Red()},
                            {TagNames::Danger, Engine::Color::Yellow()},
                            {TagNames::Dialog, Engine::Color::Blue()}};
    // Puts a value under an unrelated id on the renderer beforehand. An action that wrote a fresh
    // block instead of extending the present one would lose this 0.5.
    Engine::MaterialPropertyBlock earlier;
    earlier.SetFloat(7, 0.5f);
    renderer->SetPropertyBlock(earlier);

    const auto written = [this] {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block;
    };
    // No tag is on yet, so no pair matches and the default gray is used.
    RunNow(tint, chest);
    EXPECT_EQ(written().TryGetColor(InteractiveColorBasedOnTagAction::HighlightColorID()),
              Engine::Color::Gray());
    EXPECT_EQ(written().TryGetFloat(InteractiveColorBasedOnTagAction::IsInteractiveID()), 1.0f);
    EXPECT_EQ(written().TryGetFloat(7), 0.5f) << "read from the renderer first";

    taggable->AddTag(TagNames::Dialog);
    taggable->AddTag(TagNames::Danger);
    RunNow(tint, chest);
    EXPECT_EQ(written().TryGetColor(InteractiveColorBasedOnTagAction::HighlightColorID()),
              Engine::Color::Yellow())
        << "the first pair in array order, not the first tag added";
}

class VFXSpawnBasedOnTagTest : public TagActionsTest {
protected:
    void SetUp() override {
        TagActionsTest::SetUp();
        // The doubles are registered application-wide because the spawn action is given neither of
        // them directly. The fixture keeps its own pointers to look at them after a run.
        Core::App::SetAssetsManager(assets);
        Core::App::SetObjectsPool(pool);
        point = Engine::GameObject::Create("Spout", chest->GetTransform())->GetTransform();
        point->SetPosition({2.0f, 0.0f, 0.0f});
        spawn.taggable = taggable;
        spawn.point = point;
        spawn.lifetime = 0.5f;
        spawn.tagVfxIdPairs = {{TagNames::Danger, "vfx_red"}, {TagNames::Blood, "vfx_blood"}};
    }
    std::shared_ptr<CountingAssetsManager> assets = std::make_shared<CountingAssetsManager>();
    std::shared_ptr<Core::Pools::ObjectsPool> pool = std::make_shared<Core::Pools::ObjectsPool>();
    Engine::Transform* point = nullptr;
    VFXSpawnBasedOnTagAction spawn;
};

// The third run has both tags on, and the pairs list Danger before Blood, so vfx_blood is spawned.
// This is the opposite of the tint action, where the first match counts.
TEST_F(VFXSpawnBasedOnTagTest, TheLastMatchingPairWinsThenTheDefaultAndAnEmptyDefaultSpawnsNothing) {
    RunNow(spawn, chest);
    EXPECT_TRUE(assets->created.empty()) << "no tag, no default";

    spawn.defaultVfxId = "vfx_dust";
    // Still no tag on, so this run takes the default and accounts for vfx_dust as the first entry
    // in the list below.
    RunNow(spawn, chest);
    taggable->AddTag(TagNames::Blood);
    taggable->AddTag(TagNames::Danger);
    RunNow(spawn, chest);
    EXPECT_EQ(assets->created, (std::vector<std::string>{"vfx_dust", "vfx_blood"}));

    const auto* blood = pool->TryGetPool("vfx_blood");
    ASSERT_NE(blood, nullptr);
    // 12 frames of 0.05 make 0.6, just past the lifetime of 0.5 given in SetUp.
    Frames(12, 0.05f);
    EXPECT_EQ(blood->CountInactive(), 1u) << "back after its lifetime";
}

TEST_F(VFXSpawnBasedOnTagTest, AnInfiniteEffectStaysAndAnUnsetPointFailsOnlyWhenSomethingSpawns) {
    // Overrides the lifetime of 0.5 from SetUp: the 40 frames of 0.05 below make 2.0, four times
    // as long, and the effect must still be active.
    spawn.infiniteLifetime = true;
    spawn.joinToPoint = true;
    taggable->AddTag(TagNames::Danger);
    RunNow(spawn, chest);
    Frames(40, 0.05f);
    // joinToPoint makes the effect a child of the point, which is how the test reaches it without
    // asking the pool.
    ASSERT_EQ(point->ChildCount(), 1u);
    EXPECT_TRUE(point->GetChild(0)->GetGameObject()->ActiveSelf());

    spawn.point = nullptr;
    // Danger is still on, so there is an effect to place and the missing point becomes an error.
    auto failing = spawn.Execute(chest, {});
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(std::move(failing).Result(), Engine::MissingReferenceException);
    // With the tag off and no default id set, nothing is chosen to spawn, so the unset point is
    // not needed and the run succeeds.
    taggable->RemoveTag(TagNames::Danger);
    RunNow(spawn, chest);
}

TEST_F(VFXSpawnBasedOnTagTest, ValidationChecksThePairsIdsAndTheLifetime) {
    // One fault in a pair and one in the lifetime: both are reported in a single call, the pair
    // first. The two pairs from SetUp add no lines.
    spawn.tagVfxIdPairs.push_back({TagNames::Dialog, "vfx two"});
    spawn.lifetime = 0.0f;
    spawn.Validate(chest);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Chest] VFXSpawnBasedOnTagAction: White spaces is not allowed",
                                        "[Chest] VFXSpawnBasedOnTagAction: Value must not be 0"}));
    std::string error;
    // The id rule can be called on its own: it returns false and writes the reason into error,
    // without touching the log.
    EXPECT_FALSE(VFXSpawnBasedOnTagAction::TagVFXIdPair::ValidateVfxIdField("", error));
    EXPECT_EQ(error, "Value is required");
}

}  // namespace
}  // namespace CoreTests
