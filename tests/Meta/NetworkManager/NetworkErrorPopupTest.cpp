// The connection-error and no-internet popups as the client shows them: the message popups of its own
// screens, with the texts of their terms in English.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/Application.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/NetworkManager/Doubles/SessionDoubles.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Meta/NetworkManager/NetworkSession.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace NetworkTests {
namespace {

using UI::UIElements::Popups::MessagePopupView;

// The app's real environment and screen operations stand behind this manager, so its popup calls
// reach the real screens. Only the minimum-version check is replaced, by one that answers true
// without awaiting anything.
class AccountWithoutVersionCheck final : public Meta::AccountManager::AccountManager {
public:
    AccountWithoutVersionCheck()
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()) {}
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override { co_return true; }
};

class NetworkErrorPopupTest : public HttpTest::HttpFixture {
protected:
    // The base goes first because the UI is built on `*runtime`, which belongs to the base
    // fixture.
    void SetUp() override {
        HttpFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
    }
    // Reachability is static state, so it goes back to the local network here even when a test
    // stops early at a failed ASSERT while offline. The UI is dropped before the base teardown
    // because it was built on the runtime of the base.
    void TearDown() override {
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        shipped.reset();
        HttpFixture::TearDown();
    }

    // Looks the popup up in the manager the app holds at the moment of the call. The result can be
    // null, so tests assert on it before they use the view.
    MessagePopupView* Popup(const std::string& id) {
        return Core::App::UIManager()->GetUiElement<MessagePopupView>(id, false);
    }
    static std::string Shown(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }

    std::unique_ptr<UITests::ShippedUI> shipped;
    // Built by its initialiser, so it exists before `SetUp` creates the UI. GoogleTest makes a new
    // fixture object for each test, which gives each test its own error flag and events.
    std::shared_ptr<AccountWithoutVersionCheck> account = std::make_shared<AccountWithoutVersionCheck>();
};

TEST_F(NetworkErrorPopupTest, TheConnectionPopupShowsItsTermAndItsButtonOnlyHidesIt) {
    std::vector<bool> raised;
    auto subscription = account->OnInternetErrorShown.Subscribe([&](bool shown) { raised.push_back(shown); });

    account->ShowNetworkErrorPopup("account/no_connection_to_server");
    Frames(1);
    auto* view = Popup("ConnectionErrorPopup");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Shown(view->popupText), "No connection to the server");
    EXPECT_EQ(Shown(view->actionText), "") << "no action text";
    ASSERT_NE(view->Target(), nullptr);
    // The view model still holds the term while the label shows its English text: the translation
    // goes to the label and is not written back to the model.
    EXPECT_EQ(view->Target()->Text, "account/no_connection_to_server");
    EXPECT_FALSE(view->Target()->IsTextLocalized);

    // Without a close action its button only hides it; the account still counts the error as shown.
    ASSERT_EQ(view->closeButtons.size(), 1u);
    EXPECT_TRUE(view->closeButtons[0]->Press());
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(account->IsInternetErrorShown());
    // Pressing the button raised no event, so the list still holds just the `true` of the first
    // showing.
    EXPECT_EQ(raised, (std::vector<bool>{true}));

    // A second loss shows the same popup again; hiding it clears the flag once.
    account->ShowNetworkErrorPopup("account/no_internet_connection");
    // The same pointer comes back: the popup is reused, not created a second time.
    EXPECT_EQ(Popup("ConnectionErrorPopup"), view);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Shown(view->popupText), "No internet connection");
    account->HideNetworkErrorPopup();
    account->HideNetworkErrorPopup();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(account->IsInternetErrorShown());
    // Two shows and two hides give three events. The second show raises `true` although the flag
    // was still set, while the second hide finds the flag cleared and raises nothing.
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
}

// With no UI manager in the app the call throws to its caller instead of dropping the message
// silently.
TEST_F(NetworkErrorPopupTest, WithoutAScreenManagerShowingFails) {
    Core::App::SetUIManager(nullptr);
    EXPECT_THROW(account->ShowNetworkErrorPopup("account/no_connection_to_server"), std::logic_error);
}

TEST_F(NetworkErrorPopupTest, TheNoInternetPopupStaysUntilTheDeviceIsOnlineWhateverItsButtonDoes) {
    // No popup service is set here, so the session's popup comes up through the app's UI manager,
    // where `Popup` finds it.
    Meta::NetworkManager::NetworkSession::Dependencies services;
    services.webRequestHandler = handler;
    services.link = std::make_shared<HttpTest::FakeLink>();
    services.accountManager = account;
    auto session = std::make_shared<Meta::NetworkManager::NetworkSession>(std::move(services));
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto waiting = session->WaitForInternetReach();
    Frames(3, 0.1f);
    auto* view = Popup("NoInternetErrorPopupView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Shown(view->popupText), "No internet connection");
    EXPECT_EQ(Shown(view->actionText), "") << "no action text";

    // No close action: its button hides it and the wait goes on.
    ASSERT_EQ(view->closeButtons.size(), 1u);
    EXPECT_TRUE(view->closeButtons[0]->Press());
    EXPECT_FALSE(view->IsVisible());
    Frames(5, 0.1f);
    EXPECT_FALSE(waiting.IsCompleted());

    // A second waiting call shows it again with its own view model.
    auto second = session->WaitForInternetReach();
    Frames(1, 0.1f);
    EXPECT_TRUE(view->IsVisible());

    // A carrier network ends the wait just as a local one does. Both calls share one view, so it
    // is checked only after both have ended.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Run(std::move(waiting));
    Run(std::move(second));
    EXPECT_FALSE(view->IsVisible());
}

}  // namespace
}  // namespace NetworkTests
