/*
 * Follows the flow from the login into the gameplay and back, and checks which account, services
 * and login flow exist at each point. The fixture adds a shop configuration, a popup that can be
 * created and a journaling progress source to the application flow. Tests move the flow through
 * the account manager: CompleteLoginFlow leads on to the gameplay and RequestLoginRestart leads
 * back to a login. They usually clear the journal just before the action, so that it holds only
 * the consequences. Refunds arrive as serialized messages through the network double's handlers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/AppFlow/AppFlowFixture.h"
#include "Core/Flow/FlowStateRegistry.h"
#include "Core/Flow/FlowStates.h"
#include "Engine/TypeName.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/User/Message/PurchaseRefundMessage.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

// "login_completed" with the preferred language (none saved here) and the device's system.
std::string LoginCompletedEvent() {
    return "fire login_completed lang= system=" +
           Meta::AccountManager::AppAccountManagerEnvironment().OperatingSystem();
}

using UI::UIElements::Popups::InfoPopupView;

constexpr const char* Login = "Core.AppFlow.LoginState";
constexpr const char* Gameplay = "Core.AppFlow.GameplayState";

// The journal without the play session's own analytics (the gameplay's session controller starts a session
// whenever the gameplay state is entered, also on the way through it).
std::vector<std::string> WithoutSessionEvents(const std::vector<std::string>& events) {
    std::vector<std::string> kept;
    for (const auto& event : events)
        if (event != "fire session_start" && event != "fire session_end") kept.push_back(event);
    return kept;
}

// Writes its disposal and its NFT card updates into the journal.
class JournalingCustomization final : public Gameplay::Customization::CustomizationController {
public:
    explicit JournalingCustomization(EventLog events) : _events(std::move(events)) {}
    Tasks::Task<void> TryUpdateNftCard() override {
        _events->push_back("update nft card");
        co_return;
    }
    void Dispose() override { _events->push_back("dispose gameplay service"); }

private:
    EventLog _events;
};

// The new object becomes a child of the owner's object, so the label belongs to the popup's
// hierarchy.
Engine::Text* Label(Engine::Component& owner, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
        ->AddComponent<Engine::Text>();
}

class LoginAndGameplayStateTest : public AppFlowFixture {
protected:
    void SetUp() override {
        AppFlowFixture::SetUp();
        // A production build skips the host override, so these tests need no queued answers and
        // lose no time to retries.
        SetBuildNumber(Core::Data::BuildData::ProductionBuildNumber);
        shop = std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
        // The account config is passed again together with the shop, so the list is complete in
        // itself.
        globalConfig->SetModuleConfigs({accountConfig, shop});
        // The popup is made in code, so the parts its view refers to have to be created and
        // assigned here.
        prefabs->RegisterElement<InfoPopupView>(
            GameplayStateRefundPopup,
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
        // The prefabs are handed out only when the App asks for its assets manager, which is why
        // this may follow the base set-up.
        assetsMaker = [this] { return prefabs; };
        // Answers at once with a default result, so a refresh leaves one journal entry and needs
        // no server. The base TearDown removes this source.
        Meta::AccountManager::AccountPrefsManager::SetProgressSource(
            [events = events]() -> Tasks::Task<Meta::AccountManager::GetProgressResult> {
                events->push_back("refresh progress");
                co_return Meta::AccountManager::GetProgressResult{};
            });
    }

    static constexpr const char* GameplayStateRefundPopup = "InfoPopup";

    // Returns void because the ASSERT macros require it. The login is completed by hand, as no
    // player is there to do it.
    void ReachGameplay() {
        ASSERT_TRUE(RunUntilState(Login));
        Core::App::AccountManager()->CompleteLoginFlow(false);
        ASSERT_TRUE(RunUntilState(Gameplay));
    }

    // The message goes through real serialization before it reaches the handler. The handler has
    // to exist outside the gameplay too, because one test pushes a refund during the login.
    void PushRefund() {
        GameShared::PurchaseRefundMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::PurchaseRefund);
        const auto bytes = Wire::Serialize(message);
        auto* handler = network->NetworkMessageManager().TryGetHandler(GameShared::MessageId::PurchaseRefund);
        ASSERT_NE(handler, nullptr);
        handler->HandleMessage(bytes);
    }

    // Looks up the popup without expecting one: the result may be null, and the callers check for
    // it.
    InfoPopupView* RefundPopup() {
        return Core::App::UIManager()->GetUiElement<InfoPopupView>(GameplayStateRefundPopup, false);
    }

    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> shop;
    std::shared_ptr<UITests::PrefabAssets> prefabs = std::make_shared<UITests::PrefabAssets>();
};

TEST_F(LoginAndGameplayStateTest, ACompletedLoginEntersTheGameplayWhichMakesItsServicesOnce) {
    ASSERT_TRUE(RunUntilState(Login));
    // Holding the shared pointer keeps the account alive for the checks after the flow has moved
    // on.
    auto account = Core::App::AccountManager();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->IsLoginFlowRunning());
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), nullptr);

    account->CompleteLoginFlow(false);
    ASSERT_TRUE(RunUntilState(Gameplay));
    const auto services = Gameplay::GameplayFlow::GameplayServices::Instance();
    EXPECT_NE(services, nullptr);
    // The further frames would reveal a second initialisation, either by a different instance or
    // by the log entry.
    Frames(10);
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), services);
    EXPECT_FALSE(log->Contains("[GameplayServices Initialize] there is initialized already!"));
    EXPECT_FALSE(account->IsLoginFlowRunning());
    // From returns everything from this step on. A size of 1 means that nothing but session events
    // followed it, so no second login was started.
    EXPECT_EQ(WithoutSessionEvents(From("fire login_step login_step=start screen completed")).size(), 1u);
}

TEST_F(LoginAndGameplayStateTest, ALoginRestartDuringTheLoginStartsANewLoginFlowInPlace) {
    ASSERT_TRUE(RunUntilState(Login));
    auto account = Core::App::AccountManager();
    events->clear();
    account->RequestLoginRestart();
    Frames(5);
    EXPECT_EQ(CurrentState(), Login);
    // During the login the same account manager is kept, whereas a restart from the gameplay makes
    // a new one.
    EXPECT_EQ(Core::App::AccountManager(), account);
    EXPECT_TRUE(account->IsLoginFlowRunning());
    // The running login flow is completed before the next one starts, so each start is matched by
    // a completion.
    EXPECT_EQ(
        WithoutSessionEvents(*events),
        (std::vector<std::string>{LoginCompletedEvent(), "fire login_step login_step=start screen completed",
                                  "fire login_started", "fire login_step login_step=login started"}));
    EXPECT_FALSE(log->Contains("AccountManager StartLoginFlow but it's not stopped"));
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), nullptr);
}

TEST_F(LoginAndGameplayStateTest, ALoginRestartDuringGameplayDisposesTheGameplayBeforeTheNewLogin) {
    ReachGameplay();
    auto firstAccount = Core::App::AccountManager();
    // Can only be registered now, because the services don't exist before the gameplay state is
    // entered.
    Gameplay::GameplayFlow::GameplayServices::Instance()
        ->Services()
        .Register<Gameplay::Customization::CustomizationController>(
            std::make_shared<JournalingCustomization>(events));
    events->clear();

    firstAccount->RequestLoginRestart();
    ASSERT_TRUE(RunUntilState(Login));
    // There is no login_completed entry here, since the login flow had already ended on the way to
    // the gameplay.
    EXPECT_EQ(*events, (std::vector<std::string>{"dispose gameplay service", "fire login_started",
                                                 "fire login_step login_step=login started"}));
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), nullptr);
    auto secondAccount = Core::App::AccountManager();
    // firstAccount still holds the old object, so the new one can't have the same address by
    // chance.
    EXPECT_NE(secondAccount, firstAccount);
    EXPECT_TRUE(secondAccount->IsLoginFlowRunning());

    // The first account's events no longer move the flow; the new one's do.
    firstAccount->RequestLoginRestart();
    Frames(5);
    EXPECT_EQ(CurrentState(), Login);
    secondAccount->CompleteLoginFlow(false);
    EXPECT_TRUE(RunUntilState(Gameplay));
}

// Whether the shop refreshes the NFT card on purchases, and what a refund then does.
struct RefundCase {
    const char* name;
    bool refreshNftCard;
    // The exact journal expected after the push, in order.
    std::vector<std::string> journal;
};

class LoginAndGameplayRefundTest : public LoginAndGameplayStateTest,
                                   public ::testing::WithParamInterface<RefundCase> {};

TEST_P(LoginAndGameplayRefundTest, APushDuringGameplayShowsThePopupAndRefreshesTheProgress) {
    const auto& c = GetParam();
    // Set before the gameplay is entered, so the value is in place whenever the gameplay reads it.
    shop->_refreshNftCardOnPurchases = c.refreshNftCard;
    ReachGameplay();
    Gameplay::GameplayFlow::GameplayServices::Instance()
        ->Services()
        .Register<Gameplay::Customization::CustomizationController>(
            std::make_shared<JournalingCustomization>(events));
    events->clear();

    PushRefund();
    // Gives the progress refresh, the card update and the popup time to run.
    Frames(2);
    // The progress is refreshed first and the card follows, which matters if the card depends on
    // the new progress.
    EXPECT_EQ(*events, c.journal);
    auto* popup = RefundPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    ASSERT_NE(popup->Target(), nullptr);
    // The title is still a key and not a finished text, which matches the flag checked next.
    EXPECT_EQ(popup->Target()->Title, "purchases/purchase_refund_popup_title");
    EXPECT_FALSE(popup->Target()->IsTitleLocalized);
    EXPECT_EQ(popup->Target()->Width, 1000);
    EXPECT_TRUE(popup->Target()->CloseOnBackground);
}

INSTANTIATE_TEST_SUITE_P(NftCard, LoginAndGameplayRefundTest,
                         ::testing::Values(RefundCase{"WithoutTheCard", false, {"refresh progress"}},
                                           RefundCase{
                                               "WithTheCard", true, {"refresh progress", "update nft card"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes through the gameplay first, so that it also notices refund handling that remains active
// after the gameplay state is left.
TEST_F(LoginAndGameplayStateTest, ARefundPushOutsideGameplayIsNotHandled) {
    ReachGameplay();
    Core::App::AccountManager()->RequestLoginRestart();
    ASSERT_TRUE(RunUntilState(Login));
    events->clear();
    PushRefund();
    Frames(2);
    EXPECT_TRUE(events->empty());
    // The info popup may stand from the session's own start; it must not carry the refund.
    auto* popup = RefundPopup();
    if (popup && popup->Target()) EXPECT_NE(popup->Target()->Title, "purchases/purchase_refund_popup_title");
}

TEST_F(LoginAndGameplayStateTest, TheLoginRunsTheConfiguredLoginFlowAndStopsItWhenTheLoginCompletes) {
    using CoreTests::FlowStates::Journal;
    // The definition names its state by text, so the state type has to be registered before the
    // flow is created from it.
    Core::Flow::FlowStateRegistry::Register<FlowStates::StateA>();
    Core::Flow::BaseFlowDefinition definition;
    definition.EntryStateTypeName = "StateA";
    definition.AllStateDefinitions.push_back({"StateA", "CoreTests.FlowStates", false});
    accountConfig->loginFlowDefinition = definition;
    // This journal is separate from the fixture's events and isn't cleared by SetUp, so entries
    // from earlier tests are removed here.
    Journal().clear();

    ASSERT_TRUE(RunUntilState(Login));
    // The configured flow may need a few frames after the login state is entered before its entry
    // state is active.
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter A"}));
    Core::App::AccountManager()->CompleteLoginFlow(false);
    ASSERT_TRUE(RunUntilState(Gameplay));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter A", "exit A"}));

    Core::App::AccountManager()->RequestLoginRestart();
    ASSERT_TRUE(RunUntilState(Login));
    Frames(2);
    // The second login runs the same definition from its entry state again, and the first run was
    // left exactly once.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter A", "exit A", "enter A"}));
}

TEST_F(LoginAndGameplayStateTest, StartingALoginFlowThatStillRunsCompletesItFirstAndReportsIt) {
    ASSERT_TRUE(RunUntilState(Login));
    auto account = Core::App::AccountManager();
    events->clear();
    // No frame is stepped before the checks, so the old flow is completed and the new one started
    // within this call.
    account->StartLoginFlow();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AccountManager StartLoginFlow but it's not stopped"));
    EXPECT_EQ(
        WithoutSessionEvents(*events),
        (std::vector<std::string>{LoginCompletedEvent(), "fire login_step login_step=start screen completed",
                                  "fire login_started", "fire login_step login_step=login started"}));
    EXPECT_TRUE(account->IsLoginFlowRunning());
    // Completed not silently: the flow went on to the gameplay.
    EXPECT_TRUE(RunUntilState(Gameplay));
}

}  // namespace
}  // namespace CoreTests
