/*
 * Records what input fields tell their listeners as lines in one shared list and compares the
 * whole list, so a missing, extra or misplaced event fails the test. Field builds an input field
 * with recorders on four of its events, and the tests then drive its text, submission and
 * selection. Selection goes through an EventSystem, which has to exist before Select has an
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    Engine::InputField* Field(const std::string& name) {
        auto* field =
            Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<Engine::InputField>();
        // Makes the recorder for one event. An entry is name, event and text with a space before
        // the text, so an event without text leaves a trailing space, as in "a select ".
        const auto note = [this, name](const char* what) {
            return [this, name, what](const std::string& text) {
                heard.push_back(name + " " + what + " " + text);
            };
        };
        field->OnValueChanged().AddListener(note("changed"));
        field->OnSubmit().AddListener(note("submit"));
        field->OnSelectEvent().AddListener(note("select"));
        field->OnDeselectEvent().AddListener(note("deselect"));
        return field;
    }

    Engine::Runtime runtime;
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, TextChangesReachTheLabelAndTheListenersOnlyWhenTheTextChanges) {
    auto* field = Field("a");
    auto* label = Engine::GameObject::Create<Engine::RectTransform>("label")->AddComponent<Engine::Text>();
    field->SetText("first");
    // Attaching the label has to bring over the text set earlier, since no change follows that
    // would do it.
    field->SetTextComponent(label);
    EXPECT_EQ(label->GetText(), "first");
    field->SetText("first");
    field->SetText("second");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(label->GetText(), "quiet");
    EXPECT_EQ(heard, (std::vector<std::string>{"a changed first", "a changed second"}));
}

TEST_F(InputFieldTest, AListenerThatSetsTheTextAgainIsHeardInsideTheFirstChange) {
    auto* field = Field("a");
    // The recorder from Field was added first and notes UP before this listener runs. The nested
    // SetText then reports up, which fails the comparison here and so ends the recursion.
    field->OnValueChanged().AddListener([field](const std::string& text) {
        if (text == "UP") field->SetText("up");
    });
    field->SetText("UP");
    EXPECT_EQ(field->GetText(), "up");
    EXPECT_EQ(heard, (std::vector<std::string>{"a changed UP", "a changed up"}));
}

TEST_F(InputFieldTest, SubmitNeedsAnInteractableField) {
    auto* field = Field("a");
    field->SetText("x");
    // Drops the entry made by SetText, so that the final comparison sees submissions alone.
    heard.clear();
    EXPECT_TRUE(field->Submit());
    field->SetInteractable(false);
    EXPECT_FALSE(field->Submit());
    EXPECT_EQ(heard, (std::vector<std::string>{"a submit x"}));
}

TEST_F(InputFieldTest, TheEventSystemHoldsOneSelectionAndTellsBothSidesOfAChange) {
    auto* a = Field("a");
    auto* b = Field("b");
    // Without an event system nothing is selected.
    a->Select();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(heard.empty());

    auto* events = Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
    a->Select();
    a->Select();
    // This one call has to yield two entries, the deselect of a before the select of b, while the
    // repeated a->Select() above yields none.
    b->Select();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"a select ", "a deselect ", "b select ", "b deselect "}));

    // A destroyed selection reads as none.
    a->Select();
    Engine::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

}  // namespace
