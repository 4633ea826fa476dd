// The rate-us prompt's popups on the client's own screens: the stars light up to the chosen rating, the
// yes button hands it on once, and the feedback form sends only a message that is not empty.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace GameplayTests {
namespace {

using Gameplay::Lobby::Feedback::FeedbackData;
using Gameplay::Lobby::Feedback::SendFeedbackPopupView;
using Gameplay::Lobby::Feedback::SendFeedbackPopupViewModel;
using Gameplay::Lobby::RateUs::RateUsPopupView;
using Gameplay::Lobby::RateUs::RateUsPopupViewModel;

class RateUsPopupsViewTest : public UITests::ShippedUIFixture {
protected:
    // One entry per star in the order of the view's button list, so index 0 is the first star and
    // a rating of 2 reads back as two trues followed by falses.
    std::vector<bool> Lit(RateUsPopupView& view) {
        std::vector<bool> lit;
        for (const auto& star : view._rateButtons) lit.push_back(star->activeState->ActiveSelf());
        return lit;
    }
};

TEST_F(RateUsPopupsViewTest, StarsLightUpToTheTappedOneAndYesSendsThatRatingOnce) {
    std::vector<std::int32_t> rated;
    int closed = 0;
    // The first two arguments are the lowest and highest rating the model accepts. Both callbacks
    // capture locals by reference, so they must not run after this test body has returned.
    auto model = std::make_shared<RateUsPopupViewModel>(
        1, 5, [&] { ++closed; }, [&](std::int32_t rate) { rated.push_back(rate); });
    auto* view = shipped->ui->ViewShow<RateUsPopupView, RateUsPopupViewModel>("RateUsPopupView", model);
    Frames(2);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_rateButtons.size(), 5u);
    EXPECT_EQ(Lit(*view), (std::vector<bool>{true, true, true, true, true})) << "five preselected";

    struct Tap {
        std::size_t star;  // from 0
        std::vector<bool> lit;
    };
    // The taps go to 2, down to 1 and up to 4, so the view has to switch stars off as well as on.
    // Tapping index 3 lights four stars and gives a rate of 4.
    const Tap taps[] = {{1, {true, true, false, false, false}},
                        {0, {true, false, false, false, false}},
                        {3, {true, true, true, true, false}}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.star);
        ASSERT_TRUE(view->_rateButtons[tap.star]->button->Press());
        EXPECT_EQ(Lit(*view), tap.lit);
        EXPECT_EQ(model->rate(), static_cast<std::int32_t>(tap.star) + 1);
    }
    model->SetRate(9);
    EXPECT_EQ(model->rate(), 5) << "clamped to the range";
    // 4 differs from both the preselected 5 and the clamped 5, so the value received below can
    // only come from this last call.
    model->SetRate(4);

    ASSERT_TRUE(view->_yesButton->Press());
    Frames(2);
    EXPECT_EQ(rated, (std::vector<std::int32_t>{4}));
    EXPECT_FALSE(view->IsVisible());
    // A second way out after yes: had the model kept its close callback, closed would now be 1.
    model->ProcessClickClose();
    EXPECT_EQ(closed, 0) << "the yes button dropped the close callback";
}

TEST_F(RateUsPopupsViewTest, TheFeedbackFormSendsOnlyAMessageThatIsNotEmpty) {
    std::vector<FeedbackData> sent;
    int closed = 0;
    auto model = std::make_shared<SendFeedbackPopupViewModel>(
        [&] { ++closed; }, [&](const FeedbackData& data) { sent.push_back(data); });
    auto* view = shipped->ui->ViewShow<SendFeedbackPopupView, SendFeedbackPopupViewModel>(
        "SendFeedbackPopupView", model);
    Frames(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_feedbackInput->GetText(), "");
    EXPECT_FALSE(view->_yesButton->Interactable());

    struct Step {
        const char* message;
        const char* contact;
        bool sendable;
    };
    // A contact alone does not make the form sendable, and a message without a contact does. The
    // third row goes back from sendable to empty, so the button has to be disabled again, not just
    // enabled once. The last row leaves the form filled for the press below.
    const Step steps[] = {{"", "me@example.com", false},
                          {"Too dark", "", true},
                          {"", "", false},
                          {"Crashes in the arena", "me@example.com", true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        view->_contactInput->SetText(step.contact);
        view->_feedbackInput->SetText(step.message);
        EXPECT_EQ(view->_yesButton->Interactable(), step.sendable);
    }
    ASSERT_TRUE(view->_yesButton->Press());
    // This has to stop the test on failure, because front() on an empty vector is undefined
    // behaviour.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().Message, "Crashes in the arena");
    EXPECT_EQ(sent.front().Contact, "me@example.com");
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    model->ProcessClickClose();
    EXPECT_EQ(closed, 0);

    // The next showing starts empty again.
    auto next = std::make_shared<SendFeedbackPopupViewModel>(nullptr, nullptr);
    // The checks below still read through the first view pointer, so they rely on the second
    // showing using the same view object. That is also why the old text could linger: the last
    // step left both fields filled.
    shipped->ui->ViewShow<SendFeedbackPopupView, SendFeedbackPopupViewModel>("SendFeedbackPopupView", next);
    Frames(2);
    EXPECT_EQ(view->_feedbackInput->GetText(), "");
    EXPECT_EQ(view->_contactInput->GetText(), "");
    EXPECT_FALSE(view->_yesButton->Interactable());
}

}  // namespace
}  // namespace GameplayTests
