/*
 * Measures how long a text takes to appear character by character, by stepping the game clock in 1
 * ms frames until the reveal task completes. The reveal works by raising the text's limit of
 * visible characters from 0, and 99999 stands for no limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/TextRevealExtensions.h"

namespace UITests {
namespace {

using UI::UIElements::TextRevealExtensions;

class TextRevealTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        text = Engine::GameObject::Create<Engine::RectTransform>("line")->AddComponent<Engine::Text>();
    }
    // Game time until the reveal completes, stepping 1 ms frames.
    float Run(Tasks::Task<void>& task, float limit = 5.0f) {
        // The limit keeps a reveal that never ends from hanging the test; callers check completion
        // separately, since the returned time alone does not prove it.
        float elapsed = 0.0f;
        while (!task.IsCompleted() && elapsed < limit) {
            Frames(1, 0.001f);
            elapsed += 0.001f;
        }
        return elapsed;
    }
    Engine::Text* text = nullptr;
};

TEST_F(TextRevealTest, RevealTakesOneWaitPerCharacterPlusOneAndPausesOnlyAfterInnerSentenceEnds) {
    struct Case {
        const char* text;
        float seconds;
    };
    // The default rate is 45 characters a second. "a.b" has three characters, so four waits plus
    // one pause of 0.15 s, about 0.239 s. The full stop in "ab." is last and adds no pause, commas
    // and colons add none, and tags are not counted as characters.
    const Case cases[] = {
        {"ab.", 4.0f / 45.0f},   {"a.b", 4.0f / 45.0f + 0.15f},        {"a!b?c", 6.0f / 45.0f + 0.3f},
        {"a,b:c", 6.0f / 45.0f}, {"<b>a.</b>b", 4.0f / 45.0f + 0.15f},
    };
    for (const auto& c : cases) {
        auto task = TextRevealExtensions::AnimateTextAsync(text, c.text, {});
        EXPECT_EQ(text->MaxVisibleCharacters(), 0) << c.text;
        const float took = Run(task);
        EXPECT_TRUE(task.IsCompleted()) << c.text;
        EXPECT_NEAR(took, c.seconds, 0.01f) << c.text;
        EXPECT_EQ(text->MaxVisibleCharacters(), 99999) << c.text;
        EXPECT_EQ(text->GetText(), c.text);
    }
}

TEST_F(TextRevealTest, EmptyTextsCompleteAtOnceWithNoLimit) {
    for (const char* empty : {"", "<i></i>"}) {
        // A leftover limit of 3 proves that the reveal lifts the limit itself.
        text->SetMaxVisibleCharacters(3);
        auto task = TextRevealExtensions::AnimateTextAsync(text, empty, {});
        EXPECT_TRUE(task.IsCompleted()) << empty;
        EXPECT_EQ(text->MaxVisibleCharacters(), 99999) << empty;
    }
}

TEST_F(TextRevealTest, AnInvalidRateIsLoggedOnceAndTheDefaultUsed) {
    // A rate of 0 falls back to 45, so three characters take 4/45 s, about 0.089 s.
    auto task = TextRevealExtensions::AnimateTextAsync(text, "abc", 0.0f, 0.15f, {});
    EXPECT_NEAR(Run(task), 4.0f / 45.0f, 0.01f);
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Invalid charsPerSecond: 0, using default"));
}

TEST_F(TextRevealTest, CancellingLeavesThePartShownAndShowFullTextUncoversTheRest) {
    Tasks::CancellationTokenSource cancel;
    auto task = TextRevealExtensions::AnimateTextAsync(text, "abcdefgh", 10.0f, 0.0f, cancel.Token());
    // At 10 characters a second each wait lasts 0.1 s, so 0.25 s falls in the middle of the third
    // wait.
    Frames(250, 0.001f);  // limit 2 after 0.2 s
    cancel.Cancel();
    Run(task);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(text->MaxVisibleCharacters(), 2);  // the wait under way ends first, then the reveal stops
    TextRevealExtensions::ShowFullText(text);
    EXPECT_EQ(text->MaxVisibleCharacters(), 99999);
}

}  // namespace
}  // namespace UITests
