// The name popup: the local rules and the server check while typing (only a reply for the field's current
// text enables confirm), the confirm that writes the name only after the server stored it (once at a
// time, and again after a refusal), and the random tester names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Tasks/TaskCompletionSource.h"

namespace NameEnterTests {
namespace {

using Gameplay::Customization::Window::INameEnterEnvironment;
using Gameplay::Customization::Window::NameEnterPopupView;
using Gameplay::Customization::Window::NameEnterPopupViewModel;

// Every call waits until the test answers it.
class Server final : public INameEnterEnvironment {
public:
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) override {
        checks.emplace_back(name, Tasks::TaskCompletionSource<std::pair<bool, std::string>>());
        return checks.back().second.Task();
    }
    Tasks::Task<bool> SetCharacterName(std::string name) override {
        sets.emplace_back(name, Tasks::TaskCompletionSource<bool>());
        return sets.back().second.Task();
    }
    std::vector<std::pair<std::string, Tasks::TaskCompletionSource<std::pair<bool, std::string>>>> checks;
    std::vector<std::pair<std::string, Tasks::TaskCompletionSource<bool>>> sets;
};

class NameEnterPopupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Engine::GameObject::Create("NameEnterPopupView");
        object->SetActive(false);
        view = object->AddComponent<NameEnterPopupView>();
        view->SetEditorData(0, Core::UI::UIElement::UiGroup::Popup, Core::UI::UIElement::OnAwakeAction::Hide);
        field =
            Engine::GameObject::Create("Input", object->GetTransform())->AddComponent<Engine::InputField>();
        view->inputField = field;
        view->nameIncorrect = Engine::GameObject::Create("NameIncorrect", object->GetTransform());
        view->nameIncorrectText =
            Engine::GameObject::Create("Message", object->GetTransform())->AddComponent<Engine::Localize>();
        confirm =
            Engine::GameObject::Create("Confirm", object->GetTransform())->AddComponent<Engine::Button>();
        view->closeButtons = {confirm};
        view->inputValidator.regexValue = "^[A-Za-z0-9]+$";
        view->inputValidator.inputValidatorErrorMsg = "name_error_symbols";
        view->inputValidator.textLengthMin = 3;
        view->inputValidator.textLengthMinError = "name_error_short";
        view->inputValidator.textLengthMax = 12;
        view->inputValidator.textLengthMaxError = "name_error_long";
        object->SetActive(true);
        look->Name().SetValue("Old");
        Open();
    }
    void TearDown() override {
        Engine::Object::Destroy(view->GetGameObject());
        EngineFixture::TearDown();
    }
    // As the screen manager shows a view: show, bind both ways, the next frame ends the show.
    void Open() {
        model = std::make_shared<NameEnterPopupViewModel>(
            look, server, [this] { ++closed; }, nullptr);
        view->Show();
        model->Bind(view);
        view->Bind(model);
        Frames(1);
    }
    void Type(const std::string& text) {
        field->SetText(text);
        Frames(1);
    }
    void AnswerCheck(size_t index, bool accepted, const std::string& name) {
        server->checks[index].second.TrySetResult(std::make_pair(accepted, name));
        Frames(1);
    }
    bool LineShown() { return view->nameIncorrect->ActiveSelf(); }
    const std::string& Message() { return view->nameIncorrectText->Term(); }

    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
        std::make_shared<Gameplay::Customization::CustomizationInfo>();
    std::shared_ptr<Server> server = std::make_shared<Server>();
    std::shared_ptr<NameEnterPopupViewModel> model;
    NameEnterPopupView* view = nullptr;
    Engine::InputField* field = nullptr;
    Engine::Button* confirm = nullptr;
    int closed = 0;
};

TEST_F(NameEnterPopupTest, AnOpenedPopupIsEmptyWithConfirmOffAndNoMessage) {
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(confirm->Interactable());
    // The empty text fails the local rules, yet shows no message and asks the server nothing.
    EXPECT_FALSE(LineShown());
    EXPECT_TRUE(server->checks.empty());

    // Opened again after typing: empty again.
    Type("Mira");
    view->Hide();
    Open();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(confirm->Interactable());
}

TEST_F(NameEnterPopupTest, TypingChecksLocallyThenWithTheServer) {
    struct Case {
        const char* text;
        bool asksServer;
        bool accepted;
        bool confirmOn;
        bool line;
        const char* message;
    };
    const std::vector<Case> cases{
        {"ab", false, false, false, true, "name_error_short"},
        {"Mira Bell", false, false, false, true, "name_error_symbols"},
        {"Abcdefghijklmn", false, false, false, true, "name_error_long"},
        {"Mira", true, true, true, false, "name_checking_availability"},
        {"Taken", true, false, false, true, "name_error_occupied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        server->checks.clear();
        Type(c.text);
        ASSERT_EQ(server->checks.size(), c.asksServer ? 1u : 0u);
        if (c.asksServer) {
            EXPECT_EQ(server->checks[0].first, c.text);
            // While the server is asked, the line says so and confirm stays off.
            EXPECT_TRUE(LineShown());
            EXPECT_EQ(Message(), "name_checking_availability");
            EXPECT_FALSE(confirm->Interactable());
            AnswerCheck(0, c.accepted, c.text);
        }
        EXPECT_EQ(confirm->Interactable(), c.confirmOn);
        EXPECT_EQ(LineShown(), c.line);
        if (c.line) EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(NameEnterPopupTest, OnlyAReplyForTheCurrentTextEnablesConfirm) {
    Type("Mir");
    Type("Mira");
    ASSERT_EQ(server->checks.size(), 2u);
    // The newest answers first and enables confirm; the late older reply turns it off again.
    AnswerCheck(1, true, "Mira");
    EXPECT_TRUE(confirm->Interactable());
    AnswerCheck(0, true, "Mir");
    EXPECT_FALSE(confirm->Interactable());

    // In the usual order the older reply cannot enable confirm; the newest does.
    Type("Mirabel");
    Type("Mirabelle");
    ASSERT_EQ(server->checks.size(), 4u);
    AnswerCheck(2, true, "Mirabel");
    EXPECT_FALSE(confirm->Interactable());
    AnswerCheck(3, true, "Mirabelle");
    EXPECT_TRUE(confirm->Interactable());
}

TEST_F(NameEnterPopupTest, ConfirmWritesTheNameOnlyAfterTheServerStoredIt) {
    Type("Mira");
    AnswerCheck(0, true, "Mira");
    ASSERT_TRUE(confirm->Press());
    ASSERT_TRUE(confirm->Press());  // ignored while the first request runs
    ASSERT_EQ(server->sets.size(), 1u);
    EXPECT_EQ(server->sets[0].first, "Mira");
    EXPECT_TRUE(view->IsAwaitingSetName());

    // Refused: nothing written, the popup stays with its text and may confirm again.
    server->sets[0].second.TrySetResult(false);
    Frames(1);
    EXPECT_EQ(look->Name().Value(), "Old");
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(field->GetText(), "Mira");
    EXPECT_FALSE(view->IsAwaitingSetName());

    ASSERT_TRUE(confirm->Press());
    ASSERT_EQ(server->sets.size(), 2u);
    server->sets[1].second.TrySetResult(true);
    Frames(1);
    EXPECT_EQ(look->Name().Value(), "Mira");
    EXPECT_EQ(closed, 1);
}

TEST(NameEnterRandomNameTest, IsRndAndCharactersOfTheAlphabet) {
    const std::string alphabet = NameEnterPopupViewModel::randomNameChars;
    ASSERT_EQ(alphabet.size(), 62u);
    for (int length : {0, 1, 10}) {
        SCOPED_TRACE(length);
        const auto name = NameEnterPopupViewModel::RandomName(length);
        ASSERT_EQ(name.size(), 3u + static_cast<size_t>(length));
        EXPECT_EQ(name.substr(0, 3), "rnd");
        for (char c : name.substr(3)) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
    }
    // Fresh draws: ten-character names practically never repeat.
    EXPECT_NE(NameEnterPopupViewModel::RandomName(10), NameEnterPopupViewModel::RandomName(10));
}

}  // namespace
}  // namespace NameEnterTests
