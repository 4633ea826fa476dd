/*
 * Drives one keyword element through a small hand-built hierarchy: a number text, an input field
 * with its label, and a button. SetUp wires these parts together and subscribes to the element's
 * five events, each of which appends a line to a shared list. The tests act on the input, the
 * button or the element and compare that list, so they check the order and number of events as
 * well as their content. The list is cleared after Initialize wherever only later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::UIComponents::AccountKeyword;

// The base SetUp runs first, and the element gets its references before any test calls Initialize.
// Tests call Initialize themselves, since some of them prepare the input's state beforehand.
class AccountKeywordTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("AccountKeyword");
        keyword = root->AddComponent<AccountKeyword>();
        number = Engine::GameObject::Create<Engine::RectTransform>("Number", root->GetTransform())
                     ->AddComponent<Engine::Text>();
        auto* inputObject = Engine::GameObject::Create<Engine::RectTransform>("Input", root->GetTransform());
        input = inputObject->AddComponent<Engine::InputField>();
        label = Engine::GameObject::Create<Engine::RectTransform>("Label", inputObject->GetTransform())
                    ->AddComponent<Engine::Text>();
        input->SetTextComponent(label);
        button = Engine::GameObject::Create<Engine::RectTransform>("Button", root->GetTransform())
                     ->AddComponent<Engine::Button>();
        keyword->SetReferences(number, input, button);
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        // This event also carries the text, which is recorded after the word "changed", so an
        // empty text leaves "changed " with its trailing space.
        subscriptions.push_back(
            keyword->OnInputChanged.Subscribe([this](AccountKeyword* k, const std::string& t) {
                EXPECT_EQ(k, keyword);
                heard.push_back("changed " + t);
            }));
        // Builds a handler for the events that carry only the element. The inner lambda copies the
        // pointer to the literal, so it stays valid after this local is gone.
        const auto note = [this](const char* what) {
            return [this, what](AccountKeyword* k) {
                EXPECT_EQ(k, keyword);
                heard.push_back(what);
            };
        };
        subscriptions.push_back(keyword->OnInputFinished.Subscribe(note("finished")));
        subscriptions.push_back(keyword->OnInputSelected.Subscribe(note("selected")));
        subscriptions.push_back(keyword->OnInputDeselected.Subscribe(note("deselected")));
        subscriptions.push_back(keyword->OnClick.Subscribe(note("click")));
    }

    AccountKeyword* keyword = nullptr;
    Engine::Text* number = nullptr;
    Engine::InputField* input = nullptr;
    Engine::Text* label = nullptr;
    Engine::Button* button = nullptr;
    Engine::EventSystem* events = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> heard;
};

TEST_F(AccountKeywordTest, BindShowsTheWordsNumberFromOne) {
    keyword->Bind(0);
    EXPECT_EQ(keyword->wordIndex(), 0);
    EXPECT_EQ(number->GetText(), "1");
    // The index counts from 0 and the label from 1, so 11 shows as "12" while wordIndex still
    // returns 11.
    keyword->Bind(11);
    EXPECT_EQ(keyword->wordIndex(), 11);
    EXPECT_EQ(number->GetText(), "12");
}

TEST_F(AccountKeywordTest, TypedWordsTurnLowerCaseAndAreColouredByTheList) {
    // Leaves old text and a disabled input behind, so the checks after Initialize prove that it
    // resets both.
    input->SetText("left over");
    input->SetInteractable(false);
    keyword->Initialize();
    EXPECT_EQ(keyword->text(), "");
    EXPECT_TRUE(input->Interactable());
    heard.clear();

    struct Case {
        const char* typed;
        const char* text;
        Engine::Color colour;
        std::vector<std::string> heard;
    };
    // A word is white only when it is in the list as a whole: "zo" begins "zoo" but is red, and so
    // is the empty text. Each row starts from the text that the row before it left.
    const Case cases[] = {
        {"zoo", "zoo", Engine::Color::White(), {"changed zoo"}},
        {"zo", "zo", Engine::Color::Red(), {"changed zo"}},
        // Capitals are replaced, and the lower-case word is what is validated and raised.
        {"ABANDON", "abandon", Engine::Color::White(), {"changed abandon"}},
        {"Abandonx", "abandonx", Engine::Color::Red(), {"changed abandonx"}},
        {"", "", Engine::Color::Red(), {"changed "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        heard.clear();
        input->SetText(c.typed);
        EXPECT_EQ(keyword->text(), c.text);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_EQ(label->GetColor(), c.colour);
        // Comparing the whole list shows that replacing "ABANDON" with "abandon" in the field
        // raises one event, not a second one for the replacement.
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(AccountKeywordTest, InputAndButtonEventsAreRaisedWithTheElementUntilDeinitialized) {
    keyword->Initialize();
    heard.clear();
    EXPECT_TRUE(input->Submit());
    keyword->SetSelected();
    EXPECT_EQ(events->CurrentSelectedGameObject(), input->GetGameObject());
    // Already selected: nothing again.
    keyword->SetSelected();
    // Clearing the selection is what raises "deselected". The list below holds "selected" once
    // although SetSelected was called twice.
    events->SetSelectedGameObject(nullptr);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(heard, (std::vector<std::string>{"finished", "selected", "deselected", "click"}));

    keyword->Deinitialize();
    heard.clear();
    input->SetText("ZOO");
    input->Submit();
    keyword->SetSelected();
    button->Press();
    EXPECT_TRUE(heard.empty());
    // The capitals stay because lowering the case is part of the handling that Deinitialize
    // detaches. The field itself still takes text.
    EXPECT_EQ(keyword->text(), "ZOO");
}

TEST_F(AccountKeywordTest, SetWordSetsTextAndInteractabilityAndWorksWithoutAButton) {
    // The button is optional, so Initialize here and Deinitialize at the end both have to cope
    // with a null one.
    keyword->SetReferences(number, input, nullptr);
    keyword->Initialize();
    keyword->SetWord("legal", false);
    EXPECT_EQ(keyword->text(), "legal");
    EXPECT_FALSE(input->Interactable());
    // An input that is not interactable refuses to submit, which the false result shows.
    EXPECT_FALSE(input->Submit());
    keyword->Deinitialize();
}

}  // namespace
}  // namespace MetaTests
