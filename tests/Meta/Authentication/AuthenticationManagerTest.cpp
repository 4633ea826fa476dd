/*
 * Checks how the authentication manager routes login, link, unlink, logout and refresh to the
 * service of a login method and to the server. The doubles write what they are asked into one
 * shared journal, so a test can compare the order of steps across services and server as a single
 * list of strings. Server answers are queued first, through AnswerAuthIds or calls.Outcomes; then
 * Run drives a task to its end, or Frames steps it when the test must act midway. The counter
 * stateChanges shows which service changes the manager passes on, and the log is compared line by
 * line or by fragment. Tests that loop over cases put journal, log and service state back by hand,
 * because the fixture is set up once per test and not once per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/Authentication/AuthenticationFixture.h"

namespace AuthenticationTests {
namespace {

using Strings = std::vector<std::string>;
using Code = GameShared::RpcErrorCode;

// The code is optional so that two situations stay apart: nullopt means there is no service to
// have a code, while WalletConnect does have a service whose code is the empty string. Comparing
// "" with nullopt fails, so swapping one for the other is caught here.
TEST(LoginMethodTest, EachMethodHasItsNameAndTheCodeOfItsService) {
    struct Case {
        LoginMethod method;
        const char* name;
        std::optional<std::string_view> code;
    };
    const Case cases[] = {
        {LoginMethod::None, "None", std::nullopt},
        {LoginMethod::SocialApple, "SocialApple", "appl"},
        {LoginMethod::SocialGoogle, "SocialGoogle", "gogl"},
        {LoginMethod::SocialFacebook, "SocialFacebook", "face"},
        {LoginMethod::DeviceID, "DeviceID", "anon"},
        {LoginMethod::WalletConnect, "WalletConnect", ""},
        {LoginMethod::WalletID, "WalletID", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Meta::AccountManager::LoginMethodName(c.method), c.name);
        EXPECT_EQ(Meta::AccountManager::LoginMethodCode(c.method), c.code) << c.name;
    }
    // A number outside the enumerators still has to give a printable name, since the name goes
    // into log lines.
    EXPECT_EQ(Meta::AccountManager::LoginMethodName(static_cast<LoginMethod>(42)), "unknown");
    EXPECT_EQ(Meta::AccountManager::WalletServiceCode, "wallet");
}

class AuthenticationManagerTest : public AuthenticationFixture {};

// None and WalletID are valid enumerators without a registered service. Queries, login, link and
// unlink must then give false or a failed response, without throwing and without touching a
// service or the server.
TEST_F(AuthenticationManagerTest, AMethodWithoutAServiceIsUnknownEverywhere) {
    for (const LoginMethod method : {LoginMethod::None, LoginMethod::WalletID}) {
        const std::string name(Meta::AccountManager::LoginMethodName(method));
        // Cleared for each method, otherwise the second round would see twelve error lines instead
        // of six.
        log->Clear();
        EXPECT_FALSE(manager->IsLogined(method));
        EXPECT_FALSE(manager->IsLoginAvailable(method));
        EXPECT_FALSE(manager->IsLogoutAvailable(method));
        EXPECT_FALSE(Run(manager->Login(method)).Success);
        EXPECT_FALSE(Run(manager->LinkLoginMethod(method, {})));
        EXPECT_FALSE(Run(manager->RemoveLoginMethod(method, {})));
        // One identical line for each of the six calls above: every call looks the service up
        // exactly once. Adding a second lookup to one of these methods changes the count and
        // breaks this check.
        EXPECT_EQ(log->Lines(Engine::LogType::Error),
                  Strings(6, "[AuthenticationManager GetLoginService] Unknown login method: " + name));
    }
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(calls.Sent.empty());
}

// Covers four outcomes of a login: success, a method that is not offered, a service that answers
// with failure, and a service that throws. The thrown exception becomes a failed response plus an
// error line, so callers need only look at Success.
TEST_F(AuthenticationManagerTest, LoginAsksTheAvailableServiceAndNeverThrows) {
    // Both tokens contain the word SECRET, which the loop at the end of the test searches for in
    // the log.
    device->response = LoginResponse(true, "ACCESS-SECRET-1", "REFRESH-SECRET-2", "0xdev", "anon");
    google->loginFailure = "provider unavailable";
    struct Case {
        LoginMethod method;
        bool success;
        Strings journal;
        Strings info;
        std::string error;
    };
    const Case cases[] = {
        {LoginMethod::DeviceID,
         true,
         {"login DeviceID"},
         {"[AuthenticationManager Login] method: DeviceID",
          "[AuthenticationManager Login] method: DeviceID done success: True"},
         ""},
        // Apple is never offered: its service is not asked.
        {LoginMethod::SocialApple, false, {}, {"[AuthenticationManager Login] method: SocialApple"}, ""},
        // The external wallet signs in through the server connection; its service only fails.
        {LoginMethod::WalletConnect,
         false,
         {"login WalletConnect"},
         {"[AuthenticationManager Login] method: WalletConnect",
          "[AuthenticationManager Login] method: WalletConnect done success: False"},
         ""},
        {LoginMethod::SocialGoogle,
         false,
         {"login SocialGoogle"},
         {"[AuthenticationManager Login] method: SocialGoogle"},
         "[AuthenticationManager Login] method: SocialGoogle exception: provider unavailable\n"},
    };
    // The "done" line appears whenever the service answered, even with failure. It is missing when
    // the service was not asked or threw, which is how the expected info lists tell those cases
    // apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Meta::AccountManager::LoginMethodName(c.method)));
        journal->clear();
        log->Clear();
        const LoginResponse response = Run(manager->Login(c.method));
        EXPECT_EQ(response.Success, c.success);
        // A failed response must carry no leftovers that a caller could take for a session.
        if (!c.success) {
            EXPECT_EQ(response.AccessToken, "");
            EXPECT_EQ(response.WalletAddress, "");
        }
        EXPECT_EQ(*journal, c.journal);
        EXPECT_EQ(log->Lines(Engine::LogType::Log), c.info);
        const auto errors = log->Lines(Engine::LogType::Error);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // rfind with position 0 finds the text only at the very start, so this is a prefix
            // test. What follows the line break after the exception message is left open.
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        }
    }
    // The device id signs in once more because the loop cleared its log lines when the next case
    // began. The log now holds the failed Google login and this successful one, and neither may
    // show a token.
    const LoginResponse signedIn = Run(manager->Login(LoginMethod::DeviceID));
    EXPECT_EQ(signedIn.AccessToken, "ACCESS-SECRET-1");
    EXPECT_EQ(signedIn.RefreshToken, "REFRESH-SECRET-2");
    EXPECT_EQ(signedIn.ServiceCode, "anon");
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

// Login takes no token from its caller, so the service must be given one that belongs to the
// manager. Dispose cancels it, which lets a sign-in still under way notice that the manager is
// gone.
TEST_F(AuthenticationManagerTest, ServicesSignInOnTheLifetimeTokenThatDisposeCancels) {
    (void)Run(manager->Login(LoginMethod::DeviceID));
    // A default token cannot be cancelled, so this proves that a real one was passed on.
    ASSERT_TRUE(device->loginToken.CanBeCanceled());
    EXPECT_FALSE(device->loginToken.IsCancellationRequested());

    manager->Dispose();
    EXPECT_TRUE(device->loginToken.IsCancellationRequested());
    // The services are forgotten and no longer heard.
    google->SetAuthId("gogl:after");
    EXPECT_EQ(stateChanges, 0);
    EXPECT_FALSE(manager->IsLoginAvailable(LoginMethod::DeviceID));
}

// Registering a second service for the same method must do two things: stop listening to the old
// one, and keep its position. Appending the new one instead would change the order in which Logout
// works.
TEST_F(AuthenticationManagerTest, AServiceRegisteredAgainReplacesTheOldOneInItsPlace) {
    auto second = std::make_shared<RecordingService>(LoginMethod::SocialGoogle, "gogl", journal);
    manager->RegisterAuthenticationService(second);
    // The old service still raises its own event, but the manager has unsubscribed and the counter
    // stays at 0.
    google->SetAuthId("gogl:old");
    EXPECT_EQ(stateChanges, 0);
    second->SetAuthId("gogl:new");
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(manager->GetLoginService(LoginMethod::SocialGoogle), second);

    // The new Google service is already signed in through the id set above, so only the two others
    // need linking. Facebook and the wallet are left signed out and therefore do not appear in the
    // journal.
    LinkedAs(*apple, "appl:a");
    LinkedAs(*device, "anon:d");
    (void)Run(manager->Logout({}));
    // Registration order: Apple, Google (the new one, in the old one's place), Facebook, device id, wallet.
    EXPECT_EQ(*journal, (Strings{"logout SocialApple", "logout SocialGoogle", "logout DeviceID"}));
}

// Once a real identity is linked, the device id is no longer needed as a way in and is removed
// through the same path as RemoveLoginMethod. That removal ends with its own refresh, and the link
// then refreshes again, which is why the list is fetched twice.
TEST_F(AuthenticationManagerTest, LinkingAnotherMethodDropsTheDeviceIdAndRefreshesTheLinkedIds) {
    LinkedAs(*device, "anon:dev-1");
    // Two answers are queued, one for the refresh inside the device id's removal and one for the
    // refresh that ends the link.
    AnswerAuthIds({"gogl:g-1"});
    AnswerAuthIds({"gogl:g-1"});

    EXPECT_TRUE(Run(manager->LinkLoginMethod(LoginMethod::SocialGoogle, {})));

    // The order matters: the new method is linked before the device id goes, so the account is not
    // left without a way in between the two steps.
    EXPECT_EQ(*journal, (Strings{"link SocialGoogle", "server RemoveAuthId anon:dev-1", "logout DeviceID",
                                 "server GetAllAuthIds", "server GetAllAuthIds"}));
    EXPECT_EQ(SentNames(), (Strings{"RemoveAuthIdCommand", "GetAllAuthIdsCommand", "GetAllAuthIdsCommand"}));
    // The id sent is the one the device service held before its logout. Logging out first would
    // lose it.
    EXPECT_EQ(std::string(calls.RequestAt<GameShared::Global::Rpc::RemoveAuthIdRequest>(0).AuthId),
              "anon:dev-1");
    EXPECT_TRUE(google->IsLogined());
    EXPECT_EQ(google->AuthId(), "gogl:g-1");
    EXPECT_FALSE(device->IsLogined());
    // This removal is part of the link, so the player is neither asked for confirmation nor shown
    // a popup.
    EXPECT_FALSE(DialogVisible());
    EXPECT_EQ(InfoPopupTitle(), std::nullopt);
    EXPECT_TRUE(log->Contains("[AuthenticationManager LinkLoginMethod] method: SocialGoogle done"));
    EXPECT_TRUE(log->Contains("[AuthenticationManager RemoveLoginMethod] method: DeviceID done"));
}

// The device id is dropped only in favour of another method. Linking it directly must not make it
// remove itself, so there is a single refresh and no RemoveAuthId.
TEST_F(AuthenticationManagerTest, LinkingTheDeviceIdRemovesNothing) {
    AnswerAuthIds({"anon:dev-9"});
    EXPECT_TRUE(Run(manager->LinkLoginMethod(LoginMethod::DeviceID, {})));
    EXPECT_EQ(*journal, (Strings{"link DeviceID", "server GetAllAuthIds"}));
    EXPECT_TRUE(device->IsLogined());
}

// A refusal of the link itself turns into false, but a failure of the refresh afterwards is passed
// on as an exception. By then the link has been made, as the journal shows, so false would
// misreport it.
TEST_F(AuthenticationManagerTest, ARefreshThatFailsAfterTheLinkReachesTheCaller) {
    // The queued function runs in place of a server answer, so throwing from it makes the
    // GetAllAuthIds call fail.
    calls.Outcomes.push_back([] { throw GameShared::ExceptionWithCode(Code::NotAuthorized, "expired"); });
    auto link = manager->LinkLoginMethod(LoginMethod::DeviceID, {});
    // The task is stepped by hand so the test can first see that it has completed, and then that
    // reading its result rethrows the stored exception.
    Frames(2);
    ASSERT_TRUE(link.IsCompleted());
    EXPECT_THROW((void)std::move(link).Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(*journal, (Strings{"link DeviceID", "server GetAllAuthIds"}));
}

// Uses plain TEST, without the fixture, so the manager creates the platform's own services instead
// of the recording doubles.
TEST(AuthenticationManagerAppTest,
     ThePlatformOffersTheDeviceIdAndWithoutAGameNetworkManagerTheServerStepsFail) {
    Meta::Authentication::AuthenticationManager manager;
    manager.Initialize();  // the headless platform has no social providers
    EXPECT_TRUE(manager.IsLoginAvailable(LoginMethod::DeviceID));
    for (const auto method :
         {LoginMethod::SocialApple, LoginMethod::SocialGoogle, LoginMethod::SocialFacebook})
        EXPECT_FALSE(manager.IsLoginAvailable(method)) << static_cast<int>(method);
    // The refresh ends at once without a frame being run. Its failure stays in the task and
    // surfaces only when Result is read.
    auto refresh = manager.RefreshLoginMethods({});
    ASSERT_TRUE(refresh.IsCompleted());
    EXPECT_THROW(std::move(refresh).Result(), std::logic_error);
}

// Goes through the ways a link can end in false. Only TargetAuthAlreadyUsed shows a popup and logs
// the service out again; another refusal is just logged. In the first two cases the service is not
// even asked.
TEST_F(AuthenticationManagerTest, ALinkThatDoesNotHappenIsFalseWithoutServerCalls) {
    struct Case {
        const char* name;
        // Runs after the common reset in the loop, so a case states only what differs from a
        // linkable Facebook.
        std::function<void()> arrange;
        Strings journal;
        std::optional<std::string> popup;
        std::string line;
    };
    Tasks::CancellationTokenSource caller;
    const Case cases[] = {
        {"already linked", [&] { LinkedAs(*facebook, "face:f"); }, {}, std::nullopt, ""},
        {"not available", [&] { facebook->loginAvailable = false; }, {}, std::nullopt, ""},
        {"the service says no",
         [&] { facebook->linkResult = false; },
         {"link SocialFacebook"},
         std::nullopt,
         ""},
        {"the identity belongs to another account",
         [&] { facebook->linkRefusal = Code::TargetAuthAlreadyUsed; },
         {"link SocialFacebook", "logout SocialFacebook"},
         "account/error_login_link_exist_title",
         "TargetAuthAlreadyUsed: auth taken"},
        {"another refusal",
         [&] { facebook->linkRefusal = Code::NotAllowed; },
         {"link SocialFacebook"},
         std::nullopt,
         "[AuthenticationManager LinkLoginMethod] SocialFacebook catch exception: auth taken\n"},
        // Last: the caller's source stays cancelled.
        {"the caller cancelled meanwhile",
         [&] { facebook->onLink = [&] { caller.Cancel(); }; },
         {"link SocialFacebook"},
         std::nullopt,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same Facebook double serves every case, so each field a case may change is put back
        // first. A setting left over, such as the refusal, would decide the next case.
        facebook->authId.reset();
        facebook->logined = false;
        facebook->loginAvailable = true;
        facebook->linkResult = true;
        facebook->linkRefusal.reset();
        facebook->onLink = nullptr;
        journal->clear();
        log->Clear();
        c.arrange();

        EXPECT_FALSE(Run(manager->LinkLoginMethod(LoginMethod::SocialFacebook, caller.Token())));
        EXPECT_EQ(*journal, c.journal);
        // Neither the device id's removal nor a refresh may follow a link that did not happen.
        EXPECT_TRUE(calls.Sent.empty());
        EXPECT_EQ(InfoPopupTitle(), c.popup);
        EXPECT_FALSE(DialogVisible());
        if (!c.line.empty()) {
            EXPECT_TRUE(log->Contains(c.line)) << c.line;
        }
        if (c.popup) {
            const auto model = InfoPopup()->Target();
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->Text, "account/error_login_link_exist_text");
            EXPECT_EQ(model->ActionText, "account/error_login_link_exist_yes");
            EXPECT_EQ(model->IconType, UI::UIElements::PopupHeaderIconType::Info);
            EXPECT_EQ(model->Width, 1000);
            EXPECT_TRUE(model->CloseOnBackground);
            // Hidden here so that the next case, which expects no popup, does not find this one;
            // the frame at the end of the loop gives the UI a step before it starts.
            ui->ViewHide(InfoPopup());
        }
        Frames(1);
    }
}

// Removing the device id asks no question even when it is the only linked method. The service is
// already logged out when the refresh finds an empty list, so the journal shows one logout and not
// two.
TEST_F(AuthenticationManagerTest, TheDeviceIdIsUnlinkedWithoutAsking) {
    LinkedAs(*device, "anon:dev-1");
    AnswerAuthIds({});
    EXPECT_TRUE(Run(manager->RemoveLoginMethod(LoginMethod::DeviceID, {})));
    EXPECT_EQ(*journal,
              (Strings{"server RemoveAuthId anon:dev-1", "logout DeviceID", "server GetAllAuthIds"}));
    EXPECT_FALSE(DialogVisible());
}

// Before unlinking, the manager looks for another signed-in method that is available, leaving out
// the one being removed and the device id. With Google being removed, the device id not counting
// and Apple not available, nothing remains, so an info popup replaces the question.
TEST_F(AuthenticationManagerTest, TheLastWayInBesidesTheDeviceIdIsKept) {
    LinkedAs(*google, "gogl:g");
    LinkedAs(*device, "anon:d");
    // Apple is linked too, but it is not login-available, so it is no way in.
    LinkedAs(*apple, "appl:a");

    EXPECT_FALSE(Run(manager->RemoveLoginMethod(LoginMethod::SocialGoogle, {})));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(calls.Sent.empty());
    EXPECT_EQ(InfoPopupTitle(), "account/dialog_unlink_keep_title");
    EXPECT_EQ(InfoPopup()->Target()->Text, "account/dialog_unlink_keep_text");
    EXPECT_EQ(InfoPopup()->Target()->ActionText, "account/dialog_unlink_keep_button");
    EXPECT_FALSE(DialogVisible());
}

// With another way in left, the unlink waits for the player's answer. Only yes goes on to the
// server; no and closing the dialog both give false and change nothing.
TEST_F(AuthenticationManagerTest, UnlinkingAsksWhileAnotherWayInRemainsAndFollowsTheAnswer) {
    enum class Answer { Yes, No, Close };
    struct Case {
        const char* name;
        std::function<void()> otherWayIn;
        Answer answer;
        bool removed;
    };
    const Case cases[] = {
        {"yes, Facebook remains", [&] { LinkedAs(*facebook, "face:f"); }, Answer::Yes, true},
        {"yes, a real wallet remains", [&] { wallet->logined = true; }, Answer::Yes, true},
        {"no", [&] { LinkedAs(*facebook, "face:f"); }, Answer::No, false},
        {"closed", [&] { LinkedAs(*facebook, "face:f"); }, Answer::Close, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Google is linked afresh because a yes in the case before has removed it. Facebook and
        // the wallet are reset so that only otherWayIn decides what remains; the refresh after a
        // yes also sets Facebook's id again, even in the wallet case.
        LinkedAs(*google, "gogl:g-7");
        facebook->authId.reset();
        facebook->logined = false;
        wallet->logined = false;
        c.otherWayIn();
        journal->clear();
        calls.Sent.clear();
        // Queued for every case, though only a yes leads to the refresh that uses it.
        AnswerAuthIds({"face:f"});

        // Run cannot be used yet, because the task does not end until the dialog is answered.
        auto pending = manager->RemoveLoginMethod(LoginMethod::SocialGoogle, {});
        Frames(2);
        ASSERT_FALSE(pending.IsCompleted());
        ASSERT_TRUE(DialogVisible());
        const auto model = Dialog()->Target();
        EXPECT_EQ(model->title, "account/dialog_unlink_method_title");
        EXPECT_EQ(model->Text, "account/dialog_unlink_method_text");
        EXPECT_EQ(model->ActionText, "account/dialog_unlink_method_yes");
        EXPECT_EQ(model->noText, "account/dialog_unlink_method_no");
        EXPECT_EQ(model->iconType, UI::UIElements::PopupHeaderIconType::Confirmation);
        EXPECT_TRUE(model->visibleYesButton);
        EXPECT_TRUE(model->visibleNoButton);
        EXPECT_TRUE(calls.Sent.empty()) << "nothing is sent before the answer";
        switch (c.answer) {
            case Answer::Yes:
                Dialog()->ProcessClickYes();
                break;
            case Answer::No:
                Dialog()->ProcessClickNo();
                break;
            case Answer::Close:
                Dialog()->ProcessClickClose();
                break;
        }
        EXPECT_EQ(Run(std::move(pending)), c.removed);
        if (c.removed) {
            EXPECT_EQ(*journal, (Strings{"server RemoveAuthId gogl:g-7", "logout SocialGoogle",
                                         "server GetAllAuthIds"}));
        } else {
            EXPECT_TRUE(journal->empty());
            // Without a refresh the queued list was not used. Left in place, it would be handed to
            // a later case.
            calls.Answers.clear();
        }
        Frames(2);
    }
}

// Three ways to fail without an exception: a method that cannot be logged out, a method that is
// not linked, and a refusal by the server. The first two stop before anything reaches the server.
TEST_F(AuthenticationManagerTest, UnlinkingFailsQuietlyWhenItMayNotOrTheServerRefuses) {
    LinkedAs(*device, "anon:dev-1");
    wallet->logined = true;
    EXPECT_FALSE(Run(manager->RemoveLoginMethod(LoginMethod::WalletConnect, {})));   // never unlinked
    EXPECT_FALSE(Run(manager->RemoveLoginMethod(LoginMethod::SocialFacebook, {})));  // not linked
    EXPECT_TRUE(journal->empty());

    calls.Outcomes.push_back([] { throw GameShared::ExceptionWithCode(Code::NotAllowed, "no"); });
    EXPECT_FALSE(Run(manager->RemoveLoginMethod(LoginMethod::DeviceID, {})));
    EXPECT_EQ(*journal, (Strings{"server RemoveAuthId anon:dev-1"}));
    // The local logout comes after the server's consent, so after a refusal the service still
    // matches what the server holds.
    EXPECT_TRUE(device->IsLogined());
    EXPECT_TRUE(
        log->Contains("[AuthenticationManager RemoveLoginMethod] method: DeviceID denied: NotAllowed: "));
    EXPECT_FALSE(log->Contains("RemoveLoginMethod] method: DeviceID done"));
}

// The token is checked again after the server call, so a caller who has gone away gets false even
// though the id was removed.
TEST_F(AuthenticationManagerTest, ACancelledCallerStopsTheUnlinkAfterTheServerStep) {
    LinkedAs(*device, "anon:dev-1");
    Tasks::CancellationTokenSource caller;
    // Cancelling from inside the server call places the cancellation exactly between the server
    // step and the local logout.
    calls.Outcomes.push_back([&] { caller.Cancel(); });
    EXPECT_FALSE(Run(manager->RemoveLoginMethod(LoginMethod::DeviceID, caller.Token())));
    // What reached the server stays; the service is not logged out and nothing is refreshed.
    EXPECT_EQ(*journal, (Strings{"server RemoveAuthId anon:dev-1"}));
}

// A refresh gives each service the first listed id that begins with its code and a colon, and logs
// out a service that was signed in but has no such id. Facebook gets "face:f-1" and ignores
// "face:f-2".
TEST_F(AuthenticationManagerTest, RefreshSetsEachServicesFirstIdAndLogsOutWhatTheServerNoLongerLists) {
    LinkedAs(*google, "gogl:old");
    LinkedAs(*device, "anon:d");
    wallet->logined = true;
    // The last two entries are near misses for Google: "gogl" lacks the colon, and "xgogl:y" has
    // the code but not at the start. Neither counts, so Google ends up without an id.
    AnswerAuthIds({"anon:d", "face:f-1", "face:f-2", "gogl", "xgogl:y"});

    Run(manager->RefreshLoginMethods({}));

    EXPECT_EQ(facebook->AuthId(), "face:f-1");
    EXPECT_TRUE(facebook->IsLogined());
    EXPECT_EQ(google->AuthId(), std::nullopt);
    // Apple has no id either, but it was not signed in before, so the journal holds no logout for
    // it.
    EXPECT_EQ(apple->AuthId(), std::nullopt);
    EXPECT_TRUE(device->IsLogined());
    EXPECT_TRUE(wallet->IsLogined());  // the wallet follows the saved account, not the list
    EXPECT_EQ(*journal, (Strings{"server GetAllAuthIds", "logout SocialGoogle"}));
    // One change per service that takes an id (the wallet takes none), and one for Google's logout.
    EXPECT_EQ(stateChanges, 5);

    // A missing list counts as empty.
    journal->clear();
    // A default-made response leaves its list unset, unlike AnswerAuthIds({}), which sends an
    // empty one.
    calls.Answers["GetAllAuthIdsCommand"].push_back(GameShared::Global::Rpc::GetAllAuthIdsResponse{});
    Run(manager->RefreshLoginMethods({}));
    EXPECT_FALSE(facebook->IsLogined());
    EXPECT_FALSE(device->IsLogined());
    // Google was logged out by the first refresh and is not asked again.
    EXPECT_EQ(*journal, (Strings{"server GetAllAuthIds", "logout SocialFacebook", "logout DeviceID"}));
}

// Signed-in services are logged out one after another in registration order, while Apple and
// Google are skipped as signed out.
TEST_F(AuthenticationManagerTest, LogoutLogsOutEveryLoggedInServiceInOrderAndTheWalletOnlyFails) {
    LinkedAs(*facebook, "face:f");
    LinkedAs(*device, "anon:d");
    wallet->logined = true;
    Run(manager->Logout({}));
    EXPECT_EQ(*journal, (Strings{"logout SocialFacebook", "logout DeviceID", "logout WalletConnect"}));
    EXPECT_FALSE(facebook->IsLogined());
    EXPECT_FALSE(device->IsLogined());
    // Logout is local: no command goes out, so the identities stay linked on the server.
    EXPECT_TRUE(calls.Sent.empty());
}

TEST_F(AuthenticationManagerTest, TheQueriesAreTheServicesAnswers) {
    LinkedAs(*google, "gogl:g");
    EXPECT_TRUE(manager->IsLogined(LoginMethod::SocialGoogle));
    EXPECT_FALSE(manager->IsLogined(LoginMethod::SocialFacebook));
    EXPECT_FALSE(manager->IsLoginAvailable(LoginMethod::SocialApple));
    EXPECT_TRUE(manager->IsLoginAvailable(LoginMethod::WalletConnect));
    EXPECT_FALSE(manager->IsLogoutAvailable(LoginMethod::WalletConnect));
    EXPECT_TRUE(manager->IsLogoutAvailable(LoginMethod::DeviceID));
    // The argument lists the methods to leave out, not the ones to look for. Google is the only
    // one signed in, so leaving out the device id gives true and leaving out Google gives false.
    EXPECT_TRUE(manager->IsLoginedAnyAvailbleService({LoginMethod::DeviceID}));
    EXPECT_FALSE(manager->IsLoginedAnyAvailbleService({LoginMethod::SocialGoogle}));
}

}  // namespace
}  // namespace AuthenticationTests
