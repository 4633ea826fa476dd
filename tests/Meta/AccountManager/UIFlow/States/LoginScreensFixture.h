/*
 * Sets up the world in which one login state at a time can be entered, pressed and inspected.
 * SetUp registers how each screen element is built and publishes the account manager and the bus
 * through Core::App, where they stay until TearDown clears them. A test creates its state with
 * Make, enters it with the token of the shared source, finds the elements by id and presses their
 * buttons. The outcome is then read from the requested keys, the analytics events and journal of
 * the environment, and the saved preferences.
 */
#pragma once

// The login screens over the screen manager: the dialogs, popups and buttons of the intro, the guest
// question and the migration question laid out as their assets are, an account save of its own, the intro
// object, a message bus, and an account manager over a recording environment (its analytics, its version
// answers and its return to the login). A state runs on its own: the keys it requests are recorded.

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Flow/FlowState.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/AccountManagerDoubles.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/AccountManager/Intro/StartLoadingPopupView.h"
#include "Support/AccountSaveScope.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"

namespace LoginScreensTests {

namespace Popups = UI::UIElements::Popups;

class LoginScreensFixture : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // Opened after the base SetUp and closed before the base TearDown, so preferences written
        // by a test belong to this scope.
        save = std::make_unique<TestSupport::AccountSaveScope>();
        // The three dialogs share one layout and differ by id alone. Tests reach their buttons
        // through the fields filled in here, so a field left out would be null when pressed.
        for (const char* id : {"StartPanel", "GenericDialog", "ConfirmMigrationDialogPopupView"}) {
            assets->RegisterElement<Popups::DialogPopupView>(id, [](Popups::DialogPopupView& view) {
                view.headerText = Child(view, "Header")->AddComponent<Engine::Text>();
                view.popupText = Child(view, "Text")->AddComponent<Engine::Text>();
                view.yesButton = Child(view, "YesButton")->AddComponent<Engine::Button>();
                view.noButton = Child(view, "NoButton")->AddComponent<Engine::Button>();
                view.closeButtons = {Child(view, "CloseButton")->AddComponent<Engine::Button>()};
            });
        }
        assets->RegisterElement<Popups::InfoPopupView>("InfoPopup", [](Popups::InfoPopupView& view) {
            view.popupHeaderIconView =
                Child(view, "HeaderIcon")->AddComponent<UI::UIElements::PopupHeaderIconView>();
            view.closeButtons = {Child(view, "OkButton")->AddComponent<Engine::Button>()};
        });
        assets->RegisterElement<Meta::AccountManager::StartLoadingPopupView>(
            "StartLoadingPopupView", [](Meta::AccountManager::StartLoadingPopupView& view) {
                auto* text = Child(view, "Text");
                text->AddComponent<Engine::Text>();
                view.localizedText = text->AddComponent<Engine::Localize>();
            });
        for (const char* id : {"ContinueButton", "PrivacyPolicyButton", "LanguageSelectButton"}) {
            assets->RegisterElement<UI::UIElements::BaseUIButton>(
                id, [](UI::UIElements::BaseUIButton& button) {
                    // The button component sits on the element's own object and not on a child as
                    // in the dialogs, so activating that object is enough to make it pressable.
                    button.button = button.GetGameObject()->AddComponent<Engine::Button>();
                });
        }
        // A good version answer, which lets the intro go on to its start screen. Tests of the
        // version check replace the list before they enter the state.
        env->versionAnswers = {AccountTests::VersionAnswer("0.0.1")};
        // Words are stretched under the PIN in real time on a worker, so a higher count lengthens
        // the tests that save a phrase.
        account->SetPinCipherIterations(1000);
        // App keeps the manager and the bus globally. They must be in place before a state is
        // entered.
        Core::App::SetAccountManager(account);
        Core::App::SetMessageBus(std::make_shared<Core::MessageSystem::MessageBus>());
        intro = Engine::GameObject::Create("Intro")->AddComponent<Meta::AccountManager::IntroHandler>();
    }

    // Undoes SetUp in reverse. The globals go first, so that nothing reached through App outlives
    // the save scope and the interface it works with.
    void TearDown() override {
        Core::App::SetMessageBus(nullptr);
        Core::App::SetAccountManager(nullptr);
        save.reset();
        UIManagerFixture::TearDown();
    }

public:
    // The helpers are public because tests keep lambdas that take a LoginScreensFixture reference,
    // through which protected members could not be reached. This one is static, so the element
    // builders can call it without capturing the fixture.
    static Engine::GameObject* Child(Engine::Component& owner, const std::string& name) {
        return Engine::GameObject::Create(name, owner.GetGameObject()->GetTransform());
    }

    // Records the keys the state requests (it belongs to no flow).
    template <class T>
    std::shared_ptr<T> Make() {
        // The handler appends to the one key list of the fixture. A test that makes several states
        // has to clear the list between them, or the keys of the earlier ones are still in it.
        auto state = std::make_shared<T>();
        subscriptions.push_back(
            state->OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); }));
        return state;
    }

    template <class T>
    T* Element(const std::string& id) {
        return ui->GetUiElement<T>(id, false);
    }
    // An element that was not built yet counts as not visible, so a test may ask before the state
    // has created it.
    bool Visible(const std::string& id) {
        auto* element = ui->GetUiElement<Core::UI::UIElement>(id, false);
        return element != nullptr && element->IsVisible();
    }
    Popups::DialogPopupView* Dialog(const std::string& id) { return Element<Popups::DialogPopupView>(id); }

    // The values of the analytics events of that kind, in order.
    std::vector<std::string> Events(Services::Analytics::AnalyticEventId id) const {
        // Each parameter of a matching event adds one value. An event with two parameters gives
        // two entries, and one without parameters leaves no trace here.
        std::vector<std::string> values;
        for (const auto& event : env->events) {
            if (event.id != id) continue;
            for (const auto& [parameter, value] : event.parameters)
                values.push_back(Services::Analytics::ValueText(value));
        }
        return values;
    }

    std::unique_ptr<TestSupport::AccountSaveScope> save;
    // Must stay declared before the account, whose initialiser takes it: members are initialised
    // in the order of their declaration.
    std::shared_ptr<AccountTests::RecordingEnvironment> env =
        std::make_shared<AccountTests::RecordingEnvironment>();
    std::shared_ptr<AccountTests::TestAccountManager> account =
        std::make_shared<AccountTests::TestAccountManager>(env);
    Meta::AccountManager::IntroHandler* intro = nullptr;
    std::vector<std::string> keys;
    std::vector<Engine::Subscription> subscriptions;
    // All states of a test share this source. Once cancelled, its token stays cancelled for every
    // state entered later in that test.
    Tasks::CancellationTokenSource source;
};

}  // namespace LoginScreensTests
