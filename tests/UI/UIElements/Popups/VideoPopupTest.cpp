/*
 * Shows video popups against scripted clips, steps the frames by hand, and checks the view, the
 * close callback, the log, the event lines and the number of live render textures. A popup is
 * opened by clip id; the view model looks the id up in the media configuration, and the address
 * found there has to match one of the scripted clips. Time moves only through the frame calls, so
 * each test picks frame counts that fall before or after the end of its clip. A second fixture
 * runs the full-screen handheld drawer without a popup and records the order of its hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/Doubles/VideoClips.h"
#include "UI/UIElements/Popups/VideoPopup.h"

namespace UITests {
namespace {

using namespace UI::UIElements::Popups;
using Core::Media::VideoReferenceById;

class VideoPopupTest : public UIManagerFixture {
protected:
    // The order matters: the base fixture comes first, the configuration is handed to the app
    // before its first frames run, and the view is registered last, ready for the first ViewShow.
    void SetUp() override {
        UIManagerFixture::SetUp();
        // This path is global state. It becomes the prefix of clips flagged as streaming, and
        // TearDown puts the default back for later tests.
        Engine::StreamingAssets::SetPath("/assets");
        auto media = std::make_shared<Core::Media::MediaModuleConfig>();
        // The flag after the file name decides whether the streaming path is put in front: "intro"
        // is true and resolves to "/assets/intro.mp4", while "broken" is false and keeps its bare
        // name. The numbers are subtitle start times in seconds.
        media->VideoReferencesById = {
            {"intro",
             "intro.mp4",
             true,
             {{1.0f, {"sub/one", Engine::TextAnchor::LowerCenter, false}},
              {4.0f, {"sub/two", Engine::TextAnchor::LowerCenter, false}}}},
            {"remote", "https://cdn/remote.mp4", false, {}},
            {"broken", "broken.mp4", false, {}},
            {"stuck", "stuck.mp4", false, {}},
        };
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        config->SetModuleConfigs({media});
        rows = std::make_unique<CoreTests::AppServiceRows>(events);
        auto* app = Engine::GameObject::Create("TheApp")->AddComponent<Core::App>();
        app->SetAutorun(false);
        app->SetGlobalConfig(config);
        Frames(2);
        Core::App::SetUIManager(ui);
        Core::App::SetAssetsManager(assets);
        // The keys are resolved addresses, not ids, so a change to the configuration above needs
        // the same change here. "intro" lasts 1 second and "remote" 10, which lets a test choose
        // between running off the end and closing midway.
        clips.Ready("/assets/intro.mp4", 1.0);
        clips.Ready("https://cdn/remote.mp4", 10.0);
        clips.Failing("broken.mp4", "codec missing");
        clips.Stalling("stuck.mp4");
        // The callback stands in for a prefab: it builds the child objects and fills the fields
        // the popup expects to find wired.
        assets->RegisterElement<VideoPopupView>(
            "VideoPopupView",
            [](VideoPopupView& view) {
                auto* parent = view.GetGameObject()->GetTransform();
                view.editorRawImage = Engine::GameObject::Create<Engine::RectTransform>("picture", parent)
                                          ->AddComponent<Engine::RawImage>();
                view.overrideBlackImage = Engine::GameObject::Create("black", parent);
                view.videoPlayer = view.GetGameObject()->AddComponent<Engine::VideoPlayer>();
                auto* subtitles = Engine::GameObject::Create<Engine::RectTransform>("subtitles", parent);
                auto* lines = subtitles->AddComponent<UI::UIElements::SubtitlesView>();
                lines->_transitionGroup = subtitles->AddComponent<Core::Transition::TransitionsGroup>();
                lines->_localizeText = subtitles->AddComponent<Engine::Localize>();
                view._subtitlesView = lines;
                view.closeButtons = {Engine::GameObject::Create<Engine::RectTransform>("close", parent)
                                         ->AddComponent<Engine::Button>()};
            },
            Core::UI::UIElement::UiGroup::Popup);
    }
    void TearDown() override {
        Engine::StreamingAssets::SetPath("StreamingAssets");
        UIManagerFixture::TearDown();
        // Released after the base fixture has torn down, so the rows outlast whatever that
        // teardown still does.
        rows.reset();
    }
    // Keeps just the event lines that begin with "fire ", in the order they were logged. Calling
    // rfind with position 0 tests the prefix alone, so "fire " further into a line does not count.
    std::vector<std::string> Fired() const {
        std::vector<std::string> fired;
        for (const auto& line : *events)
            if (line.rfind("fire ", 0) == 0) fired.push_back(line);
        return fired;
    }

    // Shows the popup and runs one frame so that its start-up work can begin. The callback counts
    // closings in the fixture, which therefore has to outlive the popup.
    VideoPopupView* Open(const std::string& id) {
        auto* view = ui->ViewShow<VideoPopupView, VideoPopupViewModel>(
            "VideoPopupView", std::make_shared<VideoPopupViewModel>(id, true, false, [this] { ++closed; }));
        Frames(1);
        return view;
    }
    // Counts closings by their log line, independently of the callback counter, so a repeated
    // close shows up even if the callback ran once.
    std::size_t CloseLogs() const {
        const auto lines = log->Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("VideoPopupViewModel ProcessClickClose") != std::string::npos;
            }));
    }

    CoreTests::EventLog events = CoreTests::MakeEventLog();
    std::unique_ptr<CoreTests::AppServiceRows> rows;
    VideoClips clips;
    int closed = 0;
};

TEST_F(VideoPopupTest, AClipThatEndsClosesThePopupOnceAndFreesItsTexture) {
    auto* view = Open("intro");
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), 1);
    EXPECT_TRUE(view->overrideBlackImage->ActiveSelf());
    // Ten frames of 0.05 s make 0.5 s, halfway through the 1 s clip.
    Frames(10, 0.05f);
    EXPECT_FALSE(view->overrideBlackImage->ActiveSelf());  // the picture runs
    EXPECT_TRUE(view->videoPlayer->IsPlaying());
    EXPECT_TRUE(view->videoPlayer->AudioTrackEnabled(0));
    EXPECT_NE(view->editorRawImage->GetTexture(), nullptr);
    // Another 1.5 s brings the total to 2 s, well past the end, so the popup has to close with no
    // button pressed.
    Frames(30, 0.05f);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CloseLogs(), 1u);
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), 0);
    EXPECT_EQ(view->editorRawImage->GetTexture(), nullptr);
    const auto fired = Fired();
    ASSERT_EQ(fired.size(), 2u);
    // Only the prefix is compared, because the frame rate that follows varies with the run.
    EXPECT_EQ(fired[0].rfind("fire cutscene_start cutscene_id=intro count_fps=", 0), 0u) << fired[0];
    EXPECT_EQ(fired[1].rfind("fire cutscene_end cutscene_id=intro count_fps=", 0), 0u) << fired[1];
    ui->ViewHide(view);  // hiding again ends no second cutscene
    EXPECT_EQ(Fired().size(), 2u);
}

TEST_F(VideoPopupTest, ClosingWhilePlayingPausesHidesSubtitlesAndDoesNotCloseTwice) {
    auto* view = Open("remote");
    // After 0.5 s the 10 s clip is still far from its end, so the closing that follows comes from
    // the button.
    Frames(10, 0.05f);
    ASSERT_TRUE(view->videoPlayer->IsPlaying());
    ASSERT_TRUE(view->closeButtons[0]->Press());
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(view->videoPlayer->IsPlaying());
    EXPECT_FALSE(view->_subtitlesView->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), 0);
    // One more second of frames gives a late callback from the stopped player the chance to close
    // a second time.
    Frames(20, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CloseLogs(), 1u);
}

TEST_F(VideoPopupTest, SubtitlesFollowTheClipTimeAndAClipWithoutThemSwitchesTheLineOff) {
    auto* view = Open("intro");
    EXPECT_TRUE(view->_subtitlesView->GetGameObject()->ActiveSelf());
    auto* drawer = dynamic_cast<VideoPlayerDrawer*>(view->VideoDrawer().get());
    ASSERT_NE(drawer, nullptr);
    struct Case {
        float time;
        int index;
    };
    // The index wanted is that of the last subtitle already started, or -1 before the first. With
    // starts at 1.0 and 4.0, 3.9 still gives 0 and exactly 4.0 gives 1. The last case jumps back
    // to 0.2, so the index must be able to fall as well as rise. Times are passed in directly,
    // which is why they may exceed the clip's 1 s.
    for (const auto& c :
         {Case{0.5f, -1}, Case{1.0f, 0}, Case{3.9f, 0}, Case{4.0f, 1}, Case{9.0f, 1}, Case{0.2f, -1}}) {
        drawer->UpdateSubtitles(c.time);
        EXPECT_EQ(drawer->CurrentShownSubtitleIndex(), c.index) << c.time;
        EXPECT_EQ(view->_subtitlesView->WantedIndex(), c.index) << c.time;
    }
    view->closeButtons[0]->Press();
    view = Open("remote");
    EXPECT_FALSE(view->_subtitlesView->GetGameObject()->ActiveSelf());
}

TEST_F(VideoPopupTest, ClipUrlsComeFromTheMediaConfiguration) {
    VideoPopupViewModel streaming("intro", false, false, nullptr);
    EXPECT_EQ(streaming.GetClipUrl(true), "/assets/intro.mp4");
    // With false the configured name comes back without the streaming path.
    EXPECT_EQ(streaming.GetClipUrl(false), "intro.mp4");
    EXPECT_EQ(streaming.GetSubtitles().size(), 2u);
    VideoPopupViewModel remote("remote", false, false, nullptr);
    EXPECT_EQ(remote.GetClipUrl(true), "https://cdn/remote.mp4");
    // Ids are case-sensitive: "Intro" does not match "intro", which yields an empty address, no
    // subtitles and an error in the log instead of an exception.
    VideoPopupViewModel unknown("Intro", false, false, nullptr);
    EXPECT_EQ(unknown.GetClipUrl(true), "");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "MediaModuleConfig don't have video with ID: Intro"));
    EXPECT_TRUE(unknown.GetSubtitles().empty());
}

TEST_F(VideoPopupTest, AFailingOrStalledClipStaysBlackUntilClosed) {
    for (const char* id : {"broken", "stuck"}) {
        SCOPED_TRACE(id);
        // The counter belongs to the fixture and is shared by both passes, so it starts again at
        // zero for each clip.
        closed = 0;
        auto* view = Open(id);
        // Two seconds pass, and neither the reported error nor the endless wait may close the
        // popup; the user's button is the way out.
        Frames(40, 0.05f);
        EXPECT_TRUE(view->IsVisible());
        EXPECT_TRUE(view->overrideBlackImage->ActiveSelf());
        EXPECT_EQ(closed, 0);
        view->closeButtons[0]->Press();
        EXPECT_EQ(closed, 1);
    }
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error,
                      "VideoPlayerDrawer OnErrorReceived source: VideoPopupView message: codec missing"));
}

TEST_F(VideoPopupTest, DestroyingTheViewEndsPlaybackWithoutClosing) {
    auto* view = Open("intro");
    Frames(5, 0.05f);
    // The view pointer dangles from here on, so the checks below use only the counter and the
    // texture count.
    Engine::Object::DestroyImmediate(view->GetGameObject());
    // Two seconds would carry the 1 s clip past its end, so a playback that survived its view
    // would raise the counter.
    Frames(40, 0.05f);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), 0);
}

}  // namespace
}  // namespace UITests

namespace UITests {
namespace {

class HandheldDrawerTest : public CoreTests::EngineFixture {
protected:
    void TearDown() override {
        // The installed player is global and captures the fixture, so it has to go before the
        // fixture does.
        Engine::Handheld::SetMoviePlayer(nullptr);
        EngineFixture::TearDown();
    }
    std::vector<std::string> steps;
};

// Runs the same playback twice, first with a player that returns and then with one that throws.
// The failure must end as a logged warning, with neither "after" nor "complete" called.
TEST_F(HandheldDrawerTest, PlaysFullScreenBetweenItsHooksAndSkipsCompletionOnFailure) {
    using Mode = Engine::Handheld::FullScreenMovieControlMode;
    using Fill = Engine::Handheld::FullScreenMovieScalingMode;
    for (bool fails : {false, true}) {
        steps.clear();
        Engine::Handheld::SetMoviePlayer([this, fails](const std::string& url, Mode mode, Fill fill) {
            steps.push_back("movie " + url + " " + std::to_string(static_cast<int>(mode)) + " " +
                            std::to_string(static_cast<int>(fill)));
            if (fails) throw std::runtime_error("player gone");
        });
        HandheldDrawer drawer("clip.mp4", Mode::CancelOnInput, Fill::AspectFit);
        auto run = drawer.Play(
            {}, [this] { steps.push_back("prepare"); }, [this] { steps.push_back("after"); },
            [this] { steps.push_back("complete"); });
        // The prepare hook runs inside Play itself, before any frame; the movie starts only in a
        // later frame.
        EXPECT_EQ(steps, std::vector<std::string>{"prepare"});
        Frames(12, 0.02f);
        if (fails) {
            // The digits are the numeric values of the two modes given to the drawer, showing that
            // both reach the player unchanged.
            EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "movie clip.mp4 2 1"}));
            EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "HandheldDrawer Play canceled player gone"));
        } else {
            EXPECT_EQ(steps,
                      (std::vector<std::string>{"prepare", "movie clip.mp4 2 1", "after", "complete"}));
        }
    }
}

}  // namespace
}  // namespace UITests
