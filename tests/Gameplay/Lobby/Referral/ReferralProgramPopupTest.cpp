// The referral program popup on its shipped screen: the link asked for only when missing, the label's
// states, the answer dropped after closing, the QR code that reads back as the link, the statistics, copy,
// share, the help popup and the texture's release.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Lobby/Referral/ReferralDoubles.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "Utils/QRCodeUtils.h"

namespace ReferralTests {
namespace {

using Gameplay::Lobby::Referral::ReferralProgramFAQPopupView;
using Gameplay::Lobby::Referral::ReferralProgramFAQPopupViewModel;
using Gameplay::Lobby::Referral::ReferralProgramPopupView;
using Gameplay::Lobby::Referral::ReferralProgramPopupViewModel;

// The state label is compared by its localization term, so the checks do not depend on the
// language or the translated text.
constexpr const char* Refresh = "account/referal_window_refresh";
constexpr const char* Unavailable = "account/referal_window_unavailable";

// Reads the QR code back from the texture's pixels. A null texture, or one that is not a
// Texture2D, makes the cast yield null and returns a marker text, so a missing picture fails the
// comparison with a readable message and no null is dereferenced.
std::string Decoded(const std::shared_ptr<Engine::Texture>& texture) {
    const auto* picture = dynamic_cast<const Engine::Texture2D*>(texture.get());
    if (!picture) return "<no picture>";
    return Utils::QRCodeUtils::DecodeQRCodeFromTexture(picture->GetPixels32(), picture->Width(),
                                                       picture->Height());
}

class ReferralProgramPopupTest : public UITests::ShippedUIFixture {
protected:
    // Drops the fixture's reference to the view model while the base fixture is still up, and only
    // then lets the base tear down.
    void TearDown() override {
        model.reset();
        ShippedUIFixture::TearDown();
    }

    // Builds a new view model for each call. The player's link must be set before this, because a
    // missing link sends the request during opening and fills environment->answer.
    ReferralProgramPopupView* Open() {
        model = std::make_shared<ReferralProgramPopupViewModel>(player, environment, screens);
        auto* view = shipped->ui->ViewShow<ReferralProgramPopupView, ReferralProgramPopupViewModel>(
            ReferralProgramPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Closes through the view model and keeps the pointer, so a test can still look at the model's
    // state afterwards.
    void Close() {
        model->ProcessClickClose();
        Frames(2);
    }
    // A null component counts as not active, and so does one whose parent is switched off.
    static bool Active(const Engine::Component* component) {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    std::shared_ptr<ReferralEnvironmentDouble> environment = std::make_shared<ReferralEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<ReferralProgramPopupViewModel> model;
};

TEST_F(ReferralProgramPopupTest, AKnownLinkIsShownWithItsCodeAndNothingIsAsked) {
    // Set before Open, so the popup finds the link in place and has no reason to call the
    // environment.
    player->ReferralLink.SetValue("https://rivuruv.example/r/ABC123");
    auto* view = Open();
    EXPECT_EQ(environment->requests, 0);
    EXPECT_EQ(view->linkStateLabel->Term(), Refresh);
    EXPECT_EQ(view->linkField->GetText(), "https://rivuruv.example/r/ABC123");
    EXPECT_TRUE(Active(view->qrImage.Get()));
    EXPECT_EQ(Decoded(view->qrImage->GetTexture()), "https://rivuruv.example/r/ABC123");
}

TEST_F(ReferralProgramPopupTest, AMissingLinkIsAskedForAndTheLabelChangesOnTheAnswerEitherWay) {
    struct Case {
        const char* name;
        bool fails;
        std::string link;
        bool qr;
    };
    // The label shows the refresh term while the request is open and the unavailable term after
    // either outcome, even when a link came. What tells the outcomes apart is the link field and
    // the QR picture: filled and visible after an answer, empty and hidden after a refusal.
    for (const auto& c :
         {Case{"answer", false, "https://rivuruv.example/r/NEW9", true}, Case{"refusal", true, "", false}}) {
        SCOPED_TRACE(c.name);
        // The first row stores its link in the shared player. Without this reset the second row
        // would open with a known link and ask for nothing.
        player->ReferralLink.SetValue("");
        // The request count runs on across the rows, so each one compares with its own starting
        // value.
        const int before = environment->requests;
        auto* view = Open();
        EXPECT_EQ(environment->requests, before + 1);
        EXPECT_EQ(view->linkStateLabel->Term(), Refresh);
        EXPECT_FALSE(Active(view->qrImage.Get()));
        if (c.fails)
            environment->answer->TrySetException(
                std::make_exception_ptr(std::runtime_error("no link today")));
        else
            environment->answer->TrySetResult(c.link);
        Frames(2);
        EXPECT_EQ(view->linkStateLabel->Term(), Unavailable);
        EXPECT_EQ(player->ReferralLink.Value(), c.link);
        EXPECT_EQ(view->linkField->GetText(), c.link);
        EXPECT_EQ(Active(view->qrImage.Get()), c.qr);
        if (c.qr) EXPECT_EQ(Decoded(view->qrImage->GetTexture()), c.link);
        // The log is not cleared between the rows. This works because the successful row comes
        // first; in the other order its check would find the error line left by the refusal.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "RefreshReferralLink catch error: no link today"),
                  c.fails);
        Close();
    }
}

TEST_F(ReferralProgramPopupTest, AnAnswerAfterTheCloseIsDropped) {
    Open();
    // Held on to before closing, so the test can still answer the request that belonged to the
    // closed popup.
    auto answer = environment->answer;
    Close();
    answer->TrySetResult("https://rivuruv.example/r/LATE");
    Frames(2);
    EXPECT_EQ(player->ReferralLink.Value(), "");
    // The closed model stays in its waiting state: the late answer changes neither the label's
    // term nor the player's link, and no QR picture is made.
    EXPECT_EQ(model->referralLinkEmptyLocalize(), Refresh);
    EXPECT_EQ(model->referralQR(), nullptr);
}

TEST_F(ReferralProgramPopupTest, TheStatisticsCountTheReferredPlayersAndTheirReward) {
    struct Case {
        int referred;
        std::uint32_t reward;
        const char *joined, *earned;
    };
    // With a link in place the popup sends no request, which leaves the statistics as the only
    // thing in play.
    player->ReferralLink.SetValue("https://rivuruv.example/r/ABC123");
    // The earned text is the number of referred players times the reward: 3 times 50 gives 150. A
    // zero on either side gives "0", not an empty text.
    for (const auto& c : {Case{3, 50, "3", "150"}, Case{0, 50, "0", "0"}, Case{2, 0, "2", "0"}}) {
        SCOPED_TRACE(c.referred);
        while (!player->Referrals.empty()) player->Referrals.RemoveAt(0);
        for (int i = 0; i < c.referred; ++i) player->Referrals.Add(900 + i);
        environment->reward = c.reward;
        auto* view = Open();
        EXPECT_EQ(view->joinedText->GetText(), c.joined);
        EXPECT_EQ(view->earnedText->GetText(), c.earned);
        Close();
    }
    // A player joining while the popup is open is counted at once.
    environment->reward = 50;
    while (!player->Referrals.empty()) player->Referrals.RemoveAt(0);
    auto* view = Open();
    // No frames run before the checks, so the view must refresh its texts within this very call.
    player->Referrals.Add(1000);
    EXPECT_EQ(view->joinedText->GetText(), "1");
    EXPECT_EQ(view->earnedText->GetText(), "50");
}

TEST_F(ReferralProgramPopupTest, CopyShareAndHelpUseTheLink) {
    player->ReferralLink.SetValue("https://rivuruv.example/r/ABC123");
    environment->reward = 40;
    auto* view = Open();
    ASSERT_TRUE(view->copyButton->Press());
    EXPECT_EQ(environment->clipboard, std::vector<std::string>{"https://rivuruv.example/r/ABC123"});
    using Toast = TestSupport::RecordingScreenOperations::Toast;
    // The toast text is the environment's "Copied {0}" with the link put in place of the
    // placeholder.
    EXPECT_EQ(screens->toasts, (std::vector<Toast>{{"Copied https://rivuruv.example/r/ABC123", 2.0f}}));
    ASSERT_TRUE(view->shareButton->Press());
    EXPECT_EQ(environment->shares,
              (std::vector<std::pair<std::string, std::string>>{
                  {"tr:account/referal_window_share", "https://rivuruv.example/r/ABC123"}}));

    ASSERT_TRUE(view->faqButton->Press());
    // The help button is hidden as long as the help popup is open and comes back after its close
    // below.
    EXPECT_FALSE(Active(view->faqButton.Get()));
    ASSERT_EQ(environment->faqs.size(), 1u);
    auto faq = environment->faqs[0];
    // The double only records the help popup's model, so the test has to show the popup itself.
    auto* help = shipped->ui->ViewShow<ReferralProgramFAQPopupView, ReferralProgramFAQPopupViewModel>(
        ReferralProgramFAQPopupViewModel::ViewId, faq);
    Frames(2);
    EXPECT_EQ(help->countText->GetText(), "1");
    EXPECT_EQ(help->rewardText->GetText(), "40");
    faq->ProcessClickClose();
    Frames(2);
    EXPECT_TRUE(Active(view->faqButton.Get()));
}

TEST_F(ReferralProgramPopupTest, DisposingReleasesTheCode) {
    player->ReferralLink.SetValue("https://rivuruv.example/r/ABC123");
    // No screen is opened here: the model makes the QR picture on its own as soon as it is built
    // with a known link.
    model = std::make_shared<ReferralProgramPopupViewModel>(player, environment, screens);
    ASSERT_NE(model->referralQR(), nullptr);
    model->Dispose();
    EXPECT_EQ(model->referralQR(), nullptr);
    EXPECT_EQ(environment->cleans, 1);
}

}  // namespace
}  // namespace ReferralTests
