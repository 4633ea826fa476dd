/*
 * Tests a component that places pooled effects along a list of points when its object is enabled
 * and gives them back when it is disabled, both one frame later. The fixture registers a counting
 * assets manager and a fresh pool with Core::App, where the builder's effects come from.
 * MakeBuilder prepares a builder on an inactive object; a test then activates holder, advances
 * with Frames and compares the placed effects, the container's children, the pool's counts and the
 * number of instances created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Doubles/RuntimeFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Transform.h"
#include "Utils/SplinePathBuilder.h"

using Engine::GameObject;
using Engine::Vector3;
using Utils::SplinePathBuilder;

namespace {

class SplinePathBuilderTest : public UtilsTest::RuntimeFixture {
protected:
    // The base fixture is set up first and torn down last, so the services are registered and
    // removed while its runtime exists.
    void SetUp() override {
        RuntimeFixture::SetUp();
        Core::App::SetAssetsManager(assets);
        Core::App::SetObjectsPool(pool);
    }

    void TearDown() override {
        // App keeps the services globally. Clearing them stops a later test from using this test's
        // pool.
        Core::App::SetObjectsPool(nullptr);
        Core::App::SetAssetsManager(nullptr);
        RuntimeFixture::TearDown();
    }

    // A builder on an inactive object, set up as the scene would be; activate the object to enable it.
    SplinePathBuilder* MakeBuilder(std::vector<std::string> vfxs, std::size_t pointCount) {
        // Overwrites holder and container, so after a second call both refer to the newest
        // builder.
        holder = Make("Path");
        // Must come before AddComponent. On an active object the component would be enabled before
        // its ids, container and points are set.
        holder->SetActive(false);
        container = Make("Container", holder)->GetTransform();
        auto* builder = holder->AddComponent<SplinePathBuilder>();
        builder->SetVfxs(std::move(vfxs));
        builder->SetContainer(container);
        std::vector<SplinePathBuilder::SpawnPoint> points;
        for (std::size_t i = 0; i < pointCount; ++i) {
            // Point i lies at (i, 0, 2i) and is turned by 10i degrees about y: point 3 is at (3,
            // 0, 6) with 30 degrees. The placement test computes the same values again, so change
            // both together.
            const float f = static_cast<float>(i);
            points.push_back({Vector3(f, 0.0f, 2.0f * f), Vector3(0.0f, 10.0f * f, 0.0f)});
        }
        builder->SetPoints(points);
        return builder;
    }

    // A null reference becomes "<missing>", so a lost effect shows up as a readable mismatch
    // instead of a crash.
    std::vector<std::string> PlacedIds(const SplinePathBuilder& builder) const {
        std::vector<std::string> ids;
        for (const auto& ref : builder.CurrentPoints()) ids.push_back(ref ? ref->Id() : "<missing>");
        return ids;
    }

    // googletest builds a new fixture object for each test, so the created list and the pool start
    // empty.
    std::shared_ptr<CoreTests::CountingAssetsManager> assets =
        std::make_shared<CoreTests::CountingAssetsManager>();
    std::shared_ptr<Core::Pools::ObjectsPool> pool = std::make_shared<Core::Pools::ObjectsPool>();
    GameObject* holder = nullptr;
    Engine::Transform* container = nullptr;
};

}  // namespace

TEST_F(SplinePathBuilderTest, PlacesTheEffectIdsInTurnOneFrameAfterEnabling) {
    auto* builder = MakeBuilder({"vfx_a", "vfx_b"}, 5);
    holder->SetActive(true);
    EXPECT_TRUE(builder->CurrentPoints().empty()) << "not before the next frame";
    Frames(1);
    // The ids repeat by index modulo 2, so the fifth point, index 4, gets vfx_a again.
    EXPECT_EQ(PlacedIds(*builder), (std::vector<std::string>{"vfx_a", "vfx_b", "vfx_a", "vfx_b", "vfx_a"}));
    ASSERT_EQ(container->ChildCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& placed = builder->CurrentPoints()[i];
        Engine::Transform* t = placed->GetTransform();
        const float f = static_cast<float>(i);
        EXPECT_EQ(t->Parent(), container);
        // Position and rotation are compared in local space, relative to the container.
        EXPECT_EQ(t->LocalPosition(), Vector3(f, 0.0f, 2.0f * f)) << i;
        EXPECT_EQ(t->LocalRotation(), Engine::Quaternion::Euler(0.0f, 10.0f * f, 0.0f)) << i;
        EXPECT_TRUE(placed->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(placed->GetGameObject()->Name(), placed->Id()) << "the instance of its own id";
    }
}

TEST_F(SplinePathBuilderTest, GivesTheEffectsBackOneFrameAfterDisablingAndReusesThem) {
    auto* builder = MakeBuilder({"vfx_a", "vfx_b"}, 3);
    holder->SetActive(true);
    Frames(1);
    // Keeps the raw object pointers before disabling, because CurrentPoints is empty afterwards
    // and the objects must still be checked.
    std::vector<GameObject*> first;
    for (const auto& ref : builder->CurrentPoints()) first.push_back(ref->GetGameObject());

    holder->SetActive(false);
    EXPECT_EQ(builder->CurrentPoints().size(), 3u) << "not before the next frame";
    Frames(1);
    EXPECT_TRUE(builder->CurrentPoints().empty());
    EXPECT_EQ(container->ChildCount(), 0u);
    // Three points took a, b, a, so two instances go back to the first pool and one to the second.
    // They are deactivated and leave the container, but are not destroyed.
    EXPECT_EQ(pool->TryGetPool("vfx_a")->CountInactive(), 2u);
    EXPECT_EQ(pool->TryGetPool("vfx_b")->CountInactive(), 1u);
    for (GameObject* object : first) EXPECT_FALSE(object->ActiveSelf());

    holder->SetActive(true);
    Frames(1);
    // Still the three instances of the first round; a builder that loaded new ones would bring the
    // count to six.
    EXPECT_EQ(assets->created.size(), 3u) << "the pooled instances come back";
    EXPECT_EQ(PlacedIds(*builder), (std::vector<std::string>{"vfx_a", "vfx_b", "vfx_a"}));
}

TEST_F(SplinePathBuilderTest, CreatingAgainFirstGivesTheCurrentEffectsBack) {
    auto* builder = MakeBuilder({"vfx_a"}, 2);
    holder->SetActive(true);
    Frames(1);
    // A direct call places at once, without waiting for a frame. The old effects must go back to
    // the pool before new ones are taken, otherwise created would grow to 4.
    builder->CreatePoints();
    EXPECT_EQ(builder->CurrentPoints().size(), 2u);
    EXPECT_EQ(container->ChildCount(), 2u);
    EXPECT_EQ(assets->created.size(), 2u);
    // An effect that already carries a PooledBehaviour keeps that one.
    for (const auto& ref : builder->CurrentPoints()) {
        EXPECT_EQ(ref->GetGameObject()->GetComponents<Core::Pools::PooledBehaviour>().size(), 1u);
    }
}

TEST_F(SplinePathBuilderTest, NothingHappensAfterTheComponentIsDestroyed) {
    auto* builder = MakeBuilder({"vfx_a"}, 2);
    holder->SetActive(true);
    // Destroys the component between enabling and the next frame. The pending placement must not
    // run, so nothing is created and no pool for the id appears.
    Engine::Object::DestroyImmediate(builder);
    Frames(2);
    EXPECT_TRUE(assets->created.empty());
    EXPECT_EQ(pool->TryGetPool("vfx_a"), nullptr);

    auto* placedThenDestroyed = MakeBuilder({"vfx_a"}, 2);
    holder->SetActive(true);
    Frames(1);
    // The first half created nothing, so these two instances belong to the second builder.
    ASSERT_EQ(assets->created.size(), 2u);
    Engine::Object::DestroyImmediate(placedThenDestroyed);
    Frames(2);
    EXPECT_EQ(pool->TryGetPool("vfx_a")->CountInactive(), 0u) << "destroyed: its effects are not given back";
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << "the cancelled waits are no failures";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SplinePathBuilderTest, PointsNeedEffectIds) {
    auto* builder = MakeBuilder({}, 2);
    // Without ids there is nothing to cycle through, so two points throw. With zero points no id
    // is needed and an empty list is fine.
    EXPECT_THROW(builder->CreatePoints(), std::logic_error);
    auto* empty = MakeBuilder({}, 0);
    EXPECT_NO_THROW(empty->CreatePoints());
    EXPECT_TRUE(empty->CurrentPoints().empty());
}
