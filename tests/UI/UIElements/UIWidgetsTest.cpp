/*
 * Builds small UI widgets on simulated engine objects, steps time with Frames and checks the
 * resulting positions, sprites, scales, messages and subtitle lines. Widgets that act on being
 * switched on are wired while their object is off, because the expectations right after
 * SetActive(true) already depend on those fields. Screen size and the message bus are set through
 * static calls and so are not private to one test. The text validator needs no engine and runs as
 * a plain TEST.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/Sprite.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/SubtitlesView.h"
#include "UI/UIElements/Widgets.h"
#include "Utils/AnimatorHashes.h"

namespace UITests {
namespace {

using namespace UI::UIElements;

class UIWidgetsTest : public CoreTests::EngineFixture {
protected:
    // Screen size is static and the scaler test changes it, so it is put back here; otherwise 1000
    // by 2000 could leak into a later test.
    void TearDown() override {
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        EngineFixture::TearDown();
    }
};

// The frames cover the notice's whole life: a 0.25 s hop in, a 2 s stay and a drop back. Show
// during that time changes nothing; afterwards it works again.
TEST_F(UIWidgetsTest, NoticeHopsInStaysAndDropsOutAndIgnoresShowMeanwhile) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("notice");
    object->SetActive(false);
    auto* container = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>("box", object->GetTransform())->GetTransform());
    container->SetAnchoredPosition({10.0f, 50.0f});
    auto* notice = object->AddComponent<AnimatedNotificationView>();
    notice->noticeContainer = container;
    object->SetActive(true);
    // Switching on parks the container at x 0, y -400. The 10, 50 it was given before is
    // remembered as the place to hop to.
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -400.0f);
    EXPECT_FLOAT_EQ(container->AnchoredPosition().x, 0.0f);

    notice->Show();
    Frames(5, 0.025f);  // half the hop
    // Halfway in time a straight move from -400 to 50 would be at -175. The test expects -155, so
    // the hop arcs about 20 units above that line.
    const float linearHalf = (-400.0f + 50.0f) / 2.0f;
    EXPECT_NEAR(container->AnchoredPosition().y, linearHalf + 20.0f, 1.0f);
    notice->Show();  // ignored
    Frames(5, 0.025f);
    // Had the second Show restarted the hop, the container would be only halfway here.
    EXPECT_NEAR(container->AnchoredPosition().x, 10.0f, 0.01f);
    EXPECT_NEAR(container->AnchoredPosition().y, 50.0f, 0.01f);
    Frames(19, 0.1f);  // 1.9 s of the 2 s stay
    EXPECT_NEAR(container->AnchoredPosition().y, 50.0f, 0.01f);
    EXPECT_TRUE(notice->IsShowing());
    // Only 0.1 s of the stay is left, so these 0.5 s also cover the whole drop.
    Frames(5, 0.1f);
    EXPECT_NEAR(container->AnchoredPosition().y, -400.0f, 0.01f);
    EXPECT_FALSE(notice->IsShowing());
    notice->Show();
    EXPECT_TRUE(notice->IsShowing());
}

TEST_F(UIWidgetsTest, ButtonBaseSwapsToTheGreyedSpriteOnlyWhenItHasOne) {
    struct Case {
        bool hasGreyed;
        bool startsInteractable;
    };
    for (const auto& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.hasGreyed) + std::to_string(c.startsInteractable));
        auto active =
            std::make_shared<Engine::Sprite>("active", Engine::Rect{0, 0, 8, 8}, Engine::Vector2{0.5f, 0.5f});
        auto greyed =
            std::make_shared<Engine::Sprite>("greyed", Engine::Rect{0, 0, 8, 8}, Engine::Vector2{0.5f, 0.5f});
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("button");
        object->SetActive(false);
        auto* button = object->AddComponent<Engine::Button>();
        button->SetInteractable(c.startsInteractable);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(active);
        auto* base = object->AddComponent<BaseUIButton>();
        base->button = button;
        if (c.hasGreyed) base->notInteractableSprite = greyed;
        object->SetActive(true);
        EXPECT_EQ(base->ButtonImage(), image);
        // The starting state counts too: {true, false} must show the greyed sprite as soon as the
        // object is on, before the widget's SetInteractable is called.
        EXPECT_EQ(image->GetSprite(), c.hasGreyed && !c.startsInteractable ? greyed : active);
        base->SetInteractable(false);
        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(image->GetSprite(), c.hasGreyed ? greyed : active);
        base->SetInteractable(true);
        EXPECT_TRUE(base->Interactable());
        // The widget must keep the original sprite even when it started greyed, or it could not
        // return to it.
        EXPECT_EQ(image->GetSprite(), active);
    }
}

class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        sounds.push_back(static_cast<int>(message.SoundIdValue()));
        senders.push_back(message.Sender());
    }
    std::vector<int> sounds;
    std::vector<Engine::Transform*> senders;
};

TEST_F(UIWidgetsTest, ClickAnimationAndClickSoundFollowTheButton) {
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    SoundListener listener;
    bus->Subscribe(&listener);
    // ButtonClickedFireEvent is handed no bus, so it must find this one through Core::App when the
    // button is pressed.
    Core::App::SetMessageBus(bus);
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("button");
    auto* button = object->AddComponent<Engine::Button>();
    auto* animator = object->AddComponent<Engine::Animator>();
    // Added by name but read back through the hash constant, so the checks rely on both meaning
    // the same parameter.
    animator->AddParameter("Clicked", Engine::AnimatorControllerParameterType::Trigger);
    auto* clickAnimation = object->AddComponent<ButtonAnimator>();
    clickAnimation->button = button;
    clickAnimation->animator = animator;
    object->AddComponent<ButtonClickedFireEvent>();
    Frames(1);
    EXPECT_FALSE(animator->GetBool(Utils::AnimatorHashes::Clicked));
    button->Press();
    // No frame runs after Press, so the trigger and the sound message must both come from the
    // press itself.
    EXPECT_TRUE(animator->GetBool(Utils::AnimatorHashes::Clicked));
    EXPECT_EQ(listener.sounds, std::vector<int>{1});
    EXPECT_EQ(listener.senders, std::vector<Engine::Transform*>{object->GetTransform()});
    // The listener is a local and Core::App also holds the bus, so without this the bus could keep
    // a dangling pointer.
    bus->Unsubscribe(&listener);
}

// A screen with width / height below the reference aspect gets reference / actual as its scale:
// 1080 / 2400 = 0.45 gives 0.5 / 0.45 = 1.111. At 1440 / 2560 = 0.5625 the screen is wider, and
// 1000 / 2000 = 0.5 is exactly the limit, so both keep scale 1.
TEST_F(UIWidgetsTest, ScalerShrinksOnlyScreensNarrowerThanTheReference) {
    struct Case {
        float width, height, scale;
    };
    for (const auto& c : {Case{1080, 2400, 1.1111111f}, Case{1440, 2560, 1.0f}, Case{1000, 2000, 1.0f}}) {
        Engine::Screen::SetSize(c.width, c.height);
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("panel");
        object->SetActive(false);
        auto* scaler = object->AddComponent<ManualUIScaler>();
        scaler->targetTransform = static_cast<Engine::RectTransform*>(object->GetTransform());
        scaler->referenceAspect = 0.5f;
        scaler->referenceScale = 1.0f;
        object->SetActive(true);
        EXPECT_NEAR(object->GetTransform()->LocalScale().x, c.scale, 1e-4f) << c.width;
        EXPECT_NEAR(object->GetTransform()->LocalScale().y, c.scale, 1e-4f);
        EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().z, 1.0f);
    }
}

// SetSubtitleIndex only files a request; a later frame applies it. A visible line has to fade out
// first, so CurrentIndex lags behind the request meanwhile.
TEST_F(UIWidgetsTest, SubtitlesClampToTheLastLineAndHideEmptyLinesAfterFadingOut) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("subtitles");
    object->SetActive(false);
    auto* group = object->AddComponent<Core::Transition::TransitionsGroup>();
    auto* text = object->AddComponent<Engine::Localize>();
    auto* layout = object->AddComponent<Engine::LayoutGroup>();
    auto* shadow = Engine::GameObject::Create("shadow", object->GetTransform());
    auto* view = object->AddComponent<SubtitlesView>();
    view->_transitionGroup = group;
    view->_localizeText = text;
    view->_layoutGroup = layout;
    view->_shadowObject = shadow;
    object->SetActive(true);
    EXPECT_FALSE(group->IsVisible());

    view->Initialize({{"sub/a", Engine::TextAnchor::UpperLeft, false},
                      {"", Engine::TextAnchor::MiddleCenter, false},
                      {"sub/c", Engine::TextAnchor::LowerRight, true}});
    Frames(1);
    EXPECT_FALSE(group->IsVisible());  // index -1 shows nothing
    view->SetSubtitleIndex(7);
    Frames(1);
    EXPECT_EQ(view->CurrentIndex(), 2);
    EXPECT_TRUE(group->IsVisible());
    EXPECT_EQ(text->Term(), "sub/c");
    EXPECT_EQ(layout->ChildAlignment(), Engine::TextAnchor::LowerRight);
    EXPECT_TRUE(shadow->ActiveSelf());

    view->SetSubtitleIndex(1);
    Frames(1);  // fades the shown line out first
    EXPECT_FALSE(group->IsVisible());
    EXPECT_EQ(view->CurrentIndex(), 2);
    Frames(1);
    EXPECT_EQ(view->CurrentIndex(), 1);
    EXPECT_FALSE(group->IsVisible());
    EXPECT_EQ(text->Term(), "sub/c");

    view->SetSubtitleIndex(0);
    // One frame is enough here, since no visible line has to fade out first.
    Frames(1);
    EXPECT_TRUE(group->IsVisible());
    EXPECT_EQ(text->Term(), "sub/a");
    EXPECT_FALSE(shadow->ActiveSelf());
}

TEST_F(UIWidgetsTest, HeaderIconShowsEveryEntryOfTheTypeAndNoneForAMissingType) {
    auto* view = Engine::GameObject::Create("header")->AddComponent<PopupHeaderIconView>();
    // Blood is listed twice, so a search that stopped at the first match would leave icons[2] off.
    for (auto type : {PopupHeaderIconType::Blood, PopupHeaderIconType::Star, PopupHeaderIconType::Blood})
        view->icons.push_back({type, Engine::GameObject::Create("icon", view->GetTransform())});
    view->SetActiveIcon(PopupHeaderIconType::Blood);
    EXPECT_TRUE(view->icons[0].Icon->ActiveSelf());
    EXPECT_FALSE(view->icons[1].Icon->ActiveSelf());
    EXPECT_TRUE(view->icons[2].Icon->ActiveSelf());
    view->SetActiveIcon(PopupHeaderIconType::PvP);
    for (const auto& entry : view->icons) EXPECT_FALSE(entry.Icon->ActiveSelf());
}

// Only the first failing check sets the message: "a1" breaks both the pattern and the minimum of
// 3, yet reports err/pattern. Both limits are inclusive, so 16 letters pass and 17 fail.
TEST(TextInputValidatorTest, PatternFirstThenMinimumThenMaximum) {
    TextInputValidator validator;
    validator.regexValue = "^[A-Za-z]+$";
    validator.inputValidatorErrorMsg = "err/pattern";
    validator.textLengthMin = 3;
    validator.textLengthMinError = "err/min";
    validator.textLengthMax = 16;
    validator.textLengthMaxError = "err/max";
    struct Case {
        std::string text;
        bool valid;
        const char* message;
    };
    const Case cases[] = {
        {"ab", false, "err/min"},
        {"abcdefghijklmnop", true, ""},
        {"abcdefghijklmnopq", false, "err/max"},
        {"a1", false, "err/pattern"},
        {"Vlad", true, ""},
    };
    for (const auto& c : cases) {
        // Starts non-empty, so a valid text has to clear the message and not just leave it alone.
        std::string message = "stale";
        EXPECT_EQ(validator.Validate(c.text, message), c.valid) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
    // Length counts UTF-16 units, not bytes. The bat has 4 bytes but 2 units and fits 2 to 3; one
    // accented letter has 2 bytes but 1 unit and is too short.
    TextInputValidator open;
    open.textLengthMin = 2;
    open.textLengthMax = 3;
    std::string message;
    EXPECT_TRUE(open.Validate("\xF0\x9F\xA6\x87", message));  // one bat, two UTF-16 units
    EXPECT_TRUE(open.Validate("\xC3\xA9\xC3\xA9", message));  // two accented letters
    EXPECT_FALSE(open.Validate("\xC3\xA9", message));
    EXPECT_FALSE(open.Validate("abcd", message));
}

}  // namespace
}  // namespace UITests
