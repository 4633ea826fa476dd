/*
 * Checks the order of layout passes by letting each UI object append its name and axis to one
 * shared list, which is compared with the whole expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"
#include "Utils/LayoutUtils.h"

namespace {

std::vector<std::string> calls;

class RecordingLayout : public Engine::UIBehaviour, public Engine::ILayoutController {
public:
    void SetLayoutHorizontal() override { calls.push_back(Name() + ":H"); }
    void SetLayoutVertical() override { calls.push_back(Name() + ":V"); }
};

Engine::GameObject* Ui(const char* name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    object->AddComponent<RecordingLayout>();
    return object;
}

}  // namespace

TEST(LayoutUtilsTest, RebuildsChildrenBeforeParentsAndSkipsNonUiBranches) {
    Engine::Runtime runtime;
    auto* root = Ui("root", nullptr);
    auto* a = Ui("a", root->GetTransform());
    Ui("ga", a->GetTransform());
    auto* plain = Engine::GameObject::Create("plain", root->GetTransform());
    Ui("c", plain->GetTransform());

    // Building the tree may already have recorded passes, so the list is emptied first.
    calls.clear();
    Utils::LayoutUtils::RebuildLayout(root->GetTransform());
    // Each rebuild covers the object's whole subtree, H before V, so ga is laid out three times.
    // Nothing from c appears, because plain above it has no RectTransform.
    EXPECT_EQ(calls, (std::vector<std::string>{"ga:H", "ga:V",                                       // ga
                                               "a:H", "ga:H", "a:V", "ga:V",                         // a
                                               "root:H", "a:H", "ga:H", "root:V", "a:V", "ga:V"}));  // root

    calls.clear();
    // Starting at a non-UI object or at null does nothing.
    Utils::LayoutUtils::RebuildLayout(plain->GetTransform());
    Utils::LayoutUtils::RebuildLayout(nullptr);
    EXPECT_TRUE(calls.empty());
}
