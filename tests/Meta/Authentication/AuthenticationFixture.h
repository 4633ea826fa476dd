/*
 * Lets tests steer the authentication manager through the public fields of its services and read
 * back what it did. SetUp makes the services before the manager, which receives them from a lambda
 * and shares them with the fixture, so a field changed later in a test still takes effect. A
 * server call passes from the manager through a lambda into the handler and on to the scripted
 * calls, where a test has queued the answer beforehand. Run pumps frames until a task is done, and
 * the popup helpers then tell what the player sees.
 */
#pragma once
// The authentication manager with five recording services (Apple, Google, Facebook, device id, external
// wallet, in that order), its two server calls sent through the progress handler over the scripted call
// path, and the screen manager with the information popup and the dialog. Every service step and server
// call is written to one journal, in the order it happened.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandlerFixture.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace AuthenticationTests {

using Journal = std::shared_ptr<std::vector<std::string>>;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::LoginResponse;

class RecordingService final : public Meta::Authentication::IAuthenticationService {
public:
    // In the initializer list the name outside the parentheses is the member and the one inside is
    // the parameter, so each parameter is moved into the member of the same name.
    RecordingService(Meta::AccountManager::LoginMethod method, std::string code, Journal journal)
        : method(method), code(std::move(code)), journal(std::move(journal)) {}

    // Inside this class the name LoginMethod means this function and hides the enumeration, which
    // is why the type is written with its full namespace.
    Meta::AccountManager::LoginMethod LoginMethod() const override { return method; }
    std::string Code() const override { return code; }
    std::optional<std::string> AuthId() const override { return authId; }
    bool IsLogined() const override { return logined; }
    bool IsLoginAvailable() const override { return loginAvailable; }
    bool IsLogoutAvailable() const override { return logoutAvailable; }

    // The step and the token are recorded before the scripted failure, so a test can check both
    // even when the login throws. A login changes neither the id nor the logged-in flag; a test
    // that needs them sets them itself.
    Tasks::Task<LoginResponse> Login(Tasks::CancellationToken token) override {
        Note("login");
        loginToken = token;
        if (loginFailure) throw std::runtime_error(*loginFailure);
        co_return response;
    }
    // Clearing the id goes through SetAuthId and so raises the state signal. A service that keeps
    // its own state is left unchanged and answers false.
    Tasks::Task<bool> Logout(Tasks::CancellationToken) override {
        Note("logout");
        if (!keepsOwnState) SetAuthId(std::nullopt);
        co_return !keepsOwnState;
    }
    // The hook runs first, so it can still change the refusal or the result read below it. A
    // refusal wins over linkResult, and linking does not set the id.
    Tasks::Task<bool> LinkLoginMethod(Tasks::CancellationToken) override {
        Note("link");
        if (onLink) onLink();
        if (linkRefusal) throw GameShared::ExceptionWithCode(*linkRefusal, "auth taken");
        co_return linkResult;
    }
    // The external wallet's state is the saved account's: it ignores the ids of the server.
    void SetAuthId(std::optional<std::string> value) override {
        if (keepsOwnState) return;
        authId = std::move(value);
        // An empty id is stored but counts as logged out. Both fields are set before the signal,
        // so listeners read the new state; the signal is raised even if the id did not change.
        logined = authId && !authId->empty();
        OnLoginStateChanged.Invoke();
    }

    // Writes the step and the name of the login method with a space between them, the form in
    // which tests compare the journal.
    void Note(const std::string& step) {
        journal->push_back(step + " " + std::string(Meta::AccountManager::LoginMethodName(method)));
    }

    Meta::AccountManager::LoginMethod method;
    std::string code;
    // The fixture and its five services share this one list, which keeps the order across services
    // visible.
    Journal journal;
    std::optional<std::string> authId;
    bool logined = false;
    bool loginAvailable = true;
    bool logoutAvailable = true;
    // Makes SetAuthId do nothing and Logout answer false; the fixture sets it for the external
    // wallet alone.
    bool keepsOwnState = false;
    LoginResponse response = LoginResponse::Failure();
    std::optional<std::string> loginFailure;
    Tasks::CancellationToken loginToken;
    bool linkResult = true;
    std::optional<GameShared::RpcErrorCode> linkRefusal;
    std::function<void()> onLink;
};

class AuthenticationFixture : public UITests::UIManagerFixture {
protected:
    // The popups are registered after the base SetUp, which prepares the assets. The services must
    // exist before Initialize, because its lambda hands them over.
    void SetUp() override {
        UIManagerFixture::SetUp();
        RegisterPopups();
        apple = Service(LoginMethod::SocialApple, "appl");
        apple->loginAvailable = false;
        google = Service(LoginMethod::SocialGoogle, "gogl");
        facebook = Service(LoginMethod::SocialFacebook, "face");
        device = Service(LoginMethod::DeviceID, "anon");
        wallet = Service(LoginMethod::WalletConnect, "");
        wallet->keepsOwnState = true;
        wallet->logoutAvailable = false;

        Meta::Authentication::AuthenticationManager::ServerCalls server;
        // The journal line comes before the handler is called, so it marks when the request was
        // made, not when the answer came. The wire strings are then copied into plain ones.
        server.GetAllAuthIds = [this]() -> Tasks::Task<std::vector<std::string>> {
            journal->push_back("server GetAllAuthIds");
            auto ids = co_await handler.GetAllAuthIds();
            co_return std::vector<std::string>(ids.begin(), ids.end());
        };
        // The id is taken by value so that the coroutine owns it, and it is written to the journal
        // before being moved into the handler.
        server.RemoveAuthId = [this](std::string authId) -> Tasks::Task<void> {
            journal->push_back("server RemoveAuthId " + authId);
            co_await handler.RemoveAuthId(std::move(authId));
        };
        manager = std::make_shared<Meta::Authentication::AuthenticationManager>(std::move(server));
        manager->Initialize([this] {
            return std::vector<std::shared_ptr<Meta::Authentication::IAuthenticationService>>{
                apple, google, facebook, device, wallet};
        });
        // Subscribing after Initialize keeps signals raised during the set-up out of stateChanges.
        changed = manager->OnLoginStateChanged.Subscribe([this] { ++stateChanges; });
    }
    // Unsubscribing first keeps signals from the disposal out of the count. The manager goes
    // before the base TearDown, as its lambdas point into this fixture.
    void TearDown() override {
        changed.Unsubscribe();
        manager->Dispose();
        manager.reset();
        UIManagerFixture::TearDown();
    }

    // Writes the fields directly, so no signal is raised and stateChanges stays as it is. It also
    // works for the wallet, which ignores SetAuthId.
    static void LinkedAs(RecordingService& service, const std::string& authId) {
        service.authId = authId;
        service.logined = true;
    }
    // The server's next answer to GetAllAuthIds.
    void AnswerAuthIds(std::vector<std::string> ids) {
        GameShared::Global::Rpc::GetAllAuthIdsResponse answer;
        answer.AuthIds = Wire::List<Wire::Text>(ids.begin(), ids.end());
        calls.Answers["GetAllAuthIdsCommand"].push_back(answer);
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& sent : calls.Sent) names.push_back(sent.Name);
        return names;
    }

    // Completion is checked before each frame, so a finished task costs none; a task still open
    // after the given number of frames fails the test.
    template <class T>
    T Run(Tasks::Task<T> task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }

    UI::UIElements::Popups::InfoPopupView* InfoPopup() {
        return ui->GetUiElement<UI::UIElements::Popups::InfoPopupView>("InfoPopup", false);
    }
    // The title of the visible information popup, or nothing.
    std::optional<std::string> InfoPopupTitle() {
        auto* view = InfoPopup();
        if (!view || !view->IsVisible()) return std::nullopt;
        return view->Target()->Title;
    }
    UI::UIElements::Popups::DialogPopupView* Dialog() {
        return ui->GetUiElement<UI::UIElements::Popups::DialogPopupView>("GenericDialog", false);
    }
    // A dialog that was never made and one that is hidden both count as not visible.
    bool DialogVisible() {
        auto* view = Dialog();
        return view && view->IsVisible();
    }

    Journal journal = std::make_shared<std::vector<std::string>>();
    // Members are built in the order of declaration: the owner is given the calls and the handler
    // the owner, so these three must keep this order.
    NetworkTests::FakeRpcCalls calls;
    NetworkTests::ProgressOwner owner{calls};
    Meta::NetworkManager::PlayerProgressHandler<NetworkTests::ProgressOwner> handler{owner};
    std::shared_ptr<RecordingService> apple, google, facebook, device, wallet;
    std::shared_ptr<Meta::Authentication::AuthenticationManager> manager;
    Engine::Subscription changed;
    int stateChanges = 0;

private:
    std::shared_ptr<RecordingService> Service(Meta::AccountManager::LoginMethod method, std::string code) {
        return std::make_shared<RecordingService>(method, std::move(code), journal);
    }

    // Makes a child object of the view that carries the component. It is static, as is Button, so
    // the lambdas below can call it without capturing the fixture.
    static Engine::Text* Label(Engine::Component& owner, const std::string& name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
            ->AddComponent<Engine::Text>();
    }
    static Engine::Button* Button(Engine::Component& owner, const std::string& name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
            ->AddComponent<Engine::Button>();
    }
    // The lambdas fill in the texts and buttons of each view by hand. The ids must match those
    // asked for in Dialog and InfoPopup, or the helpers find nothing.
    void RegisterPopups() {
        using namespace UI::UIElements::Popups;
        assets->RegisterElement<DialogPopupView>(
            "GenericDialog",
            [](DialogPopupView& view) {
                view.popupText = Label(view, "text");
                view.actionText = Label(view, "yesText");
                view.headerText = Label(view, "header");
                view.cancelButtonText = Label(view, "noText");
                view.yesButton = Button(view, "yes");
                view.noButton = Button(view, "no");
                view.closeButtons = {Button(view, "close")};
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<InfoPopupView>(
            "InfoPopup",
            [](InfoPopupView& view) {
                view.popupText = Label(view, "text");
                view.actionText = Label(view, "ok");
                view.headerText = Label(view, "header");
                // The object is created with a RectTransform as its transform, which makes the
                // downcast valid.
                view.content =
                    static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(
                                                            "content", view.GetGameObject()->GetTransform())
                                                            ->GetTransform());
                view.backgroundButtons = {Button(view, "background")};
            },
            Core::UI::UIElement::UiGroup::Popup);
    }
};

}  // namespace AuthenticationTests
