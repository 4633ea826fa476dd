// The account info state over the whole network manager against the loopback server: a first start
// signs in with the device id, finds no progress and has the double make it from the configuration
// root's start; a second start with the same save loads that progress and makes none. The login's
// completion goes through a real account manager and fires "login_completed".

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SystemInfo.h"
#include "Integration/FacadeFixture.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountManagerDoubles.h"
#include "Meta/AccountManager/UIFlow/States/AccountInfoState.h"
#include "Meta/AccountManager/UIFlow/States/IAccountInfoEnvironment.h"
#include "Meta/Authentication/Services/LoginServices.h"
#include "Meta/Authentication/Services/NetworkManagerLoginServer.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Global/Rpc/GetAllAuthIdsResponse.h"
#include "Network/GameShared/Global/Rpc/ResolveInternalIdResponse.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/LoginDoubles.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Waits.h"

namespace IntegrationTests {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::UIFlow::States::AccountInfoState;

// SetUp gives this id to SystemInfo and the test asks the server for the account of the same id,
// so both sides must use this one constant.
constexpr const char* Device = "0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c";

// The network steps go to the facade; the screens, the assets and the analytics are recorded.
class FacadeEnvironment final : public Meta::AccountManager::UIFlow::States::IAccountInfoEnvironment {
public:
    // The facade is kept by reference and not owned: the fixture's facade must outlive the
    // environment. The account manager is shared with the fixture.
    FacadeEnvironment(Meta::NetworkManager::GameNetworkManager& facade,
                      std::shared_ptr<Meta::AccountManager::AccountManager> account)
        : _facade(facade), _account(std::move(account)) {
        // Both callbacks hold a bare `this`, while the state also shares the screens, so no event
        // may arrive once the environment is gone. The first parameter of an event must exist and
        // hold a string; at() and std::get throw otherwise.
        screens->onEvent = [this](auto, const auto& parameters) {
            journal.push_back("LoginStep " + std::get<std::string>(parameters.at(0).second));
        };
        screens->onInfoPopup = [this](const auto& popup) { journal.push_back("InfoPopup " + popup.title); };
    }

    // The state's screen operations: its login steps and popups go into the journal.
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    // One list for the screens' callbacks and the overrides below, in the order they happen, so a
    // test can check what came last as well as what came at all.
    std::vector<std::string> journal;
    std::vector<Services::Analytics::AbTestData> abTests;

    // These overrides leave no journal entry, so shop caches, intro, loading text and progress bar
    // can change in the state without touching the tests' expectations.
    void ClearShopCaches() override {}
    void ShowIntro() override {}
    void HideIntro() override {}
    void OpenLoadAccountScreen() override {}
    void CloseLoadAccountScreen() override {}
    void SetLoadingText(const std::string&) override {}
    void StopVirtualProgress() override {}
    void SetProgress(float) override {}
    void StartVirtualProgress(float, float) override {}

    // A failed download is passed on as false, not thrown; the 503 test relies on this to reach
    // the popup "popup/load_config_failed".
    Tasks::Task<bool> LoadSharedConfigRoot() override {
        auto root = co_await _facade.GetSharedConfigRoot();
        co_return root->IsSuccessful();
    }
    Tasks::Task<Meta::AccountManager::UIFlow::States::SignInOutcome> TryAuthorize(
        Tasks::CancellationToken) override {
        using Meta::AccountManager::UIFlow::States::SignInOutcome;
        // No result is taken from the call itself. The outcome is read afterwards from the facade
        // and the account manager, so these checks must stay behind the co_await.
        co_await _facade.TryAuthorizeAsync();
        // The order decides: a ready facade wins over both account flags, a forgotten PIN wins
        // over an incorrect wallet, and Failed is left for a facade that is not ready with neither
        // flag set.
        if (_facade.IsReady()) co_return SignInOutcome::Ready;
        if (_account->IsPinForgotten()) co_return SignInOutcome::PinForgotten;
        if (_account->IsIncorrectWallet()) co_return SignInOutcome::IncorrectWallet;
        co_return SignInOutcome::Failed;
    }
    Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) override {
        // The state's own pause and token are passed on, so its waits keep their length here and
        // can still be cancelled.
        co_await Tasks::Delay(pause, Tasks::DelayType::DeltaTime, token);
    }
    Tasks::Task<bool> LinkLoginMethod(LoginMethod, Tasks::CancellationToken) override { co_return false; }
    Tasks::Task<std::pair<bool, std::string>> TransferProgressToFakeAccount() override {
        return _facade.TryTransferProgressToFakeAccountAsync();
    }
    Tasks::Task<bool> AuthorizeWithPin(std::string pin) override {
        return _facade.TryAuthorizeWithPinAsync(std::move(pin));
    }
    void MigrateLocalSave(const std::string&, const std::string&) override {}
    void InitializeAbTests(const std::vector<Services::Analytics::AbTestData>& tests) override {
        abTests = tests;
    }
    Tasks::Task<void> InitializeAssets(Tasks::CancellationToken) override { co_return; }
    Tasks::Task<void> PreloadGeneralBundles(bool, std::string, Tasks::CancellationToken) override {
        co_return;
    }

    // Only the end of the call is passed on to the state, with no result. CheckVip and
    // RefreshLoginMethods below work the same way.
    Tasks::Task<void> SynchronizeWalletNfts() override { co_await _facade.SynchronizeWalletNftsAsync(); }
    Tasks::Task<Meta::AccountManager::GetProgressResult> GetProgressOnLogin() override {
        return _facade.GetProgressOnLogin();
    }
    void SetAnalyticsUserId(const std::string& userId) override { journal.push_back("UserId " + userId); }
    Tasks::Task<void> CheckVip() override { co_await _facade.CheckVip(); }
    Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken) override {
        co_await _facade.GetAllAuthIds();
    }
    Tasks::Task<std::string> ResolveInternalId() override { return _facade.ResolveInternalId(); }
    Tasks::Task<void> SetUserDeviceSettings(const std::string& language) override {
        return _facade.SetUserDeviceSettingsAsync(language);
    }

    // The entry is "Popup", the screen id and the text, as in "Popup LoginFailedPopup
    // popup/login_failed"; the tests search for that exact string. The callback is dropped, so
    // nobody ever closes the popup and nothing that hangs on its button runs.
    void ShowMessagePopup(const std::string& screenId, const std::string& text, const std::string&,
                          std::function<void()>) override {
        journal.push_back("Popup " + screenId + " " + text);
    }
    // Neither answer is ever given: both callbacks are dropped and only the screen id is kept.
    void ShowDialogPopup(const std::string& screenId, std::function<void()>, std::function<void()>) override {
        journal.push_back("Dialog " + screenId);
    }
    void CompleteLoginFlow() override {
        // The entry is written before the account manager is called, so it stands ahead of
        // whatever the completion itself sets off.
        journal.push_back("CompleteLoginFlow");
        _account->CompleteLoginFlow(false);
    }
    void ReturnToLogin() override { journal.push_back("ReturnToLogin"); }
    void ReportLoginFailed(const std::string& state) override {
        journal.push_back("ReportLoginFailed " + state);
    }

private:
    Meta::NetworkManager::GameNetworkManager& _facade;
    std::shared_ptr<Meta::AccountManager::AccountManager> _account;
};

// Joins the real facade, login services and account manager with recording doubles for the sign-in
// SDKs and the account environment. A test signs in with SignInAsGuest if it needs an account,
// then enters the state with RunAccountInfo as often as it has starts.
class AccountInfoSequenceTest : public FacadeFixture {
protected:
    void SetUp() override {
        FacadeFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        GameShared::Config::UserStartConfig start{};
        // Two different values that the first test finds again as Health 77 and MaxHealth 120 in
        // the loaded progress, which shows that the progress was made from this configuration.
        start.StartHealth = 77;
        start.MaxHealth = 120;
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder()
                                 .Set(&GameShared::Config::SharedConfigRoot::UserStart, start)
                                 .Compressed());
        using namespace GameShared;
        // The calls the state makes besides progress need an answer too. Default-constructed
        // replies are enough where no test looks at their content.
        server.OnCall("SynchronizeWalletNftsCommand",
                      [](const TestServer::CallInfo&) { return TestServer::Reply(EmptyResponse{}); });
        server.OnCall("CheckVipCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(Vip::Rpc::CheckVipResponse{});
        });
        server.OnCall("GetAllAuthIdsCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(Global::Rpc::GetAllAuthIdsResponse{});
        });
        server.OnCall("ResolveInternalIdCommand", [](const TestServer::CallInfo&) {
            Global::Rpc::ResolveInternalIdResponse response;
            // The first test reads this value back from the prefs, so it proves the answer was
            // stored and not only received.
            response.InternalId = "internal-loopback";
            return TestServer::Reply(response);
        });
        server.OnCall("SetUserDeviceSettingsCommand",
                      [](const TestServer::CallInfo&) { return TestServer::Reply(EmptyResponse{}); });
        auto loginServer =
            std::make_shared<Meta::Authentication::Services::NetworkManagerLoginServer>([this] {
                // The aliasing constructor with an empty owner gives a shared_ptr that points at
                // the facade but never deletes it; the fixture stays the owner. The lambda runs at
                // each request, so it hands out the facade the fixture holds at that moment.
                return std::shared_ptr<Meta::NetworkManager::GameNetworkManager>(std::shared_ptr<void>(),
                                                                                 facade.get());
            });
        services =
            Meta::Authentication::Services::CreateLoginServices({loginServer, google, facebook, signIn, {}});
        // Tokens left in the prefs would let a test start with an old session, so both are removed
        // before each one.
        AccountPrefsManager::SetAccessToken(std::nullopt);
        AccountPrefsManager::SetRefreshToken(std::nullopt);
    }
    void TearDown() override {
        // The login server behind the services reaches the facade through a non-owning pointer, so
        // the services go before the base fixture takes down its part.
        services.clear();
        Engine::SystemInfo::Reset();
        FacadeFixture::TearDown();
    }

    // What the guest path of the login does before the account info state: a device-id account under
    // the guest PIN, signed in with the device id.
    void SignInAsGuest() {
        // The flow is started here and left running, which is why RunAccountInfo asks before
        // starting one.
        accountManager->StartLoginFlow();
        accountManager->CreateGuestAccount();
        for (const auto& service : services) {
            if (service->LoginMethod() != LoginMethod::DeviceID) continue;
            const auto response = Finish(service->Login({}));
            // A failure here leaves only this helper, before anything is stored; the test itself
            // goes on to its next line.
            ASSERT_TRUE(response.Success);
            // The account info state gets none of this as an argument. Tokens and address reach
            // the later steps through the prefs.
            AccountPrefsManager::SetAccessToken(response.AccessToken);
            AccountPrefsManager::SetRefreshToken(response.RefreshToken);
            AccountPrefsManager::SetWalletAddress(response.WalletAddress);
        }
    }
    // One entry into the account info state, stepped until it ends.
    std::shared_ptr<FacadeEnvironment> RunAccountInfo() {
        auto environment = std::make_shared<FacadeEnvironment>(*facade, accountManager);
        auto state = std::make_shared<AccountInfoState>(environment, environment->screens);
        // After SignInAsGuest the flow already runs; the configuration test comes here without
        // one. Starting only when needed serves both cases.
        if (!accountManager->IsLoginFlowRunning()) accountManager->StartLoginFlow();
        auto enter = state->OnEnter({});
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The result is
        // taken only after Done has stepped the task.
        EXPECT_TRUE(Done(enter));
        std::move(enter).Result();
        // The state ends with this function; the returned environment keeps the journal for the
        // test to read.
        return environment;
    }

    // Members are built in the order they are declared: the journal must stand before the three
    // doubles that take it, and accountEnvironment before accountManager.
    LoginTests::Journal journal = LoginTests::MakeJournal();
    std::shared_ptr<LoginTests::RecordingGoogleSignIn> google =
        std::make_shared<LoginTests::RecordingGoogleSignIn>(journal);
    std::shared_ptr<LoginTests::RecordingFacebookSdk> facebook =
        std::make_shared<LoginTests::RecordingFacebookSdk>(journal);
    std::shared_ptr<LoginTests::RecordingSignInService> signIn =
        std::make_shared<LoginTests::RecordingSignInService>(journal);
    std::vector<std::shared_ptr<Meta::Authentication::IAuthenticationService>> services;
    std::shared_ptr<AccountTests::RecordingEnvironment> accountEnvironment =
        std::make_shared<AccountTests::RecordingEnvironment>();
    std::shared_ptr<Meta::AccountManager::AccountManager> accountManager =
        std::make_shared<Meta::AccountManager::AccountManager>(accountEnvironment,
                                                               accountEnvironment->screens);
};

TEST_F(AccountInfoSequenceTest, AFirstStartMakesTheProgressAndASecondStartLoadsIt) {
    // Set before the login completes, since "login_completed" carries the language and is compared
    // with "English" below.
    AccountPrefsManager::SetPreferredLanguage("English");
    SignInAsGuest();
    const std::string address = AccountPrefsManager::WalletAddress().value_or("");
    // The fallbacks differ on purpose: with no address on either side, "" is compared with "none"
    // and the test fails instead of passing on two missing values.
    ASSERT_EQ(address, server.DeviceAccount(Device).value_or("none"));
    EXPECT_EQ(AccountPrefsManager::LoginMethod(), LoginMethod::DeviceID);

    const auto first = RunAccountInfo();
    ASSERT_EQ(first->journal.back(), "LoginStep account info completed");
    // Searched for anywhere in the journal, because the step event checked above comes after it
    // and takes the last place.
    ASSERT_NE(std::find(first->journal.begin(), first->journal.end(), "CompleteLoginFlow"),
              first->journal.end())
        << log.Lines().back();
    // Kept in a local for the second start, which must load the progress with this same id.
    const auto rivuruvId = server.ProgressRivuruvId(address);
    ASSERT_TRUE(rivuruvId.has_value());
    ASSERT_NE(AccountPrefsManager::PlayerProgressDto(), nullptr);
    EXPECT_EQ(AccountPrefsManager::PlayerProgressDto()->RivuruvId, *rivuruvId);
    EXPECT_EQ(AccountPrefsManager::PlayerProgressDto()->Health, 77u);
    EXPECT_EQ(AccountPrefsManager::PlayerProgressDto()->MaxHealth, 120u);
    EXPECT_EQ(AccountPrefsManager::InternalId().value_or(""), "internal-loopback");
    // The server's list of progress calls names the address in lower case, so the expected strings
    // need it too.
    const std::string key = Lower(address);
    // The first request finds nothing, the second call creates the progress and the third loads
    // it. Comparing the whole list checks the order and rules out extra calls.
    EXPECT_EQ(server.ProgressCalls(), (std::vector<std::string>{"GetSelectedProgressCommand " + key,
                                                                "CreateNewProgressCommand " + key,
                                                                "GetSelectedProgressCommand " + key}));

    // "login_completed" with the language and the system.
    const auto completed =
        std::find_if(accountEnvironment->events.begin(), accountEnvironment->events.end(),
                     [](const AccountTests::FiredEvent& event) {
                         return event.id == Services::Analytics::AnalyticEventId::LoginCompleted;
                     });
    // The iterator is dereferenced next, so a missing event must stop the test here.
    ASSERT_NE(completed, accountEnvironment->events.end());
    using Services::Analytics::AnaliticParameterId;
    using Services::Analytics::AnalyticValue;
    EXPECT_EQ(completed->parameters, (Services::Analytics::AnalyticParameters{
                                         {AnaliticParameterId::Language, AnalyticValue("English")},
                                         {AnaliticParameterId::System, AnalyticValue("TestOS 1")}}));

    // The second start: the same save, the same progress, no new one.
    auto close = facade->CloseSocketAsync(false);
    // The first connection must be closed before the state is entered again, so that the second
    // start has to authorize anew.
    ASSERT_TRUE(Done(close));
    // With the local copy emptied, a progress found after the second run can only have been set
    // during that run.
    AccountPrefsManager::SetPlayerProgressDto(nullptr);
    const int signIns = server.SignInCount();
    const auto second = RunAccountInfo();
    ASSERT_NE(std::find(second->journal.begin(), second->journal.end(), "CompleteLoginFlow"),
              second->journal.end());
    // The second start lives on the tokens kept in the prefs: it makes no further sign-in.
    EXPECT_EQ(server.SignInCount(), signIns);
    // Three calls from the first start plus one load make 4; another creation would push the count
    // higher.
    EXPECT_EQ(server.ProgressCalls().size(), 4u);
    EXPECT_EQ(server.ProgressCalls().back(), "GetSelectedProgressCommand " + key);
    ASSERT_NE(AccountPrefsManager::PlayerProgressDto(), nullptr);
    EXPECT_EQ(AccountPrefsManager::PlayerProgressDto()->RivuruvId, *rivuruvId);
}

TEST_F(AccountInfoSequenceTest, ARefusedSocketEndsOnTheLoginFailedPopupBeforeAnyProgressCall) {
    SignInAsGuest();
    // Set only after the guest login, so the sign-in itself succeeds and the refusal first meets
    // the state's own authorization.
    server.SetRefuseToken(true);
    const auto environment = RunAccountInfo();
    EXPECT_NE(std::find(environment->journal.begin(), environment->journal.end(),
                        "Popup LoginFailedPopup popup/login_failed"),
              environment->journal.end());
    EXPECT_TRUE(server.ProgressCalls().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "AccountInfoState App.NetworkManager.IsReady == false"));
}

TEST_F(AccountInfoSequenceTest, AFailedConfigurationDownloadShowsItsPopupBeforeAnySignIn) {
    // The fault hits the configuration download with a 503, the first network step this test lets
    // the state take; no guest login comes before it.
    server.AddHttpFault({"/Config/GetCompressedConfigRoot", "", 503, std::chrono::milliseconds(0), -1});
    // Compared as a difference and not with zero, so authorizations made before the state is
    // entered do not matter.
    const int authorizations = static_cast<int>(server.Authorizations().size());
    const auto environment = RunAccountInfo();
    EXPECT_NE(std::find(environment->journal.begin(), environment->journal.end(),
                        "Popup LoginFailedPopup popup/load_config_failed"),
              environment->journal.end());
    EXPECT_EQ(static_cast<int>(server.Authorizations().size()), authorizations);
}

}  // namespace
}  // namespace IntegrationTests
