/*
 * Checks how game objects are recycled by key, first through the pool set, then through a single
 * pool, and last through the behaviour that returns its own object after a delay. Objects come
 * from an assets manager double installed in the App, whose lists of created and destroyed keys
 * show whether a Get made something new or reused a waiting instance. Active state and the name of
 * the parent show where an object stands: active while handed out, inactive while waiting. Time is
 * advanced by hand in frames of a given length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Pools/LazyObjectPool.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using Core::Pools::LazyObjectPool;
using Core::Pools::ObjectsPool;
using Engine::GameObject;

class ObjectsPoolTest : public EngineFixture {
protected:
    // The double is installed after the base setup and before a test's first Get, which needs an
    // assets manager to make an object.
    void SetUp() override {
        EngineFixture::SetUp();
        Core::App::SetAssetsManager(assets);
    }

    // Gives an empty string for an object without a parent, so a missing holder fails a comparison
    // instead of dereferencing null.
    static std::string ParentName(const GameObject* object) {
        const Engine::Transform* parent = object->GetTransform()->Parent();
        return parent ? parent->GetGameObject()->Name() : "";
    }

    // Built with the fixture object, before SetUp runs, so the pointer is already set when it is
    // handed to the App.
    std::shared_ptr<CountingAssetsManager> assets = std::make_shared<CountingAssetsManager>();
    ObjectsPool pool;
};

TEST_F(ObjectsPoolTest, HandsOutTheLastReleasedFirstAndMakesNewOnesWhenEmpty) {
    GameObject* a = pool.Get("vfx_hit");
    GameObject* b = pool.Get("vfx_hit");
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(ParentName(a), "[vfx_hit]") << "made under the holder";

    // Waiting instances form a stack. With a released first and b second, the next two calls to
    // Get return b and then a, and the third finds the pool empty and makes c. Five calls to Get
    // therefore leave just three entries in the created list.
    pool.Release("vfx_hit", a);
    pool.Release("vfx_hit", b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pool.TryGetPool("vfx_hit")->CountInactive(), 2u);

    EXPECT_EQ(pool.Get("vfx_hit"), b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(pool.Get("vfx_hit"), a);
    GameObject* c = pool.Get("vfx_hit");
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(assets->created, (std::vector<std::string>{"vfx_hit", "vfx_hit", "vfx_hit"}));
}

TEST_F(ObjectsPoolTest, ReleaseUnderANewKeyMakesItsPoolAndTheNextGetReturnsTheObject) {
    // Made directly and not through the assets manager, so the created list must stay empty to the
    // end: the later Get may return only this object.
    GameObject* stray = GameObject::Create("Marker");
    pool.Release("impact_marker", stray);
    EXPECT_FALSE(stray->ActiveSelf());
    EXPECT_EQ(ParentName(stray), "[impact_marker]");
    EXPECT_EQ(pool.Get("impact_marker"), stray);
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_TRUE(assets->created.empty());
}

TEST_F(ObjectsPoolTest, HoldersGoUnderTheRootOfTheLatestInit) {
    pool.Get("before");
    const LazyObjectPool* before = pool.TryGetPool("before");
    ASSERT_NE(before, nullptr);
    // The object from the first Get is still out, so this is a second instance. Both share the one
    // holder of their key.
    GameObject* early = pool.Get("before");
    EXPECT_EQ(early->GetTransform()->Parent()->Parent(), nullptr) << "no root before the first Init";

    // Each Init makes a new root with the same name, so the roots are told apart by pointer. A
    // holder made between the two calls stays under the earlier root.
    pool.Init();
    GameObject* first = pool.Get("first");
    pool.Init();
    GameObject* second = pool.Get("second");
    const Engine::Transform* firstRoot = first->GetTransform()->Parent()->Parent();
    const Engine::Transform* secondRoot = second->GetTransform()->Parent()->Parent();
    ASSERT_NE(firstRoot, nullptr);
    ASSERT_NE(secondRoot, nullptr);
    EXPECT_EQ(firstRoot->GetGameObject()->Name(), "[Pools]");
    EXPECT_EQ(secondRoot->GetGameObject()->Name(), "[Pools]");
    EXPECT_NE(firstRoot, secondRoot);
}

TEST_F(ObjectsPoolTest, ClearDestroysTheWaitingInstancesThroughTheAssetsManager) {
    GameObject* waiting = pool.Get("vfx_skill");
    GameObject* outside = pool.Get("vfx_skill");
    // One of the two instances goes back and the other stays out, so Clear has exactly one waiting
    // instance to destroy.
    pool.Release("vfx_skill", waiting);
    pool.Clear();
    EXPECT_EQ(assets->destroyed, std::vector<std::string>{"vfx_skill"});
    EXPECT_EQ(pool.TryGetPool("vfx_skill"), nullptr);
    Frames(1);
    const Engine::Ref<GameObject> outsideRef(outside);
    EXPECT_TRUE(outsideRef) << "instances out of the pool are left alone";

    // Clear removed the key, so this Get starts a new pool and makes the third object of the test.
    // The one still outside has no tie to that pool.
    GameObject* fresh = pool.Get("vfx_skill");
    EXPECT_NE(fresh, outside);
    EXPECT_EQ(assets->created.size(), 3u);
}

TEST_F(ObjectsPoolTest, FailuresReachTheCallerAndThePoolStays) {
    // Limits the double to one key, which makes the creation of any other key throw. The pool of
    // the unknown key is entered before its object is made, so it remains after the exception.
    assets->known = {"vfx_hit"};
    EXPECT_THROW(pool.Get("unknown_vfx"), std::out_of_range);
    EXPECT_NE(pool.TryGetPool("unknown_vfx"), nullptr);

    Core::App::SetAssetsManager(nullptr);
    // The key is a known one, which leaves the missing manager as the reason for the exception.
    EXPECT_THROW(pool.Get("vfx_hit"), std::logic_error);
}

TEST_F(ObjectsPoolTest, AWaitingInstanceDestroyedElsewhereIsNotHandedOut) {
    GameObject* a = pool.Get("vfx_hit");
    GameObject* b = pool.Get("vfx_hit");
    pool.Release("vfx_hit", a);
    pool.Release("vfx_hit", b);
    // b was released last and would be next in line. Destroying it behind the pool's back must
    // lower the count from 2 to 1 and let Get pass on to a.
    Engine::Object::DestroyImmediate(b);
    EXPECT_EQ(pool.TryGetPool("vfx_hit")->CountInactive(), 1u);
    EXPECT_EQ(pool.Get("vfx_hit"), a);
}

TEST_F(ObjectsPoolTest, KeepsAtMostTheMaximumOfWaitingInstances) {
    Engine::Transform* holder = GameObject::Create("holder")->GetTransform();
    LazyObjectPool lazy("dmg_number", holder);
    std::vector<GameObject*> made;
    // The bound is inclusive, so MaxSize + 1 objects are made. The pool is full when the last one
    // comes back, and that one goes to the assets manager for destruction, deactivated like the
    // others.
    for (std::size_t i = 0; i <= LazyObjectPool::MaxSize; ++i) made.push_back(lazy.Get());
    for (GameObject* object : made) lazy.Release(object);
    EXPECT_EQ(lazy.CountInactive(), LazyObjectPool::MaxSize);
    EXPECT_EQ(assets->destroyed, std::vector<std::string>{"dmg_number"});
    EXPECT_FALSE(made.back()->ActiveSelf());
}

TEST_F(ObjectsPoolTest, AScopedGetGivesTheObjectBackWhenItsHandleIsDisposed) {
    Engine::Transform* holder = GameObject::Create("holder")->GetTransform();
    LazyObjectPool lazy("path_point", holder);
    GameObject* object = nullptr;
    {
        // This overload passes the object through its argument and returns a handle that owns the
        // duty to release it. The inner block exists so that the handle's lifetime ends before the
        // final checks.
        auto handle = lazy.Get(object);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(lazy.CountInactive(), 0u);
        // Ownership moves here, so disposing the old handle must do nothing. The release happens
        // once, when the new owner leaves the block. A second release would put the same object in
        // the pool twice, and two callers could then receive it.
        auto moved = std::move(handle);
        handle.Dispose();
        EXPECT_EQ(lazy.CountInactive(), 0u) << "a moved-from handle releases nothing";
    }
    EXPECT_EQ(lazy.CountInactive(), 1u) << "released once, when the last owner went";
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(lazy.Get(), object);
}

class PooledBehaviourTest : public ObjectsPoolTest {
protected:
    // Pooled behaviours give their object back through the pool held by the App, so the tests of
    // this fixture use that shared pool and not the inherited member.
    void SetUp() override {
        ObjectsPoolTest::SetUp();
        Core::App::SetObjectsPool(shared);
    }
    void TearDown() override {
        // The time scale is global and a test here sets it to 0. Restoring it in the teardown
        // works even when a failed ASSERT leaves the test early.
        Engine::Time::SetTimeScale(1.0f);
        ObjectsPoolTest::TearDown();
    }

    std::shared_ptr<ObjectsPool> shared = std::make_shared<ObjectsPool>();
};

TEST_F(PooledBehaviourTest, ReleaseDelayedGivesTheObjectBackAfterTheDelayInGameTime) {
    GameObject* effect = shared->Get("vfx_blood");
    auto* pooled = effect->AddComponent<Core::Pools::PooledBehaviour>();
    // The release key differs from the key used for Get. The object must end up in a pool of the
    // new key, which the release itself creates.
    pooled->ReleaseDelayed("vfx_blood_done", 2.0f);
    EXPECT_EQ(pooled->Id(), "vfx_blood_done");

    // 19 frames of 0.1 s make 1.9 s of the 2 s delay. The 30 frames at scale 0 add nothing, and
    // two more bring the total to 2.1 s, which keeps the check clear of rounding at exactly 2.0.
    Frames(19, 0.1f);
    EXPECT_TRUE(effect->ActiveSelf()) << "1.9 s: still out";
    Engine::Time::SetTimeScale(0.0f);
    Frames(30, 0.1f);
    EXPECT_TRUE(effect->ActiveSelf()) << "no game time passes at scale 0";
    Engine::Time::SetTimeScale(1.0f);
    Frames(2, 0.1f);
    EXPECT_FALSE(effect->ActiveSelf());
    ASSERT_NE(shared->TryGetPool("vfx_blood_done"), nullptr);
    EXPECT_EQ(shared->TryGetPool("vfx_blood_done")->CountInactive(), 1u);
    EXPECT_EQ(shared->Get("vfx_blood_done"), effect);
}

TEST_F(PooledBehaviourTest, ADestroyedObjectIsNotReleased) {
    GameObject* effect = shared->Get("vfx_blood");
    effect->AddComponent<Core::Pools::PooledBehaviour>()->ReleaseDelayed("vfx_blood", 0.5f);
    Engine::Object::Destroy(effect);
    // Ten frames of 0.1 s run well past the 0.5 s delay. A release that was still pending would
    // have raised the count or logged an error by then.
    Frames(10, 0.1f);
    EXPECT_EQ(shared->TryGetPool("vfx_blood")->CountInactive(), 0u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace CoreTests
