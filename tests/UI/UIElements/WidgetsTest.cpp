/*
 * Checks progress bars, buttons, the version label, changing hints and the skeletal animation
 * helper by building each on a bare object and reading back what it shows. Game time moves only in
 * the steps given to Frames. The hint tests share a static translator that supplies the number of
 * hints, so Count has to run before MakeHints, which already shows the first hint. The base
 * fixture removes that translator after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Application.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "UI/UIElements/AppVersionDrawer.h"
#include "UI/UIElements/Buttons.h"
#include "UI/UIElements/HintDrawer.h"
#include "UI/UIElements/ProgressBar.h"

namespace UITests {
namespace {

using UI::UIElements::ProgressBar;

class WidgetsTest : public CoreTests::EngineFixture {
protected:
    // The translator is static and would outlive the test, answering lookups in later ones.
    void TearDown() override {
        Engine::Localize::SetTranslator(nullptr);
        EngineFixture::TearDown();
    }
    struct Bar {
        ProgressBar* bar;
        Engine::Image* image;
        Engine::Text* text;
    };
    // Braced initialisers run left to right, so the ProgressBar is added before its image and
    // label exist; its lists are filled afterwards.
    static Bar MakeBar() {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("bar");
        Bar made{object->AddComponent<ProgressBar>(), object->AddComponent<Engine::Image>(),
                 Engine::GameObject::Create<Engine::RectTransform>("label", object->GetTransform())
                     ->AddComponent<Engine::Text>()};
        // The null entry makes each test with this bar also check that an empty image slot is
        // skipped.
        made.bar->images = {made.image, nullptr};
        made.bar->texts = {made.text};
        return made;
    }
};

TEST_F(WidgetsTest, ProgressBarShowsPercentRoundedHalfToEven) {
    auto bar = MakeBar();
    bar.bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 0.5f);
    EXPECT_EQ(bar.text->GetText(), "50%");
    // The label is rewritten at once from the stored progress, 0.5 * 10 = 5, without a new
    // SetProgress.
    bar.bar->SetMaxProgress(10.0f);
    EXPECT_EQ(bar.text->GetText(), "5%");
    bar.bar->SetMaxProgress(100.0f);
    const std::vector<std::pair<float, std::string>> cases = {
        {0.125f, "12%"}, {0.375f, "38%"}, {0.126f, "13%"}, {-0.125f, "-12%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases) {
        bar.bar->SetProgress(progress);
        EXPECT_EQ(bar.text->GetText(), text) << progress;
    }
}

// The arguments act as target and seconds: towards 1 in 1 s, one frame of 0.25 s brings the bar to
// 0.25.
TEST_F(WidgetsTest, VirtualProgressMovesWithGameTimeUntilStopped) {
    auto bar = MakeBar();
    bar.bar->StartVirtualProgress(1.0f, 1.0f);
    Frames(1, 0.25f);
    EXPECT_NEAR(bar.bar->CurrentProgress(), 0.25f, 1e-3f);
    bar.bar->StopVirtualProgress();
    Frames(4, 0.25f);
    EXPECT_NEAR(bar.bar->CurrentProgress(), 0.25f, 1e-3f);

    // Starting towards 0 does not jump there: the bar still holds 0.25 when the object goes off,
    // and keeps it.
    bar.bar->StartVirtualProgress(0.0f, 0.5f);
    bar.bar->GetGameObject()->SetActive(false);  // disabling stops it too
    Frames(4, 0.25f);
    EXPECT_NEAR(bar.bar->CurrentProgress(), 0.25f, 1e-3f);
    bar.bar->GetGameObject()->SetActive(true);
    bar.bar->StartVirtualProgress(0.75f, 0.5f);
    // These 0.75 s are longer than the 0.5 s run, so the value must stop on the target and not
    // overshoot.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(bar.bar->CurrentProgress(), 0.75f);
}

// The state only swaps which elements are shown. The press still reaches OnClick, so a handler
// that cares about availability has to check it itself.
TEST_F(WidgetsTest, AnUnavailableButtonShowsItsLookAndStillClicks) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("buy");
    object->SetActive(false);
    auto* widget = object->AddComponent<UI::UIElements::ButtonWithStates>();
    auto* button = object->AddComponent<Engine::Button>();
    auto* on = Engine::GameObject::Create("on", object->GetTransform());
    auto* off = Engine::GameObject::Create("off", object->GetTransform());
    widget->_buttons = {button};
    widget->_availableStateElements = {on, nullptr};
    widget->_unavailableStateElements = {off};
    int clicks = 0;
    widget->OnClick = [&] { ++clicks; };
    object->SetActive(true);
    widget->SetState(UI::UIElements::ButtonWithStates::State::Unavailable);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    button->Press();
    EXPECT_EQ(clicks, 1);
    widget->SetState(UI::UIElements::ButtonWithStates::State::Available);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

class CountingButton final : public UI::UIElements::ActionButton {
public:
    int runs = 0;

protected:
    void Execute() override { ++runs; }
};

// The action is never given a button, so the first press proves that it found the one on its own
// object. Disabling the component alone, with the object still on, cuts it off.
TEST_F(WidgetsTest, AnActionButtonRunsOnlyWhileActiveAndFindsItsOwnButton) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("copy");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    auto* action = object->AddComponent<CountingButton>();
    object->SetActive(true);
    button->Press();
    EXPECT_EQ(action->runs, 1);
    action->SetEnabled(false);
    button->Press();
    EXPECT_EQ(action->runs, 1);
}

TEST_F(WidgetsTest, TheVersionLabelShowsTheApplicationVersion) {
    Engine::Application::SetVersion("1.4.2");
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("version");
    object->SetActive(false);
    auto* drawer = object->AddComponent<UI::UIElements::AppVersionDrawer>();
    drawer->appVersion = object->AddComponent<Engine::Text>();
    // The label is filled on switching on, with no frame run, so the version must be set before
    // this.
    object->SetActive(true);
    EXPECT_EQ(drawer->appVersion.Get()->GetText(), "v. 1.4.2");
}

class HintDrawerTest : public WidgetsTest {
protected:
    // Both labels and the change time are set while the object is off, because activation already
    // writes the first terms.
    UI::UIElements::HintDrawer* MakeHints(float seconds) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("hints");
        object->SetActive(false);
        auto* hints = object->AddComponent<UI::UIElements::HintDrawer>();
        auto* title = Engine::GameObject::Create<Engine::RectTransform>("title", object->GetTransform());
        auto* body = Engine::GameObject::Create<Engine::RectTransform>("body", object->GetTransform());
        hints->titleLocalize = title->AddComponent<Engine::Localize>();
        hints->bodyLocalize = body->AddComponent<Engine::Localize>();
        hints->changeHintSeconds = seconds;
        object->SetActive(true);
        return hints;
    }
    // The translator knows one term, the number of hints, and nullopt stands for a missing
    // translation. The count is captured by value because the translator outlives this call.
    void Count(std::optional<std::string> count) {
        Engine::Localize::SetTranslator([count](const std::string& term) -> std::optional<std::string> {
            if (term == "hints/hints_count") return count;
            return std::nullopt;
        });
    }
};

// The count is translated text and may hold anything. A word, a fraction and a missing entry each
// fall back to hint 1.
TEST_F(HintDrawerTest, ACountThatIsNoWholeNumberAlwaysShowsTheFirstHint) {
    for (const auto& count :
         std::vector<std::optional<std::string>>{std::string("many"), std::string("2.5"), std::nullopt}) {
        Count(count);
        auto* hints = MakeHints(1.0f);
        EXPECT_EQ(hints->titleLocalize.Get()->Term(), "hints/hint_title_1");
        EXPECT_EQ(hints->bodyLocalize.Get()->Term(), "hints/hint_body_1");
    }
}

TEST_F(HintDrawerTest, HintsChangeInWholeSecondsWhileEnabled) {
    // With a count this large, a change is very unlikely to land on the same hint, which the test
    // would miss.
    Count(std::string("1000000"));
    auto* hints = MakeHints(2.5f);
    std::vector<std::string> seen{hints->titleLocalize.Get()->Term()};
    // Runs ten frames of 0.1 s, one second in all, and returns how often the title changed.
    const auto changes = [&] {
        int changed = 0;
        for (int i = 0; i < 10; ++i) {
            Frames(1, 0.1f);
            const auto& term = hints->titleLocalize.Get()->Term();
            if (term != seen.back()) {
                seen.push_back(term);
                ++changed;
            }
        }
        return changed;
    };
    EXPECT_EQ(changes() + changes(), 0);  // 2 s: not yet
    EXPECT_EQ(changes(), 1);              // at 3 s
    hints->GetGameObject()->SetActive(false);
    const auto before = seen.size();
    // Four seconds would be long enough for another change if the drawer still counted while off.
    Frames(40, 0.1f);
    EXPECT_EQ(hints->titleLocalize.Get()->Term(), seen.back());
    EXPECT_EQ(seen.size(), before);
    EXPECT_EQ(seen.front().rfind("hints/hint_title_", 0), 0u);
}

TEST_F(HintDrawerTest, AChangeTimeNotAboveZeroIsRefusedOnceAndTheHintStays) {
    Count(std::string("1000000"));
    for (const float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        // The exact comparison below would otherwise also see the error from the previous round.
        log->Clear();
        auto* hints = MakeHints(seconds);
        const std::string first = hints->titleLocalize.Get()->Term();
        Frames(20, 0.5f);
        hints->GetGameObject()->SetActive(false);
        hints->GetGameObject()->SetActive(true);
        Frames(5, 0.5f);
        // Comparing the whole list proves that the error came once, although the drawer was
        // switched on twice.
        EXPECT_EQ(
            log->Lines(Engine::LogType::Error),
            std::vector<std::string>{Engine::Format(
                "HintDrawer changeHintSeconds must be above 0, is {0}: the hint does not change", seconds)});
        // Enabled again it drew a new hint, and kept it.
        const std::string second = hints->titleLocalize.Get()->Term();
        Frames(20, 0.5f);
        EXPECT_EQ(hints->titleLocalize.Get()->Term(), second);
        EXPECT_EQ(first.rfind("hints/hint_title_", 0), 0u);
    }
}

}  // namespace
}  // namespace UITests

#include "UI/UIElements/SkeletalAnimationHelper.h"

namespace UITests {
namespace {

TEST_F(WidgetsTest, SkeletalAnimationsReplaceOrQueueOnTrackZero) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("bat");
    auto* helper = object->AddComponent<UI::UIElements::SkeletalAnimationHelper>();
    auto* graphic = object->AddComponent<Engine::SkeletonGraphic>();
    helper->_skeletalGraphic = graphic;
    // Something must be playing on another track, or the test could not tell clearing all tracks
    // from replacing track 0.
    graphic->AnimationState().SetAnimation(1, "wings", true);
    helper->SetAnimation("appear");
    helper->AddLoopAnimation("idle");
    EXPECT_EQ(graphic->AnimationState().TrackCount(), 1u);  // other tracks were cleared
    auto track = graphic->AnimationState().Track(0);
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track[0].animation, "appear");
    EXPECT_FALSE(track[0].loop);
    EXPECT_EQ(track[1].animation, "idle");
    EXPECT_TRUE(track[1].loop);
    // Setting replaces the queue as well, so appear and idle are both gone and land waits behind
    // fly alone.
    helper->SetLoopAnimation("fly");
    helper->AddAnimation("land");
    track = graphic->AnimationState().Track(0);
    ASSERT_EQ(track.size(), 2u);
    EXPECT_TRUE(track[0].loop);
    EXPECT_EQ(track[1].animation, "land");
    EXPECT_FALSE(track[1].loop);
}

}  // namespace
}  // namespace UITests
