// The main camera is the first enabled camera, active in the hierarchy, on an object tagged "MainCamera":
// the others beside it, before it or instead of it are passed over.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Runtime.h"

namespace {

using Engine::Camera;
using Engine::GameObject;

Camera* TaggedCamera(const std::string& name, const std::string& tag = Engine::MainCameraTag) {
    auto* object = GameObject::Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

TEST(MainCameraTest, IsTheFirstEnabledActiveTaggedCamera) {
    struct Case {
        const char* name;
        // Makes the scene's cameras; the one expected, or nullptr for none.
        std::function<Camera*()> scene;
    };
    const std::vector<Case> cases{
        {"no camera", [] { return nullptr; }},
        {"an untagged camera",
         [] {
             TaggedCamera("Other", "Untagged");
             return nullptr;
         }},
        {"a disabled tagged camera",
         [] {
             TaggedCamera("Off")->SetEnabled(false);
             return nullptr;
         }},
        {"a tagged camera on an inactive object",
         [] {
             TaggedCamera("Away")->GetGameObject()->SetActive(false);
             return nullptr;
         }},
        {"a tagged object without a camera",
         [] {
             GameObject::Create("Empty")->SetTag(Engine::MainCameraTag);
             return nullptr;
         }},
        {"one passed over, then the main one",
         [] {
             TaggedCamera("Off")->SetEnabled(false);
             TaggedCamera("Other", "Untagged");
             return TaggedCamera("Main");
         }},
        {"two tagged cameras",
         [] {
             Camera* first = TaggedCamera("First");
             TaggedCamera("Second");
             return first;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime runtime;
        Camera* expected = c.scene();
        EXPECT_EQ(Engine::MainCamera(), expected);
    }
}

}  // namespace
