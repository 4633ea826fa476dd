/*
 * Checks a dropdown built by hand from small objects and templates. SetUp wires the view while its
 * root is inactive, then wakes it. A test calls Init with three terms and a callback that appends
 * to chosen, presses the created buttons, and compares the container's children with strings made
 * by Contents. The highlight, the label and the expanded state are looked at separately, because
 * choosing an option reports to the owner without redrawing the choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/RectTransform.h"
#include "UI/UIElements/Dropdown.h"

namespace UITests {
namespace {

using namespace UI::UIElements;

class DropdownTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("dropdown");
        // The root stays inactive until the last field is set, so the view wakes with its buttons,
        // containers and templates in place. Activating it earlier would wake it with empty
        // fields.
        root->SetActive(false);
        dropdown = root->AddComponent<DropdownView>();
        auto child = [root](const char* name) {
            return Engine::GameObject::Create<Engine::RectTransform>(name, root->GetTransform());
        };
        collapsed = child("collapsed");
        expanded = child("expanded");
        dropdown->collapsedStateObjects = {collapsed};
        dropdown->expandedStateObjects = {expanded};
        auto* label = child("label")->AddComponent<Engine::Localize>();
        dropdown->defaultElementLocalize = {label};
        dropdown->expandButton = child("expand")->AddComponent<Engine::Button>();
        dropdown->collapseButton = child("collapse")->AddComponent<Engine::Button>();
        dropdown->elementsContainer = child("elements")->GetTransform();
        dropdown->selectedObjectsContainer = child("markers")->GetTransform();
        auto* templates = Engine::GameObject::Create("templates");
        // The templates live under an inactive parent outside the dropdown, so they are neither
        // shown nor counted among the container's children.
        templates->SetActive(false);
        dropdown->elementTemplate =
            Engine::Prefab::Build(
                [](Engine::Transform* parent) {
                    auto* object = Engine::GameObject::Create<Engine::RectTransform>("option", parent);
                    object->SetActive(false);  // wires its fields before it wakes, as a prefab would
                    auto* element = object->AddComponent<DropdownElementView>();
                    element->localizations = {object->AddComponent<Engine::Localize>()};
                    element->selectedState = {Engine::GameObject::Create("on", object->GetTransform())};
                    element->unselectedState = {Engine::GameObject::Create("off", object->GetTransform())};
                    element->selectButton = object->AddComponent<Engine::Button>();
                    object->SetActive(true);
                    return object;
                },
                templates->GetTransform())
                ->GetComponent<DropdownElementView>();
        dropdown->separatorTemplate = Engine::Prefab::Build(
            [](Engine::Transform* parent) {
                return Engine::GameObject::Create<Engine::RectTransform>("separator", parent);
            },
            templates->GetTransform());
        dropdown->selectedViewTemplate =
            Engine::Prefab::Build(
                [](Engine::Transform* parent) {
                    auto* object = Engine::GameObject::Create<Engine::RectTransform>("marker", parent);
                    object->AddComponent<DropdownSelectedView>()->selectedIcon =
                        Engine::GameObject::Create("icon", object->GetTransform());
                    return object;
                },
                templates->GetTransform())
                ->GetComponent<DropdownSelectedView>();
        // With both switches on, three options give six children in the elements container and
        // three more in the markers container.
        dropdown->needSeparator = true;
        dropdown->needSelectedObjects = true;
        root->SetActive(true);
        this->label = label;
    }
    // Turns the container into one string per child, in child order, so that a single comparison
    // covers order, separators, terms and highlight. A child without an element view gives its
    // bare name; option 1 of Init(1) gives "option sort/old on". An option showing both states
    // would read "on off" and fail the match. Index 0 of the three lists is read unchecked, so a
    // template must fill each of them.
    std::vector<std::string> Contents() const {
        std::vector<std::string> names;
        auto* container = dropdown->elementsContainer.Get();
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            auto* object = container->GetChild(i)->GetGameObject();
            std::string name = object->Name();
            if (auto* element = object->GetComponent<DropdownElementView>())
                name += " " + element->localizations[0]->Term() +
                        (element->selectedState[0]->ActiveSelf() ? " on" : "") +
                        (element->unselectedState[0]->ActiveSelf() ? " off" : "");
            names.push_back(name);
        }
        return names;
    }
    // The callback captures the fixture and only records the index, which lets a test see both the
    // value passed and the number of calls.
    void Init(int defaultElement) {
        dropdown->Init(
            {"sort/new", "sort/old", "sort/read"}, [this](int i) { chosen.push_back(i); }, defaultElement);
    }

    DropdownView* dropdown = nullptr;
    Engine::GameObject* collapsed = nullptr;
    Engine::GameObject* expanded = nullptr;
    Engine::Localize* label = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, InitBuildsSeparatedOptionsWithTheDefaultChosenAndCollapsed) {
    // The dropdown is expanded first, so the collapsed state checked below has to come from Init
    // and not from the state it woke in.
    dropdown->SetExpandState(true);
    Init(1);
    EXPECT_EQ(Contents(),
              (std::vector<std::string>{"separator", "option sort/new off", "separator", "option sort/old on",
                                        "separator", "option sort/read off"}));
    EXPECT_EQ(label->Term(), "sort/old");
    EXPECT_TRUE(collapsed->ActiveSelf());
    EXPECT_FALSE(expanded->ActiveSelf());
    // Stops the test here if the count is wrong, since the loop indexes the markers 0 to 2. With
    // default 1 only the middle icon is active.
    ASSERT_EQ(dropdown->SelectedObjects().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dropdown->SelectedObjects()[i]->selectedIcon->ActiveSelf(), i == 1) << i;
}

TEST_F(DropdownTest, SelectingTellsTheOwnerAndCollapsesWithoutChangingTheLooks) {
    Init(1);
    EXPECT_TRUE(dropdown->expandButton->Press());
    EXPECT_TRUE(expanded->ActiveSelf());
    EXPECT_FALSE(collapsed->ActiveSelf());
    // Option 2 is pressed while 1 is the default. The owner receives 2 and the list collapses, yet
    // element 1 keeps its selected look and the label still reads "sort/old".
    EXPECT_TRUE(dropdown->CreatedElements()[2]->selectButton->Press());
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_TRUE(collapsed->ActiveSelf());
    EXPECT_TRUE(dropdown->CreatedElements()[1]->selectedState[0]->ActiveSelf());
    EXPECT_FALSE(dropdown->CreatedElements()[2]->selectedState[0]->ActiveSelf());
    EXPECT_EQ(label->Term(), "sort/old");
    // Expands once more, because the press on the option has already collapsed the list and the
    // collapse button needs an open one to prove anything.
    dropdown->expandButton->Press();
    EXPECT_TRUE(dropdown->collapseButton->Press());
    EXPECT_TRUE(collapsed->ActiveSelf());
}

TEST_F(DropdownTest, ASecondInitLeavesNothingOfTheFirst) {
    Init(0);
    Init(2);
    // One frame passes before counting, so the test makes no demand on what the container holds
    // during the frame of the second Init itself.
    Frames(1);
    EXPECT_EQ(Contents(),
              (std::vector<std::string>{"separator", "option sort/new off", "separator",
                                        "option sort/old off", "separator", "option sort/read on"}));
    // Three markers and not six: the markers of the first Init must go as well as its options and
    // separators.
    EXPECT_EQ(dropdown->selectedObjectsContainer->ChildCount(), 3u);
    EXPECT_EQ(label->Term(), "sort/read");
}

}  // namespace
}  // namespace UITests
