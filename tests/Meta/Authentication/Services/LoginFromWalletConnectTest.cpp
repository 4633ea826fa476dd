/*
 * Checks the wallet login service, whose state is the saved wallet address and whose only real
 * action is linking through an account import. The import flow is a scripted double that a test
 * completes or stops by hand. The message bus, the account manager and the flow write into one
 * journal, which gives the order of steps across them. A link ends by stopping the flow and
 * clearing the temporary account data, whether or not the import was completed.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/AppScreenOperations.h"
#include "Core/UI/Generic/BasePopups.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/LoginCompletedMessage.h"
#include "Meta/Authentication/Services/LoginFromWalletConnect.h"
#include "Support/AccountSaveScope.h"
#include "Support/LoginDoubles.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LoginTests {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::Authentication::Services::LoginFromWalletConnect;
using UI::UIElements::Popups::InfoPopupView;

// Writes every LoginCompletedMessage sent into the journal.
class RecordingMessageBus final : public Core::MessageSystem::IMessageBus {
public:
    explicit RecordingMessageBus(Journal journal) : _journal(std::move(journal)) {}
    void Subscribe(Core::MessageSystem::IMessageListener<>*) override {}
    void Unsubscribe(Core::MessageSystem::IMessageListener<>*) override {}

protected:
    // Compares the exact message type, so other messages pass without a trace and the journal
    // stays limited to the login.
    void SendMessageOfType(const std::type_info& type, const Core::MessageSystem::IMessage&) override {
        // The popup's own messages (its sounds) are the screen's business.
        if (type == typeid(Meta::AccountManager::LoginCompletedMessage))
            _journal->push_back("bus LoginCompletedMessage");
    }

private:
    Journal _journal;
};

// A full account manager in which only ClearTempData is replaced: the call and its flag are noted,
// and no data is cleared.
class RecordingAccountManager final : public Meta::AccountManager::AccountManager {
public:
    explicit RecordingAccountManager(Journal journal)
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()),
          _journal(std::move(journal)) {}
    void ClearTempData(bool clearPin) override {
        _journal->push_back(std::string("account ClearTempData ") + (clearPin ? "true" : "false"));
    }

private:
    Journal _journal;
};

// Makes a child object below the owner and gives it a text component, for the label fields that
// the popup view expects to be filled.
Engine::Text* Label(Engine::Component& owner, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
        ->AddComponent<Engine::Text>();
}

// Sets up the app with recording doubles and a popup built in code, so that the service can run
// its whole link path. The service gets a factory for import flows, and the flow it makes is kept
// in the fixture for the test to drive.
class LoginFromWalletConnectTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        save = std::make_unique<TestSupport::AccountSaveScope>();
        // No asset is loaded here, so the builder fills the view's label, icon and content fields
        // itself.
        assets->RegisterElement<InfoPopupView>(
            "InfoPopup",
            [](InfoPopupView& view) {
                view.popupText = Label(view, "text");
                view.actionText = Label(view, "ok");
                view.headerText = Label(view, "header");
                view.popupHeaderIconView = Engine::GameObject::Create<Engine::RectTransform>(
                                               "icons", view.GetGameObject()->GetTransform())
                                               ->AddComponent<Core::UI::Generic::PopupHeaderIconView>();
                view.content =
                    static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(
                                                            "content", view.GetGameObject()->GetTransform())
                                                            ->GetTransform());
            },
            Core::UI::UIElement::UiGroup::Popup);
        Core::App::SetMessageBus(std::make_shared<RecordingMessageBus>(journal));
        Core::App::SetAccountManager(std::make_shared<RecordingAccountManager>(journal));
        // The factory notes whether it was given the app's token or another one. The journal can
        // then show that the import does not run on the caller's token.
        service = std::make_shared<LoginFromWalletConnect>([this](Tasks::CancellationToken token) {
            journal->push_back(token == Core::App::AppCancelationToken()
                                   ? "import flow made on the app token"
                                   : "import flow made on another token");
            flow = std::make_shared<ScriptedImportFlow>(journal);
            return flow;
        });
    }
    void TearDown() override {
        // Released before the base class takes the UI down, in the reverse order of SetUp.
        save.reset();
        UIManagerFixture::TearDown();
    }

    // Steps frames until the task ends, at most 20, which bounds the wait. The result is moved
    // out, so a task can be finished only once.
    template <class T>
    T Finish(Tasks::Task<T>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    InfoPopupView* ImportedPopup() { return ui->GetUiElement<InfoPopupView>("InfoPopup", false); }

    Journal journal = MakeJournal();
    // Null until LinkLoginMethod has called the factory. It shares ownership with the service, so
    // a test has to let go of it before it can see whether the service did.
    std::shared_ptr<ScriptedImportFlow> flow;
    std::unique_ptr<TestSupport::AccountSaveScope> save;
    std::shared_ptr<LoginFromWalletConnect> service;
};

// The id is read from the saved preferences each time, so a new address shows at once without an
// event. The third address is not empty and still does not count as signed in, so having an
// address is not enough.
TEST_F(LoginFromWalletConnectTest, ItsStateIsTheSavedWalletAndSettingAnIdChangesNothing) {
    EXPECT_EQ(service->LoginMethod(), LoginMethod::WalletConnect);
    EXPECT_EQ(service->Code(), "");
    EXPECT_TRUE(service->IsLoginAvailable());
    EXPECT_FALSE(service->IsLogoutAvailable());

    int raised = 0;
    auto subscription = service->OnLoginStateChanged.Subscribe([&] { ++raised; });
    const std::pair<std::optional<std::string>, bool> wallets[] = {
        {std::nullopt, false},
        {"", false},
        {"0x00000000de71ce00000000000000000000000001", false},
        {"0x7e5f4552091a69125d5dfcb7b8c2659029395bdf", true},
    };
    for (const auto& [wallet, logined] : wallets) {
        SCOPED_TRACE(wallet.value_or("none"));
        AccountPrefsManager::SetWalletAddress(wallet);
        // The value is ignored: AuthId goes on giving the saved address, and no event is raised in
        // any of the four rounds.
        service->SetAuthId("other:id");
        EXPECT_EQ(service->AuthId(), wallet);
        EXPECT_EQ(service->IsLogined(), logined);
    }
    EXPECT_EQ(raised, 0);
}

// Both calls log an error and report failure without throwing. A wallet is saved first, so the
// last check can show that Logout left the sign-in alone.
TEST_F(LoginFromWalletConnectTest, ItNeitherSignsInNorOut) {
    AccountPrefsManager::SetWalletAddress("0x7e5f4552091a69125d5dfcb7b8c2659029395bdf");
    auto login = service->Login({});
    EXPECT_FALSE(Finish(login).Success);
    auto logout = service->Logout({});
    EXPECT_FALSE(Finish(logout));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error,
                      "LoginFromWalletConnect Login isn't implemented, use WalletManager.Connect() instead"));
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Error,
        "LoginFromWalletConnect Login isn't implemented, use WalletManager.Disconect() instead"));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(service->IsLogined());
}

// Follows a successful import to its end: the login is announced while the flow still exists, then
// the flow is stopped and the temporary data cleared.
TEST_F(LoginFromWalletConnectTest, ACompletedImportAnnouncesTheLoginShowsThePopupAndLinks) {
    auto link = service->LinkLoginMethod({});
    // The flow is made within the call itself, before any frame runs, so the test can use it
    // straight away.
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(link.IsCompleted());
    flow->Complete();
    EXPECT_TRUE(Finish(link));
    EXPECT_EQ(*journal, (std::vector<std::string>{"import flow made on the app token", "import flow run",
                                                  "import flow complete", "bus LoginCompletedMessage",
                                                  "import flow stop", "account ClearTempData true"}));
    auto* popup = ImportedPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Target(), nullptr);
    EXPECT_EQ(popup->Target()->Title, "account/dialog_imported_title");
    EXPECT_EQ(popup->Target()->Text, "account/dialog_imported_text");
    EXPECT_EQ(popup->Target()->ActionText, "account/dialog_imported_button");
    // The texts are keys and not finished wording, so the popup must not be told that they are
    // already localised.
    EXPECT_FALSE(popup->Target()->IsTitleLocalized || popup->Target()->IsTextLocalized ||
                 popup->Target()->IsActionTextLocalized);
    EXPECT_EQ(popup->Target()->IconType, UI::UIElements::PopupHeaderIconType::Confirmation);
    EXPECT_EQ(popup->Target()->Width, 1000);
    EXPECT_TRUE(popup->Target()->CloseOnBackground);

    // The flow is let go once it has stopped: a later stop reaches nobody.
    std::weak_ptr<ScriptedImportFlow> weak = flow;
    // The fixture's own reference has to go first, otherwise the weak pointer could not expire
    // whatever the service does.
    flow.reset();
    Frames(2);
    EXPECT_TRUE(weak.expired());
}

// Stopping without completing leaves out the announcement and the popup, but the temporary data is
// cleared just as after a success.
TEST_F(LoginFromWalletConnectTest, LeavingTheImportClearsTheTemporaryDataAndGivesFalse) {
    auto link = service->LinkLoginMethod({});
    ASSERT_NE(flow, nullptr);
    flow->Stop();
    EXPECT_FALSE(Finish(link));
    EXPECT_EQ(*journal, (std::vector<std::string>{"import flow made on the app token", "import flow run",
                                                  "import flow stop", "account ClearTempData true"}));
    EXPECT_EQ(ImportedPopup(), nullptr);
}

// The caller's cancellation changes only the result. The import runs on the app's token, so it can
// still complete and the login is still announced.
TEST_F(LoginFromWalletConnectTest, ACancelledCallerGetsFalseEvenAfterACompletedImport) {
    Tasks::CancellationTokenSource cancel;
    auto link = service->LinkLoginMethod(cancel.Token());
    cancel.Cancel();
    flow->Complete();
    EXPECT_FALSE(Finish(link));
    EXPECT_NE(std::find(journal->begin(), journal->end(), "bus LoginCompletedMessage"), journal->end());
}

// With no factory to call, the link reports false and logs the reason instead of failing on an
// empty function.
TEST_F(LoginFromWalletConnectTest, WithoutAnImportFlowTheLinkFails) {
    auto bare = std::make_shared<LoginFromWalletConnect>(nullptr);
    auto link = bare->LinkLoginMethod({});
    EXPECT_FALSE(Finish(link));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "there is no account import flow"));
}

}  // namespace
}  // namespace LoginTests
