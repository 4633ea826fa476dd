// The tester menu's widgets on a running engine: the hidden log gesture (a single finger held inside the
// lower-left square from its touch-down), the send it starts and the bug report it opens only while the
// game server is reachable, and the label that follows the log.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Develop/DevWidgets.h"
#include "Services/Logger/ILogManager.h"

namespace DevelopTests {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Gameplay::Develop::CheatExpandableGroup;
using DevCurrencyRow = Gameplay::Develop::DevAddCurrencyButton;
using Gameplay::Develop::DevLogListener;
using Gameplay::Develop::DevSendLogButton;

// Stands in for the log service and records what the button asks of it. A test therefore checks
// the arguments and the number of calls, and no log leaves the process.
class RecordingLogManager final : public Services::Logger::ILogManager {
public:
    struct Send {
        bool notify, copyToBuffer, checkLastSendTime;
    };
    std::vector<Send> sends;
    std::vector<std::pair<bool, std::optional<std::uint8_t>>> feedbacks;

    std::string Log() const override { return {}; }
    // The body has no suspension point, so once started it runs straight to its result. A test can
    // then look for the bug report right after the frames that triggered the send.
    Tasks::Task<std::string> SendLogAsync(bool notify, bool copyToBuffer, bool checkLastSendTime) override {
        sends.push_back({notify, copyToBuffer, checkLastSendTime});
        co_return "link";
    }
    // The callback parameter is dropped without being called, so nothing that depends on the
    // feedback window closing happens in these tests.
    void ShowSendFeedback(bool isBug, std::optional<std::uint8_t> rating, std::function<void()>) override {
        feedbacks.emplace_back(isBug, rating);
    }
    void OpenAdminPanel() override {}
    void Dispose() override {}
};

// One frame of input: the touches on the screen.
using Frame = std::vector<Engine::Touch>;

// The id defaults to 0, so frames built without one continue the same finger. A second finger on
// the screen needs an id of its own.
Engine::Touch Finger(Vector2 at, TouchPhase phase, int id = 0) {
    return {id, at, phase};
}

// Frames of one finger held still at a place after its touch-down there.
std::vector<Frame> Hold(Vector2 at, int framesAfterDown) {
    // The result has one frame more than the count given, because the touch-down takes a frame
    // itself. At the half second per frame that Play uses, Hold(at, 6) is a touch-down followed by
    // 6 x 0.5 = 3 s of holding.
    std::vector<Frame> frames{{Finger(at, TouchPhase::Began)}};
    for (int i = 0; i < framesAfterDown; ++i) frames.push_back({Finger(at, TouchPhase::Stationary)});
    return frames;
}

// The first sequence is taken by value, so appending leaves the caller's copy alone and calls can
// be nested.
std::vector<Frame> Then(std::vector<Frame> first, const std::vector<Frame>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class DevWidgetsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        button = Engine::GameObject::Create("DevSendLog")->AddComponent<DevSendLogButton>();
        // The callback reads the member each time it is asked, so a test can change serverReady
        // after SetUp and the button sees the new answer.
        button->Init(logManager, [this] { return serverReady; });
    }
    // Each frame half a second long.
    void Play(const std::vector<Frame>& frames) {
        for (const auto& frame : frames) {
            // The touches of one frame are queued before the single step, so two fingers arrive
            // together. An empty frame still steps the engine with nothing queued, which is how
            // the tables express a lifted finger.
            for (const auto& touch : frame) Engine::Input::QueueTouch(touch);
            Frames(1, 0.5f);
        }
    }

    std::shared_ptr<RecordingLogManager> logManager = std::make_shared<RecordingLogManager>();
    // Starts as false, so the gesture table runs with the server unreachable: a send does not
    // depend on this flag, only the bug report does.
    bool serverReady = false;
    DevSendLogButton* button = nullptr;
};

// The sends field is the exact number expected, so a case can catch a repeated send as well as a
// missing one.
struct GestureCase {
    const char* name;
    std::vector<Frame> frames;
    std::size_t sends;
};

TEST_F(DevWidgetsTest, OnlyAFingerHeldThreeSecondsFromATouchDownInTheCornerSquareSendsTheLog) {
    const Vector2 inside{40.0f, 60.0f};
    // The square includes its edge: (100, 100) sends, while x = 100.5 or y = 101 does not. The
    // early release holds for 5 x 0.5 = 2.5 s and then plays four empty frames, so a timer that
    // ignored the release would pass 3 s and fail the case. After the second finger leaves, the
    // first stays for another 3 s without a send, since only a new touch-down can begin a hold.
    // Twenty frames are 10 s of holding and still give one send.
    const std::vector<GestureCase> cases{
        {"held 3 s inside", Hold(inside, 6), 1},
        {"held on the square's corner", Hold({100.0f, 100.0f}, 6), 1},
        {"released after 2.5 s", Then(Hold(inside, 5), {{}, {}, {}, {}}), 0},
        {"just past the square", Hold({100.5f, 20.0f}, 8), 0},
        {"above the square", Hold({20.0f, 101.0f}, 8), 0},
        {"begun outside and moved inside",
         Then({{Finger({300.0f, 300.0f}, TouchPhase::Began)}},
              std::vector<Frame>(8, {Finger(inside, TouchPhase::Moved)})),
         0},
        {"a second finger during the hold",
         Then(Then(Hold(inside, 3), {{Finger(inside, TouchPhase::Stationary),
                                      Finger({500.0f, 500.0f}, TouchPhase::Began, 1)}}),
              std::vector<Frame>(6, {Finger(inside, TouchPhase::Stationary)})),
         0},
        {"held on long after the send", Hold(inside, 20), 1},
        {"a new touch after the send", Then(Then(Hold(inside, 6), {{}}), Hold(inside, 6)), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one log manager, so the record is emptied to keep a count
        // from carrying over.
        logManager->sends.clear();
        Frames(1, 0.5f);  // no finger: the gesture starts afresh
        Play(c.frames);
        EXPECT_EQ(logManager->sends.size(), c.sends);
    }
}

TEST_F(DevWidgetsTest, TheSendShowsAndCopiesTheLinkAndOpensTheBugReportWhileTheServerIsReady) {
    // Both passes use the same button, with the unreachable server first, so readiness has to be
    // read at the time of the send and not kept from Init.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        logManager->sends.clear();
        logManager->feedbacks.clear();
        serverReady = ready;
        // A frame without touches ends the hold of the previous pass. The next touch-down then
        // counts as a new gesture.
        Frames(1, 0.5f);
        Play(Hold({10.0f, 10.0f}, 6));
        // This stops the test when nothing was sent, because the lines below index the first
        // element.
        ASSERT_EQ(logManager->sends.size(), 1u);
        EXPECT_TRUE(logManager->sends[0].notify);
        EXPECT_TRUE(logManager->sends[0].copyToBuffer);
        EXPECT_TRUE(logManager->sends[0].checkLastSendTime);
        if (ready) {
            ASSERT_EQ(logManager->feedbacks.size(), 1u);
            EXPECT_TRUE(logManager->feedbacks[0].first);
            // The report opens as a bug with no rating filled in, which is different from a rating
            // of zero.
            EXPECT_FALSE(logManager->feedbacks[0].second.has_value());
        } else {
            EXPECT_TRUE(logManager->feedbacks.empty());
        }
    }
}

TEST_F(DevWidgetsTest, TheLogListenerShowsTheLatestLineWhileEnabled) {
    auto* object = Engine::GameObject::Create("LastLogLine");
    auto* listener = object->AddComponent<DevLogListener>();
    auto* text = object->AddComponent<Engine::Text>();
    // The listener is added before the text component exists, so the reference is set by hand,
    // ahead of the first log line.
    listener->m_text = text;
    Engine::Debug::Log("first line");
    Engine::Debug::LogWarning("second line");
    // Plain messages and warnings both reach the label, and a new line replaces the old one
    // instead of being appended.
    EXPECT_EQ(text->GetText(), "second line");
    // Disabling stops the updates but does not clear the label, so the last line stays readable.
    listener->SetEnabled(false);
    Engine::Debug::Log("while disabled");
    EXPECT_EQ(text->GetText(), "second line");
}

TEST_F(DevWidgetsTest, TheCurrencyRowShowsTheHeldCountAndGrantsWhatItsButtonsAndFieldSay) {
    auto* object = Engine::GameObject::Create("CurrencyRow");
    // The object stays inactive while its row is put together, so that the row first becomes
    // enabled with its buttons, services and currency id in place.
    object->SetActive(false);
    auto* row = object->AddComponent<DevCurrencyRow>();
    // The negative amount pins down the label format: a plus sign is put before the number
    // whatever its sign, which gives "+-50".
    for (const int amount : {100, -50}) {
        auto* button = Engine::GameObject::Create("Add")->AddComponent<Engine::Button>();
        auto* label = button->GetGameObject()->AddComponent<Engine::Text>();
        row->buttonAmountPairs.push_back({label, button, amount});
    }
    auto* field = Engine::GameObject::Create("Amount")->AddComponent<Engine::InputField>();
    row->inputField = field;
    row->inputButton = Engine::GameObject::Create("Set")->AddComponent<Engine::Button>();
    std::vector<std::string> grants;
    // Makes a handler tagged with its kind. Both handlers write to one list, so the order between
    // adds and sets is checked too. The list is captured by reference and has to outlive the
    // presses.
    const auto grant = [&grants](const char* kind) {
        return [&grants, kind](std::string id, std::int32_t amount) -> Tasks::Task<void> {
            grants.push_back(std::string(kind) + " " + id + " " + std::to_string(amount));
            co_return;
        };
    };
    // Other ids get 0, so the 42 in the field shows that the id given to Init is the one being
    // looked up.
    row->SetServices([](const std::string& id) { return id == "currency_blooddrop" ? 42 : 0; }, grant("add"),
                     grant("set"));
    row->Init("currency_blooddrop");
    object->SetActive(true);
    EXPECT_EQ(field->GetText(), "42");
    EXPECT_EQ(row->buttonAmountPairs[0].text.Get()->GetText(), "+100");
    EXPECT_EQ(row->buttonAmountPairs[1].text.Get()->GetText(), "+-50");

    // The second button is pressed first, so the recorded order shows that each button carries its
    // own amount.
    row->buttonAmountPairs[1].button.Get()->Press();
    row->buttonAmountPairs[0].button.Get()->Press();
    // Of these texts only "-5" is granted. The empty one, "x" and "12a" are not whole numbers, and
    // 2147483648 is one more than the largest 32-bit signed value, so it is dropped instead of
    // wrapping to a negative amount.
    for (const char* text : {"-5", "", "x", "12a", "2147483648"}) {
        field->SetText(text);
        row->inputButton.Get()->Press();
    }
    EXPECT_EQ(grants, (std::vector<std::string>{"add currency_blooddrop -50", "add currency_blooddrop 100",
                                                "set currency_blooddrop -5"}));
    EXPECT_EQ(field->GetText(), "2147483648") << "a grant does not refresh the field";

    // Disabled, the row hears no button.
    object->SetActive(false);
    row->buttonAmountPairs[0].button.Get()->Press();
    EXPECT_EQ(grants.size(), 3u);
}

TEST_F(DevWidgetsTest, TheExpandableGroupShowsItsListOfTheStateFromItsEnableOn) {
    auto* object = Engine::GameObject::Create("Cheats");
    object->SetActive(false);
    auto* group = object->AddComponent<CheatExpandableGroup>();
    auto* shown = Engine::GameObject::Create("Expanded");
    auto* hidden = Engine::GameObject::Create("Collapsed");
    group->expandedObjects = {shown};
    group->collapsedObjects = {hidden};
    group->expandButton = Engine::GameObject::Create("Expand")->AddComponent<Engine::Button>();
    // Set while the object is inactive, so the state is applied by the enabling itself and not by
    // a press.
    group->expanded = true;
    object->SetActive(true);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    // One press flips the state and swaps the two lists together.
    group->expandButton.Get()->Press();
    EXPECT_FALSE(group->Expanded());
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
}

struct SliderCase {
    int min, max, current;
    float value;
};

TEST_F(DevWidgetsTest, TheOptionsSliderStandsAtTheCurrentValueWithinItsRangeAndReportsChanges) {
    auto* object = Engine::GameObject::Create("Option");
    auto* option = object->AddComponent<Gameplay::Develop::DevOptionsSlider>();
    option->minText = Engine::GameObject::Create("Min")->AddComponent<Engine::Text>();
    option->maxText = Engine::GameObject::Create("Max")->AddComponent<Engine::Text>();
    option->slider = Engine::GameObject::Create("Slider")->AddComponent<Engine::Slider>();
    // A current value outside the range is pulled to the nearer end: 20 in 0..10 stands at 10, and
    // -20 in -10..10 stands at -10. The range 5..5 covers a minimum equal to the maximum.
    const std::vector<SliderCase> cases{
        {0, 10, 4, 4.0f}, {5, 5, 5, 5.0f}, {5, 10, 7, 7.0f}, {0, 10, 20, 10.0f}, {-10, 10, -20, -10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at " +
                     std::to_string(c.current));
        option->ClearSubscribers();
        option->Init(c.min, c.max, c.current, nullptr);
        EXPECT_EQ(option->slider.Get()->Value(), c.value);
        EXPECT_EQ(option->minText.Get()->GetText(), std::to_string(c.min));
        EXPECT_EQ(option->maxText.Get()->GetText(), std::to_string(c.max));
    }
    option->ClearSubscribers();
    std::vector<float> reported;
    const auto report = [&reported](float value) { reported.push_back(value); };
    // The last case left the slider at -10, so this Init moves it to 0. That move must not be
    // reported, as the expected list holds nothing but the two 3s.
    option->Init(0, 10, 0, report);
    option->Init(0, 10, 0, report);
    option->slider.Get()->SetValue(3.0f);
    EXPECT_EQ(reported, (std::vector<float>{3.0f, 3.0f})) << "each Init adds a listener";
    // One clear removes both listeners, so the later change to 6 adds nothing to the two reports.
    option->ClearSubscribers();
    option->slider.Get()->SetValue(6.0f);
    EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace DevelopTests

#endif
