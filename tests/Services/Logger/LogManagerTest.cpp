/*
 * Checks that LogManager collects log lines, uploads them as a form post, sends player feedback
 * and opens the admin page. Requests go to an in-memory sender with scripted replies, and the
 * neighbours double supplies the header, the internet switch and the game server. Uploads and
 * popups need frames, so the tests move a fixed clock and the frame loop together through Step and
 * Await. Feedback joins the parts: an analytics event, a log upload, a review holding the link,
 * then the thanks popup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Clipboard.h"
#include "Engine/Clock.h"
#include "Engine/SystemBrowser.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Doubles/HttpDoubles.h"
#include "Services/Logger/LogManager.h"
#include "Services/Logger/LogManagerDoubles.h"
#include "Services/Logger/LogManagerSettings.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LoggerTests {
namespace {

using Gameplay::Lobby::Feedback::FeedbackData;
using Gameplay::Lobby::Feedback::SendFeedbackPopupView;
using Gameplay::Lobby::Feedback::SendFeedbackPopupViewModel;
using Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView;
using HttpTest::Reply;
using Services::Logger::LogManager;
using Services::Logger::LogManagerSettings;
using UI::UIElements::Popups::ToastPopupView;

// The host set in SetUp has no scheme; the service puts https in front and the upload path behind.
constexpr const char* UploadUrl = "https://logs.test:8443/ClientLogs/Upload";

// Undoes form encoding so the tests can read a body as text: %26 becomes an ampersand and a plus
// sign becomes a space. A percent sign with fewer than two characters behind it is copied as it
// is.
std::string FormDecode(const std::string& body) {
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '%' && i + 2 < body.size()) {
            text += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            // Skips the two hex digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            text += body[i] == '+' ? ' ' : body[i];
        }
    }
    return text;
}

class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    // Views also send their (here empty) open and close sounds; those are not the upload's.
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        if (message.SoundIdValue() != Core::Media::SoundId::None) sounds.push_back(message.SoundIdValue());
    }
    std::vector<Core::Media::SoundId> sounds;
};

class LogManagerTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // This is 2026-12-26 15:55:38 in UTC. With the offset set to zero, the stamps in the
        // expected texts are the same on a machine in any time zone.
        Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1798300538)));
        Engine::Clock::SetUtcOffset(std::chrono::seconds(0));
        Engine::Clipboard::Reset();
        Engine::SystemBrowser::Reset();
        LogManagerSettings::SetLogUploadUrl("logs.test:8443");
        LogManagerSettings::SetBugReportGroupId("S42");
        // ToastText reads the view's text component, so the registered toast is given a child
        // object that carries one.
        assets->RegisterElement<ToastPopupView>("ToastPopup", [](ToastPopupView& view) {
            auto* object = Engine::GameObject::Create<Engine::RectTransform>(
                "toast", view.GetGameObject()->GetTransform());
            view.toastText = object->AddComponent<Engine::Text>();
        });
        assets->RegisterElement<SendFeedbackPopupView>("SendFeedbackPopupView", nullptr,
                                                       Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<ThanksForFeedbackPopupView>("ThanksForFeedbackPopupView", nullptr,
                                                            Core::UI::UIElement::UiGroup::Popup);
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        Core::App::SetMessageBus(bus);
        // The bus gets a plain pointer to a member, which is why TearDown unsubscribes it before
        // the fixture goes away.
        bus->Subscribe(&sounds);
        // The reply holds only a path; the link the service returns has the host in front of it.
        sender->Script(UploadUrl, {Reply::Ok("/logs/abc.txt")});
        // Created last, when the clock, the address and the reply are already set. From here on it
        // collects log lines.
        manager = std::make_shared<LogManager>(LogManager::Dependencies{sender, neighbours});
    }

    void TearDown() override {
        // Disposed first, so the manager no longer collects lines while the rest is taken down.
        // One test has already disposed it by then, so a second Dispose has to be harmless.
        manager->Dispose();
        manager.reset();
        bus->Unsubscribe(&sounds);
        LogManagerSettings::Reset();
        // An empty offset takes back the fixed one from SetUp.
        Engine::Clock::SetUtcOffset(std::nullopt);
        Engine::Clock::UseSystemClock();
        UIManagerFixture::TearDown();
    }

    // Runs frames (0.1 s of every clock each) until the task ends.
    template <class T>
    T Await(Tasks::Task<T>& task, int limit = 100) {
        // The limit keeps a task that never ends from looping for ever: 100 frames are 10 s on the
        // test clock.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Moves the engine clock and runs one frame of the same length, so code that waits by time and
    // code that waits by frames stay in step.
    void Step(double seconds = 0.1) {
        Engine::Clock::AdvanceBy(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
        Frames(1, static_cast<float>(seconds));
    }
    std::string ToastText() {
        auto* view = ui->GetUiElement<ToastPopupView>("ToastPopup", false);
        // A missing and a hidden toast give the same marker, which cannot be mistaken for a
        // visible toast with empty text.
        if (view == nullptr || !view->IsVisible()) return "<no toast>";
        return view->toastText.Get()->GetText();
    }

    std::shared_ptr<HttpTest::InMemoryWebRequestSender> sender =
        std::make_shared<HttpTest::InMemoryWebRequestSender>();
    std::shared_ptr<NeighboursDouble> neighbours = std::make_shared<NeighboursDouble>();
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    SoundListener sounds;
    std::shared_ptr<LogManager> manager;
};

TEST_F(LogManagerTest, KeepsMainThreadLinesUntilDisposed) {
    Engine::Debug::LogError("x");
    Engine::Debug::Write(Engine::LogType::Exception, "std.runtime_error: boom", "at Frame");
    // Joined at once, so the line is written well before Dispose. It is absent from the result
    // because of its thread and not because of timing.
    std::thread([] { Engine::Debug::Log("from the socket thread"); }).join();
    manager->Dispose();
    Engine::Debug::Log("after dispose");
    // An entry is the stamp, the message, a line break, the stack and a line break. The error has
    // no stack, which leaves an empty line, and the exception is written without a type in front.
    // The text stays readable after Dispose.
    EXPECT_EQ(manager->Log(),
              "2026-12-26 15:55:38 Error: x\n\n"
              "2026-12-26 15:55:38 std.runtime_error: boom\nat Frame\n");
}

TEST_F(LogManagerTest, TheUploadIsAFormPostOfTheHeaderAndTheLogAndGivesTheLink) {
    // These characters separate fields in a form, so unescaped they would cut the body apart.
    neighbours->header.Wallet = "0x&=?";
    Engine::Debug::Log("before upload");
    auto upload = manager->SendLogAsync(false, false, false);
    EXPECT_EQ(Await(upload), "https://logs.test:8443/logs/abc.txt");

    ASSERT_EQ(sender->sent.size(), 1u);
    const auto& sent = sender->sent[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, UploadUrl);
    EXPECT_EQ(sent.request->GetRequestHeader("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.body.find_first_of(" \n&=?:"), std::string::npos) << "the form body is escaped";
    const std::string text = FormDecode(sent.body);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text.
    EXPECT_EQ(text.rfind("deviceID: device-1\nwallet: 0x&=?\n", 0), 0u) << text;
    // An empty line parts the header from the collected entries.
    EXPECT_NE(text.find("\nimpostors_tier: Low\n\n2026-12-26 15:55:38 Log: before upload\n\n\n"),
              std::string::npos)
        << text;
    // Nothing was asked for: no toast, no sound, no clipboard.
    EXPECT_EQ(ToastText(), "<no toast>");
    EXPECT_TRUE(sounds.sounds.empty());
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}

TEST_F(LogManagerTest, NotifyShowsATwoSecondToastWithASoundAndCopyPutsTheResultOnTheClipboard) {
    // The third flag asks for the check on the time since the last upload; the first upload of a
    // manager passes it.
    auto upload = manager->SendLogAsync(true, true, true);
    const std::string link = Await(upload);
    EXPECT_EQ(ToastText(), link);
    EXPECT_EQ(sounds.sounds, std::vector<Core::Media::SoundId>{Core::Media::SoundId::ButtonClicked});
    EXPECT_EQ(Engine::Clipboard::Text(), link);
    // 25 steps of 0.1 s are 2.5 s, past the toast's 2 seconds.
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_EQ(ToastText(), "<no toast>") << "the toast closes after its 2 seconds";
}

TEST_F(LogManagerTest, AFailedTransferGivesItsNameAndALogLine) {
    struct Case {
        Reply reply;
        std::string result;
    };
    // A 401 is told apart from other bad statuses: 500 gives ProtocolError, 401 gives
    // NotAuthorized. The last row fails in spite of its status 200, so the state of the request
    // counts and not the status alone.
    const Case cases[] = {
        {Reply::Unreachable(), "ConnectionError"},
        {Reply::Status(500), "ProtocolError"},
        {Reply::Status(401), "NotAuthorized"},
        {Reply{Engine::Net::WebRequestState::DataProcessingError, 200, "Cannot decode", "", {}},
         "DataProcessingError"},
    };
    for (const auto& c : cases) {
        sender->Script(UploadUrl, {c.reply});
        log->Clear();
        Engine::Clipboard::Reset();
        // Unchecked, as the rows follow each other within a second and a checked upload would be
        // refused.
        auto upload = manager->SendLogAsync(true, true, false);
        // The name of the failure takes the place of the link, in the result as well as in the
        // toast and on the clipboard.
        EXPECT_EQ(Await(upload), c.result);
        EXPECT_TRUE(log->Contains(Engine::LogType::Log, "SendWebRequest exception " + c.reply.error))
            << c.result;
        EXPECT_EQ(Engine::Clipboard::Text(), c.result);
        EXPECT_EQ(ToastText(), c.result);
    }
}

TEST_F(LogManagerTest, ASecondCheckedUploadWithinASecondIsRefused) {
    auto first = manager->SendLogAsync(false, false, true);
    Await(first);  // takes one frame of 0.1 s
    // With the 0.1 s from above, half a second has passed since the first upload started.
    Step(0.4);
    log->Clear();
    auto refused = manager->SendLogAsync(true, true, true);
    // The refusal is immediate: no frame is run, the result is empty, and the toast and the copy
    // that were asked for do not happen.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.Result(), "");
    EXPECT_EQ(log->Lines(),
              std::vector<std::string>{"Log was not sent, last send time: 2026-12-26 15:55:38"});
    EXPECT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(ToastText(), "<no toast>");
    EXPECT_EQ(Engine::Clipboard::Text(), "");

    // Unchecked uploads are never refused; a checked one a second after the last start goes.
    auto unchecked = manager->SendLogAsync(false, false, false);
    EXPECT_NE(Await(unchecked), "");
    // More than a second has now passed since the start of either earlier upload.
    Step(1.0);
    auto later = manager->SendLogAsync(false, false, true);
    EXPECT_NE(Await(later), "");
    EXPECT_EQ(sender->sent.size(), 3u);
}

TEST_F(LogManagerTest, TheUploadWaitsForTheInternet) {
    neighbours->internet = false;
    auto upload = manager->SendLogAsync(false, false, false);
    // While the internet is off, the upload stays waiting and sends no request.
    Frames(5);
    EXPECT_TRUE(sender->sent.empty());
    neighbours->internet = true;
    EXPECT_EQ(Await(upload), "https://logs.test:8443/logs/abc.txt");
    // One call covers the whole wait; the upload does not ask again for each frame.
    EXPECT_EQ(neighbours->internetWaits, 1);
}

class FeedbackTest : public LogManagerTest {
protected:
    // Opens the popup and sends what the player typed through it.
    void SendThroughPopup(bool isBug, std::optional<std::uint8_t> rating, FeedbackData data) {
        // The callback only counts, so a test can tell when the flow ends and that it ends once.
        manager->ShowSendFeedback(isBug, rating, [this] { ++completed; });
        auto* popup = ui->GetUiElement<SendFeedbackPopupView>("SendFeedbackPopupView", false);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsVisible());
        popup->Target()->Send(data);
        // 20 steps are 2 s, enough for the upload and the review to finish.
        for (int i = 0; i < 20; ++i) Step();
    }
    // Gives null for a popup that was never opened as well as for a hidden one.
    ThanksForFeedbackPopupView* Thanks() {
        auto* view = ui->GetUiElement<ThanksForFeedbackPopupView>("ThanksForFeedbackPopupView", false);
        return view != nullptr && view->IsVisible() ? view : nullptr;
    }
    int completed = 0;
};

TEST_F(FeedbackTest, ABugReportUploadsTheLogSendsTheMessageAndThanks) {
    neighbours->characterId = 77;
    SendThroughPopup(true, std::nullopt, {"Stuck <here>", "me@mail"});
    EXPECT_EQ(neighbours->events, std::vector<std::string>{"bug_report"});
    ASSERT_EQ(sender->sent.size(), 1u);
    ASSERT_EQ(neighbours->reviews.size(), 1u);
    // Angle brackets typed by the player are escaped, while those of the group mention and the log
    // link are kept as markup. Without a rating there is no star line.
    EXPECT_EQ(neighbours->reviews[0],
              ":qlogo: 77\n:git: 1.2.3\n:iphone: Model X\n:mailbox: me@mail\n:bug: <!subteam^S42>\n\n"
              "Stuck &lt;here&gt;\n\n:email: <https://logs.test:8443/logs/abc.txt|log>\n");
    auto* thanks = Thanks();
    ASSERT_NE(thanks, nullptr);
    // The callback waits for the player to close the thanks popup, not for the sending to end.
    EXPECT_EQ(completed, 0);
    thanks->ProcessClickClose();
    EXPECT_EQ(completed, 1);
    // The upload inside feedback asks for neither a toast nor a copy.
    EXPECT_EQ(ToastText(), "<no toast>");
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}

TEST_F(FeedbackTest, FeedbackCarriesTheRatingAndIsNotRefusedRightAfterAnUpload) {
    // A checked upload started only 0.1 s before the feedback. A second checked one would be
    // refused here, so the two requests counted below show that feedback uploads unchecked.
    auto upload = manager->SendLogAsync(false, false, true);
    Await(upload);
    SendThroughPopup(false, std::uint8_t{2}, {"Too hard", ""});
    EXPECT_EQ(neighbours->events, std::vector<std::string>{"send_feedback"});
    EXPECT_EQ(sender->sent.size(), 2u);
    ASSERT_EQ(neighbours->reviews.size(), 1u);
    // An empty mail address leaves out its line and the rating adds one; the character id is
    // written even when it is 0.
    EXPECT_EQ(neighbours->reviews[0],
              ":qlogo: 0\n:git: 1.2.3\n:iphone: Model X\n:star: 2\n\nToo hard\n\n"
              ":email: <https://logs.test:8443/logs/abc.txt|log>\n");
    EXPECT_NE(Thanks(), nullptr);
}

TEST_F(FeedbackTest, AFailingStepLogsTheErrorAndShowsNoThanks) {
    struct Case {
        const char* name;
        bool failAnalytics;
        bool refuseReview;
        std::string error;
        std::size_t uploads;
    };
    // The upload counts show the order of the steps: analytics comes before the upload, so its
    // failure leaves 0 requests, while the review comes after it and leaves 1.
    const Case cases[] = {
        {"analytics", true, false, "analytics down", 0},
        {"server call", false, true, "review refused", 1},
    };
    for (const auto& c : cases) {
        neighbours->failAnalytics = c.failAnalytics;
        neighbours->refuseReview = c.refuseReview;
        // Both rows use the same sender, so the first row's requests must not count for the
        // second.
        sender->sent.clear();
        log->Clear();
        SendThroughPopup(false, std::nullopt, {"text", ""});
        EXPECT_TRUE(
            log->Contains(Engine::LogType::Error, "SendFeedbackInternalAsync catch error " + c.error + "\n"))
            << c.name;
        EXPECT_EQ(sender->sent.size(), c.uploads) << c.name;
        EXPECT_EQ(Thanks(), nullptr) << c.name;
        // The callback hangs on the thanks popup, so a failed flow never calls it.
        EXPECT_EQ(completed, 0) << c.name;
    }
}

TEST_F(LogManagerTest, TheAdminPageOpensTheWalletsProgressOnTheMainHost) {
    struct Case {
        std::string wallet;
        std::string mainHost;
        std::vector<std::string> opened;
    };
    // A host that already has a scheme is used as it is, and a bare one gets https in front. The
    // wallet is escaped, so the ampersand, equals sign and hash become %26, %3D and %23 and cannot
    // add a parameter or cut the address short. Without a wallet or without a host no page opens.
    const Case cases[] = {
        {"0xAbC",
         "https://game.example:7001",
         {"https://game.example:7001/ProgressInfo/PlayerProgress?wallet=0xAbC"}},
        {"0xA&admin=1#x",
         "game.example",
         {"https://game.example/ProgressInfo/PlayerProgress?wallet=0xA%26admin%3D1%23x"}},
        {"", "game.example", {}},
        {"0xAbC", "", {}},
    };
    for (const auto& c : cases) {
        Engine::SystemBrowser::Reset();
        log->Clear();
        neighbours->header.Wallet = c.wallet;
        neighbours->mainHost = c.mainHost;
        manager->OpenAdminPanel();
        EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(), c.opened) << c.wallet;
        // A missing wallet is passed over silently; the error is expected only when there is a
        // wallet but no host to show it on.
        const bool hostMissing = !c.wallet.empty() && c.mainHost.empty();
        EXPECT_EQ(
            log->Contains(Engine::LogType::Error, "LogManager OpenAdminPanel without a game server host"),
            hostMissing)
            << c.wallet;
    }
}

}  // namespace
}  // namespace LoggerTests
