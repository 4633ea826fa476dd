// The log service against the loopback server: the form upload over verified HTTPS to the log route, the
// link to the stored log, the failure names, and a bug report that reaches the game server's socket with
// the link of the uploaded log, and a player's feedback with its rating.

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/Clipboard.h"
#include "Engine/SystemBrowser.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/Logger/AppLogManagerNeighbours.h"
#include "Services/Logger/LogManager.h"
#include "Services/Logger/LogManagerSettings.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::Lobby::Feedback::SendFeedbackPopupView;
using Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView;
using Meta::AccountManager::AccountPrefsManager;
using Services::Logger::LogManager;
using Services::Logger::LogManagerSettings;

// The app's neighbours, with the analytics events recorded instead of sent.
class RecordedAnalyticsNeighbours final : public Services::Logger::ILogManagerNeighbours {
public:
    // Apart from FireFeedbackEvent, the members pass straight to app, so the header fields, the
    // host and the review call come from the client's own state and not from values made up for
    // the test.
    Services::Logger::LogUploadHeader ReadHeader() override { return app.ReadHeader(); }
    std::int64_t CharacterId() override { return app.CharacterId(); }
    Tasks::Task<void> WaitForInternetReach() override { return app.WaitForInternetReach(); }
    Tasks::Task<void> SendUserReviewAsync(std::string message) override {
        return app.SendUserReviewAsync(std::move(message));
    }
    void FireFeedbackEvent(bool isBug) override { events.push_back(isBug ? "bug_report" : "send_feedback"); }
    std::string MainHost() override { return app.MainHost(); }

    Services::Logger::AppLogManagerNeighbours app;
    // Gets one name for each event, in sending order; the feedback test compares the last entry
    // after each case.
    std::vector<std::string> events;
};

// Each test gets its own LogManager with the loopback server as its upload target. The facade
// stays null unless the test makes one, and TearDown closes the socket only in that case.
class LogUploadTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The address is given without a scheme; the links expected below have https put in front
        // of it.
        LogManagerSettings::SetLogUploadUrl(server.Address());
        // This id comes back in the bug report's mention line as <!subteam^S-QA>.
        LogManagerSettings::SetBugReportGroupId("S-QA");
        // The device, wallet and id values are fixed because the tests compare the log header and
        // the review message with them literally.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
        Engine::SystemInfo::SetDeviceModel("Loopback Phone");
        AccountPrefsManager::SetWalletAddress("0x000000000000000000000000000000000000a11c");
        AccountPrefsManager::SetRivuruvId(4242);
        // The clipboard outlives a test, so text left by an earlier one could otherwise be
        // mistaken for the copied link.
        Engine::Clipboard::Reset();
        // The fixture keeps its own pointer to the neighbours, which lets a test read the events
        // the manager has recorded.
        manager_ = std::make_shared<LogManager>(LogManager::Dependencies{nullptr, neighbours});
    }
    void TearDown() override {
        // The manager goes first, while the facade and the server it works with still exist; the
        // base TearDown comes last because closing the socket still needs frames to run.
        manager_->Dispose();
        manager_.reset();
        if (facade) {
            // The close finishes only while frames are pumped. The wait is bounded and its outcome
            // is not checked, so a slow close does not stop the rest of the clean-up.
            auto close = facade->CloseSocketAsync(true);
            FramesUntil([&] { return close.IsCompleted(); }, 50);
            facade->Dispose();
            // App holds the facade too, so its slot is emptied as well as the fixture's pointer.
            Core::App::SetNetworkManager(nullptr);
            facade.reset();
        }
        Core::App::SetUIManager(nullptr);
        Core::App::SetAssetsManager(nullptr);
        // These preferences are static and would carry over into the next test.
        AccountPrefsManager::SetWalletAddress(std::nullopt);
        AccountPrefsManager::SetRivuruvId(0);
        Engine::SystemInfo::Reset();
        LogManagerSettings::Reset();
        ClientFixture::TearDown();
    }
    // Pumps frames until the upload task is done. The one string result holds either the link of
    // the stored log or the name of the failure, so callers compare it with whichever they expect.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string Upload(bool copyToBuffer = false) {
        auto upload = manager_->SendLogAsync(false, copyToBuffer, false);
        EXPECT_TRUE(FramesUntil([&] { return upload.IsCompleted(); }));
        return upload.Result();
    }

    std::shared_ptr<RecordedAnalyticsNeighbours> neighbours = std::make_shared<RecordedAnalyticsNeighbours>();
    std::shared_ptr<LogManager> manager_;
    std::shared_ptr<Meta::NetworkManager::GameNetworkManager> facade;
};

TEST_F(LogUploadTest, TheLogReachesTheLogRouteAndTheLinkPointsAtTheStoredCopy) {
    // The & and < have a meaning in forms or markup; the stored text must show them unchanged
    // after the form encoding has been undone.
    Engine::Debug::LogWarning("a line & more < kept");
    const std::string link = Upload(true);
    EXPECT_EQ(link, "https://" + server.Address() + "/logs/1.txt");
    EXPECT_EQ(Engine::Clipboard::Text(), link);

    const auto requests = server.HttpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Target, "/ClientLogs/Upload");
    EXPECT_EQ(requests[0].ContentType, "application/x-www-form-urlencoded");
    const auto uploads = server.LogUploads();
    ASSERT_EQ(uploads.size(), 1u);
    const std::string& text = uploads[0].Text;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check: the header must open the log in this order. A field without a value, here
    // dto_id, still keeps its line.
    EXPECT_EQ(text.rfind("deviceID: 0123456789abcdef0123456789abcdef\n"
                         "wallet: 0x000000000000000000000000000000000000a11c\n"
                         "dto_id: \n"
                         "rivuruv_id: 4242\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\ndevice_model: Loopback Phone\n"), std::string::npos) << text;
    // The match begins at the space before the level, so whatever stands earlier on that line is
    // left open.
    EXPECT_NE(text.find(" Warning: a line & more < kept\n"), std::string::npos) << text;
    // The second stored log gets the next path.
    EXPECT_EQ(Upload(), "https://" + server.Address() + "/logs/2.txt");
}

TEST_F(LogUploadTest, RefusalsAndAnUntrustedServerGiveTheFailureNames) {
    struct Case {
        int status;
        std::string result;
    };
    for (const Case& c : {Case{401, "NotAuthorized"}, Case{500, "ProtocolError"}}) {
        // Without this the 401 of the first round would still be set up when the 500 is added.
        server.ClearHttpFaults();
        server.AddHttpFault({"/ClientLogs/Upload", "", c.status});
        // Cleared in each round so that the status line found below belongs to this case.
        log.Clear();
        EXPECT_EQ(Upload(), c.result);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                                 "SendWebRequest exception HTTP/1.1 " + std::to_string(c.status)))
            << c.status;
    }
    // With no scripted status left, the failure below can come only from the connection itself.
    server.ClearHttpFaults();

    // The double's certificate is not trusted without its CA file: nothing is sent in the clear.
    Meta::NetworkManager::TlsSettings::SetCaFile({});
    // Made after the CA file has been taken away. TearDown disposes only manager_, so this one is
    // disposed at the end of the test.
    auto untrusted = std::make_shared<LogManager>(LogManager::Dependencies{nullptr, neighbours});
    auto upload = untrusted->SendLogAsync(false, false, false);
    ASSERT_TRUE(FramesUntil([&] { return upload.IsCompleted(); }));
    EXPECT_EQ(upload.Result(), "ConnectionError");
    // This covers the loop above as well: the uploads answered with 401 and 500 stored nothing
    // either.
    EXPECT_TRUE(server.LogUploads().empty());
    untrusted->Dispose();
}

TEST_F(LogUploadTest, BugReportsAndFeedbackGoToTheGameServerWithTheLinkOfTheUploadedLog) {
    // The screens the flow shows.
    UITests::UITestCanvas canvas;
    auto assets = std::make_shared<UITests::PrefabAssets>();
    // The names are the ids by which the popups are looked up further down, so the two must match.
    assets->RegisterElement<SendFeedbackPopupView>("SendFeedbackPopupView");
    assets->RegisterElement<ThanksForFeedbackPopupView>("ThanksForFeedbackPopupView");
    Core::App::SetAssetsManager(assets);
    Core::App::SetUIManager(std::make_shared<UI::uGUIManager::UIManager>());

    // The game server through the real facade and socket.
    facade = std::make_shared<Meta::NetworkManager::GameNetworkManager>(LoopbackFacadeDependencies());
    Core::App::SetNetworkManager(facade);
    server.OnCall("SendUserReviewCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    auto connect = facade->TryConnect();
    ASSERT_TRUE(FramesUntil([&] { return connect.IsCompleted(); }));
    ASSERT_EQ(connect.Result(), Meta::NetworkManager::WebSocketCreateResult::Ok);

    struct Case {
        bool isBug;
        std::optional<std::uint8_t> rating;
        Gameplay::Lobby::Feedback::FeedbackData data;
        std::string event;
        std::string middle;  // the lines between the device model and the log link
    };
    // The bug report has a contact, which gives the mailbox line, and the group mention; its text
    // is escaped, < to &lt; and & to &amp;. The feedback has an empty contact, so there is no
    // mailbox line, and its rating of 3 gives the star line.
    const Case cases[] = {
        {true,
         std::nullopt,
         {"It <froze> & crashed", "tester@example.com"},
         "bug_report",
         ":mailbox: tester@example.com\n:bug: <!subteam^S-QA>\n\nIt &lt;froze&gt; &amp; crashed\n\n"},
        {false, std::uint8_t{3}, {"Could be better", ""}, "send_feedback", ":star: 3\n\nCould be better\n\n"},
    };
    int completed = 0;
    // Counts the cases begun, which is also the number of logs and calls the server should hold
    // and the number in the newest link: the second case expects /logs/2.txt.
    std::size_t number = 0;
    for (const auto& c : cases) {
        ++number;
        manager_->ShowSendFeedback(c.isBug, c.rating, [&] { ++completed; });
        auto* popup =
            Core::App::UIManager()->GetUiElement<SendFeedbackPopupView>("SendFeedbackPopupView", false);
        ASSERT_NE(popup, nullptr);
        popup->Target()->Send(c.data);
        // The thanks popup of the previous case may still be visible. Left open, it would end the
        // wait below at once, before this case's upload and call were done.
        auto* thanks = Core::App::UIManager()->GetUiElement<ThanksForFeedbackPopupView>(
            "ThanksForFeedbackPopupView", false);
        if (thanks != nullptr) thanks->Hide();
        // Looked up anew on each frame, since the popup may not exist until the flow has reached
        // its last step.
        auto thanksShown = [&] {
            auto* shown = Core::App::UIManager()->GetUiElement<ThanksForFeedbackPopupView>(
                "ThanksForFeedbackPopupView", false);
            return shown != nullptr && shown->IsVisible();
        };
        ASSERT_TRUE(FramesUntil(thanksShown)) << c.event;

        EXPECT_EQ(neighbours->events.back(), c.event);
        ASSERT_EQ(server.LogUploads().size(), number);
        const auto calls = server.Calls();
        ASSERT_EQ(calls.size(), number);
        ASSERT_EQ(calls.back().CommandName, "SendUserReviewCommand");
        const auto review =
            TestServer::RequestOf<GameShared::Global::Rpc::SendUserReviewRequest>(calls.back());
        // The whole message is compared, so the order of the lines counts: id, version, device
        // model, the case's middle part, then the link of the log uploaded in this same round.
        EXPECT_EQ(static_cast<const std::string&>(review.Message),
                  ":qlogo: 4242\n:git: " + Engine::Application::Version() + "\n:iphone: Loopback Phone\n" +
                      c.middle + ":email: <https://" + server.Address() + "/logs/" + std::to_string(number) +
                      ".txt|log>\n")
            << c.event;
    }
    // Showing the thanks popup does not count as completion: the callback has not run for either
    // case by now.
    EXPECT_EQ(completed, 0);

    // The progress page is on the game server's main host.
    Engine::SystemBrowser::Reset();
    // The wallet in the query is the one SetUp stored in the preferences.
    manager_->OpenAdminPanel();
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(),
              std::vector<std::string>{
                  "https://" + server.Address() +
                  "/ProgressInfo/PlayerProgress?wallet=0x000000000000000000000000000000000000a11c"});
}

}  // namespace
}  // namespace IntegrationTests
