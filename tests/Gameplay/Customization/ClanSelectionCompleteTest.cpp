// The popup after the clan stage: its close waits for the rate-us prompt, and a second press while the
// prompt is up starts no second prompt and no second close.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Customization/CustomizationScreensDouble.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"

namespace CustomizationTests {
namespace {

using Gameplay::Customization::UI::ClanSelectionCompletePopupViewModel;

// The prompt's end is in the test's hands through a completion source, so each test can look at
// the popup before and after the answer.
class ClanSelectionCompleteTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the popup is made, and new for each test, because a completion source can be
        // completed once only.
        screens->rateUsPrompt = std::make_shared<Tasks::TaskCompletionSource<>>();
        popup = std::make_shared<ClanSelectionCompletePopupViewModel>(
            nullptr, [this] { ++closes; }, screens);
    }

    std::shared_ptr<CustomizationScreensDouble> screens = std::make_shared<CustomizationScreensDouble>();
    int closes = 0;
    std::shared_ptr<ClanSelectionCompletePopupViewModel> popup;
};

TEST_F(ClanSelectionCompleteTest, ClosesOnceAfterTheRateUsPromptWasAnswered) {
    popup->ProcessClickClose();
    popup->ProcessClickClose();
    // Counted after two presses: the second came while the first was still waiting.
    EXPECT_EQ(screens->rateUs, 1);
    EXPECT_EQ(closes, 0) << "the prompt is still up";

    screens->rateUsPrompt->TrySetResult();
    // No frame is run in between, so the close follows directly from completing the prompt.
    EXPECT_EQ(closes, 1);
}

TEST_F(ClanSelectionCompleteTest, AFailedRateUsPromptStillClosesAndAPressAfterItClosesNothingMore) {
    popup->ProcessClickClose();
    // The prompt ends with an exception instead of an answer.
    screens->rateUsPrompt->TrySetException(std::make_exception_ptr(std::runtime_error("store gone")));
    EXPECT_EQ(closes, 1) << "the stage waiting for this close moves on";
    popup->ProcessClickClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screens->rateUs, 1);
}

TEST_F(ClanSelectionCompleteTest, APopupGoneBeforeThePromptEndedClosesNothing) {
    popup->ProcessClickClose();
    // Drops the fixture's reference while the prompt is pending; completing it afterwards must not
    // reach the close callback.
    popup.reset();
    screens->rateUsPrompt->TrySetResult();
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace CustomizationTests
