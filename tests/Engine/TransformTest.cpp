/*
 * Checks the transform hierarchy: conversion between local and world values, reparenting, lookup
 * by path, sibling order and moves between scenes. The tests build small trees through Make,
 * change them, and compare both the local and the world side, since a wrong conversion can leave
 * one of them looking right. The expected numbers follow a convention in which a turn of 90
 * degrees about y takes +z to +x and +x to -z.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

class TransformTest : public ::testing::Test {
protected:
    // Without a parent the object becomes a root of the active scene, which is why the scene tests
    // switch the active scene before calling this. The returned pointer is not owned by the
    // caller.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }

    // At (10,0,0), turned by 90 degrees about y and scaled by 2.
    Transform* TurnedScaledParent() {
        Transform* parent = Make("parent");
        parent->SetPosition({10, 0, 0});
        parent->SetEulerAngles({0, 90, 0});
        parent->SetLocalScale({2, 2, 2});
        return parent;
    }
    // At (1,2,3), turned by 45 degrees about y, in no parent yet.
    Transform* LooseChild() {
        Transform* child = Make("child");
        child->SetPosition({1, 2, 3});
        child->SetEulerAngles({0, 45, 0});
        return child;
    }

    // Lists the direct children in sibling order, so one comparison checks both membership and
    // order.
    static std::vector<std::string> Names(const Transform& t) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < t.ChildCount(); ++i) names.push_back(t.GetChild(i)->Name());
        return names;
    }

    // GoogleTest builds a new fixture for each test, so root indices and object counts start from
    // a fresh runtime.
    Engine::Runtime runtime;
};

TEST_F(TransformTest, SetParentKeepingWorldValuesUnderATurnedScaledParent) {
    Transform* parent = TurnedScaledParent();
    Transform* child = LooseChild();

    // With true the world values stay and the local ones are recomputed: the parent's turn is
    // taken out (45 - 90 = -45 degrees) and its scale divided out (1 / 2 = 0.5).
    child->SetParent(parent, true);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(child->Rotation(), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(child->LossyScale(), Vector3(1, 1, 1));
    // (1,2,3) - (10,0,0) turned back by 90 degrees and halved.
    EXPECT_EQ(child->LocalPosition(), Vector3(-1.5f, 1, -4.5f));
    EXPECT_EQ(child->LocalRotation(), Quaternion::Euler(0, -45, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    // Leaving the parent runs the same conversion backwards: a local scale of 0.5 under a parent
    // scale of 2 becomes 1 again.
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(child->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TransformTest, SetParentKeepingLocalValuesMovesTheObjectWithItsParent) {
    Transform* parent = TurnedScaledParent();
    Transform* child = LooseChild();

    // With false the local values stay and the world ones follow from the parent: 45 + 90 = 135
    // degrees and a scale of 1 * 2.
    child->SetParent(parent, false);
    EXPECT_EQ(child->LocalPosition(), Vector3(1, 2, 3));
    // (10,0,0) + turn90((2,4,6)) = (10,0,0) + (6,4,-2)
    EXPECT_EQ(child->Position(), Vector3(16, 4, -2));
    EXPECT_EQ(child->Rotation(), Quaternion::Euler(0, 135, 0));
    EXPECT_EQ(child->LossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->Forward(), Quaternion::Euler(0, 135, 0) * Vector3::Forward());
}

TEST_F(TransformTest, WorldPointsRoundTripThroughADeepHierarchy) {
    Transform* a = Make("a");
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalEulerAngles({30, 60, 10});
    a->SetLocalScale({2, 3, 4});
    Transform* b = Make("b", a);
    b->SetLocalPosition({-4, 0, 2});
    b->SetLocalEulerAngles({0, 0, 90});
    b->SetLocalScale({0.5f, 1, 1});

    const Vector3 point{0.25f, -1, 7};
    EXPECT_EQ(b->InverseTransformPoint(b->TransformPoint(point)), point);
    // A local position is expressed in the parent's space, so it goes through a's transform; b's
    // own turn and scale play no part in it.
    EXPECT_EQ(b->Position(), a->TransformPoint(b->LocalPosition()));
    // World setters have to solve for the local value under a parent that is moved, turned and
    // unevenly scaled; reading the world value back proves the solution.
    b->SetPosition({5, 5, 5});
    EXPECT_EQ(b->Position(), Vector3(5, 5, 5));
    b->SetRotation(Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(b->Rotation(), Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(b->InverseTransformDirection(b->TransformDirection(Vector3::Up())), Vector3::Up());
}

TEST_F(TransformTest, NonUniformParentScaleIsDividedOutWhenKeepingWorldScale) {
    Transform* parent = Make("parent");
    parent->SetLocalScale({2, 4, 8});
    Transform* child = Make("child");
    child->SetLocalScale({1, 2, 3});
    // Leaving out the second argument keeps world values. The scale is divided axis by axis: 1/2,
    // 2/4 and 3/8.
    child->SetParent(parent);
    EXPECT_EQ(child->LocalScale(), Vector3(0.5f, 0.5f, 0.375f));
    EXPECT_EQ(child->LossyScale(), Vector3(1, 2, 3));
}

TEST_F(TransformTest, FindWalksNamesAndPathsIncludingInactiveChildren) {
    Transform* root = Make("root");
    // Two siblings share the name "a", and only the second holds "b", so a search that settles for
    // the first match would miss "a/b".
    Transform* firstA = Make("a", root);
    Make("x", firstA);
    Transform* secondA = Make("a", root);
    Transform* b = Make("b", secondA);
    Transform* c = Make("c", b);
    b->GetGameObject()->SetActive(false);

    struct Case {
        const char* path;
        Transform* expected;
    };
    // An empty name matches no child, so both the empty path and the one with a trailing slash
    // find nothing.
    const Case cases[] = {
        {"a", firstA},
        {"a/b", b},  // The first "a" has no "b"; the second one has.
        {"a/b/c", c},
        {"a/x", firstA->GetChild(0)},
        {"b", nullptr},  // Not a direct child.
        {"a/b/missing", nullptr},
        {"", nullptr},
        {"a/", nullptr},
    };
    for (const Case& tc : cases) EXPECT_EQ(root->Find(tc.path), tc.expected) << "path '" << tc.path << "'";
}

TEST_F(TransformTest, SiblingIndicesReorderChildrenAndRoots) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    EXPECT_EQ(c->GetSiblingIndex(), 2u);

    // A move takes the child out of the list and puts it back at the new index, while the others
    // keep their relative order.
    c->SetAsFirstSibling();
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"c", "a", "b"}));
    a->SetAsLastSibling();
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"c", "b", "a"}));
    c->SetSiblingIndex(1);
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"b", "c", "a"}));
    // An index past the end is clamped to the last place, here 2.
    b->SetSiblingIndex(99);
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2u);

    Transform* other = Make("other");
    // Roots have sibling indices too: "root" holds 0, so the new object gets 1.
    EXPECT_EQ(other->GetSiblingIndex(), 1u);
    other->SetAsFirstSibling();
    auto roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "other");
}

TEST_F(TransformTest, HierarchyQueriesAndErrors) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    Transform* grandchild = Make("grandchild", child);

    EXPECT_EQ(grandchild->Root(), root);
    EXPECT_TRUE(grandchild->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(grandchild));
    EXPECT_EQ(root->ChildCount(), 1u);
    EXPECT_THROW(root->GetChild(1), std::out_of_range);
    // Either call would close a loop in the tree, so it has to be refused before any link is
    // changed.
    EXPECT_THROW(root->SetParent(grandchild), std::invalid_argument);
    EXPECT_THROW(root->SetParent(root), std::invalid_argument);
    EXPECT_EQ(root->Parent(), nullptr) << "a refused SetParent changes nothing";

    // The move removes the object from its old parent's list and appends it to the new one, after
    // "child".
    grandchild->SetParent(root);
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(child->ChildCount(), 0u);
    EXPECT_EQ(grandchild->GetSiblingIndex(), 1u);
}

TEST_F(TransformTest, JoiningAParentInAnotherSceneMovesTheSubtree) {
    Engine::SceneManager::RegisterScene("TransformTest.Other", [](Engine::Scene&) {});
    Transform* mover = Make("mover");
    Transform* passenger = Make("passenger", mover);
    Engine::SceneManager::LoadScene("TransformTest.Other", Engine::LoadSceneMode::Additive);
    Engine::Scene* other = Engine::SceneManager::GetSceneByName("TransformTest.Other");
    ASSERT_NE(other, nullptr);
    // Has to come before host is made, since new roots go into the active scene; mover and
    // passenger were made earlier and stay in the first one.
    Engine::SceneManager::SetActiveScene(*other);
    Transform* host = Make("host");

    mover->SetParent(host);
    // The passenger was not reparented itself, so its scene shows that the whole subtree moved
    // along.
    EXPECT_EQ(&passenger->GetGameObject()->GetScene(), other);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Empty")->GetRootGameObjects().empty());
    Engine::SceneManager::UnloadScene("TransformTest.Other");
    // Unloading the one scene leaves no object behind, so nothing of the subtree was still held by
    // the first scene.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<GameObject>().size(), 0u);
}

}  // namespace
