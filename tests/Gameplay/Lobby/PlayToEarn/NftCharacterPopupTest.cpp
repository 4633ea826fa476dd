// The NFT character claim on its shipped popup: the state the popup shows and its blocks, the claim from
// confirmation to the finished transfer, the refusals and failures that leave everything as it was, the
// session's one status polling shared by the claim and a reopened popup, and the gallery save.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Png.h"
#include "Engine/Texture.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Lobby/PlayToEarn/AppNftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/NftClaimDouble.h"
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnDouble.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Support/TempDir.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace PlayToEarnTests {
namespace {

using namespace Gameplay::Lobby::PlayToEarn;
using GameShared::Nft::Data::TransferStatus;
using Services::Analytics::AnalyticEventId;
using State = CharacterClaimButtonState;

// Wires one claim end to end for each test. The view models get earnInfo, earnInfo holds the page
// double, and that double hands out the claim double. Tests set the doubles' fields, press buttons
// or call the model, advance frames, then read the recorded calls. A frame counts as 0.02 s here,
// so the 2 s polling interval takes about 100 frames, and the frame counts in the tests are chosen
// around that number.
class NftCharacterPopupTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        environment->player = player;
        // Without this link NftClaim() would return null, because the page double starts with no
        // claim environment.
        environment->claim = claim;
        environment->walletAddress = "0xabc123";
        environment->logined = true;
        player->SetCharacterCreated(true);
        // The claim double's price is 100, so a successful claim leaves 50. Tests that change the
        // price or this amount must keep the two in step.
        player->Inventory().SetItem("currency_blooddrop", 150);
    }
    void TearDown() override {
        // Cancelling comes first, so that a polling loop still waiting can end during the two
        // frames that follow, while the view models, the doubles and the shipped UI all still
        // exist.
        claim->session.Cancel();
        Frames(2);
        models.clear();
        ShippedUIFixture::TearDown();
    }
    // Each model is also kept in the models list until TearDown, so a claim that is still running
    // after its popup closed does not lose its view model when the test drops its own pointer.
    std::shared_ptr<RivuruvNftCharacterPopupViewModel> Model() {
        auto model = std::make_shared<RivuruvNftCharacterPopupViewModel>(earnInfo, nullptr);
        models.push_back(model);
        return model;
    }
    RivuruvNftCharacterPopupView* Show(std::shared_ptr<RivuruvNftCharacterPopupViewModel> model) {
        auto* view = shipped->ui->ViewShow<RivuruvNftCharacterPopupView, RivuruvNftCharacterPopupViewModel>(
            RivuruvNftCharacterPopupViewModel::ViewId, std::move(model));
        // Two frames let the showing settle before a test reads the blocks. They also count
        // towards the polling interval when the popup resumes polling.
        Frames(2);
        return view;
    }
    // Confirms the claim dialog the popup asked for.
    void Confirm() {
        // The check guards back() on an empty list. A fatal assertion returns from this helper
        // only, so the calling test carries on after it fails.
        ASSERT_FALSE(claim->dialogs.empty());
        // Takes the newest dialog, because the list keeps the dialogs of earlier cases in the same
        // test.
        claim->dialogs.back().second->ProcessClickYes();
    }
    int Blood() { return player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(); }
    int Toasts(const std::string& text) const {
        int count = 0;
        // Matches by prefix, so a caller may leave out the duration, and an empty text counts
        // every toast.
        for (const auto& event : environment->events) count += event.starts_with("toast " + text);
        return count;
    }

    // Declaration order matters below: earnInfo is built from environment, so environment has to
    // be initialized before it.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    std::shared_ptr<NftClaimDouble> claim = std::make_shared<NftClaimDouble>();
    std::shared_ptr<PlayToEarnDouble> environment = std::make_shared<PlayToEarnDouble>();
    std::shared_ptr<EarnInfo> earnInfo = std::make_shared<EarnInfo>(environment);
    std::vector<std::shared_ptr<RivuruvNftCharacterPopupViewModel>> models;
};

// Drives the same fixture through each state in turn. A case closes its popup before the next
// begins, and the whole loop runs far fewer than 100 frames, so the polling that the in-progress
// case starts has no time to answer and alter a later case.
TEST_F(NftCharacterPopupTest, ThePopupShowsTheBlocksOfTheClaimStateAndTheTitleOfARealId) {
    struct Case {
        bool created;
        bool transferred;
        TransferStatus status;
        std::string nftId;
        State state;
    };
    const Case cases[] = {
        {false, false, TransferStatus::NotTransferred, "", State::UnAvailable},
        {true, false, TransferStatus::NotMinted, "tmp_41", State::Available},
        {true, false, TransferStatus::InProgress, "nft_1", State::InProgress},
        {true, false, TransferStatus::Transferred, "nft_1", State::Done},
        // The owned progress wins over whatever the memory holds.
        {false, true, TransferStatus::NotTransferred, "nft_2", State::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        player->SetCharacterCreated(c.created);
        claim->transferred = c.transferred;
        claim->tempStatus = c.status;
        environment->nftId = c.nftId;
        auto model = Model();
        EXPECT_EQ(model->ClaimButtonState(), c.state);
        auto* view = Show(model);
        ASSERT_NE(view, nullptr);
        // Title terms whose text has the id's place.
        view->_titleWithIdKey = "with {[nft_id]}";
        view->_titleWithoutIdKey = "without {[nft_id]}";
        // The first drawing happened inside Show with the shipped keys, so the replaced keys need
        // another one to take effect.
        view->Redraw();
        EXPECT_EQ(view->_claimButtonContainer->ActiveSelf(), c.state == State::Available);
        EXPECT_EQ(view->_inProgressButtonContainer->ActiveSelf(), c.state == State::InProgress);
        for (auto* done : {view->_infoBlockContainer.Get(), view->_chainsBlockContainer.Get(),
                           view->_topButtonsContainer.Get()})
            EXPECT_EQ(done->ActiveSelf(), c.state == State::Done);
        // The temporary id "tmp_41" and the empty id both count as not real and must select the
        // title without an id.
        const bool realId = c.nftId == "nft_1" || c.nftId == "nft_2";
        EXPECT_EQ(view->_nftIdLocalize->Term(), realId ? "with {[nft_id]}" : "without {[nft_id]}");
        // Only a real id fills the id's place (the temporary case comes before any real one).
        EXPECT_EQ(view->_nftIdLocalize->ShownText(), realId ? "with " + c.nftId : "without {[nft_id]}");
        model->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(NftCharacterPopupTest, TheExplorerShowsOnlyWithALinkedWalletAndTheDoneTutorialOncePerShowing) {
    // Done state with an unlinked wallet: the rest of the done view is drawn, and the explorer
    // button alone depends on the login.
    claim->tempStatus = TransferStatus::Transferred;
    environment->nftId = "nft_5";
    environment->logined = false;
    claim->power = 42;
    auto model = Model();
    auto* view = Show(model);
    EXPECT_EQ(view->_power->GetText(), "42");
    EXPECT_FALSE(view->_bscScanButtonContainer->ActiveSelf()) << "hidden, not disabled";
    // Show has already drawn the popup, so these extra redraws prove that the tutorial is tied to
    // the showing and not to each drawing.
    view->Redraw();
    view->Redraw();
    EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "done tutorial"), 1);
    model->ProcessClickClose();
    Frames(2);
    environment->logined = true;
    // The login state is changed while no popup is open, and no login event is raised, so a new
    // view model and a new showing are what pick it up.
    view = Show(Model());
    EXPECT_TRUE(view->_bscScanButtonContainer->ActiveSelf());
    EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "done tutorial"), 2)
        << "offered again on the next showing";
}

TEST_F(NftCharacterPopupTest, AClaimUploadsStartsTakesThePriceAndPollsUntilTransferredOnce) {
    // Two answers keep the transfer running and the third ends it, which makes three requests, at
    // about 2, 4 and 6 s after the start.
    claim->statuses = {TransferStatus::InProgress, TransferStatus::InProgress, TransferStatus::Transferred};
    auto model = Model();
    auto* view = Show(model);
    ASSERT_TRUE(view->_claimButton->Press());
    ASSERT_EQ(claim->dialogs.size(), 1u);
    // The names refer into the dialogs vector, so they are good only until another dialog is
    // added. All checks on them are therefore made before Confirm lets the claim run on.
    const auto& [id, dialog] = claim->dialogs[0];
    EXPECT_EQ(id, "ClaimNftPopupView");
    EXPECT_TRUE(dialog->visibleYesButton);
    EXPECT_FALSE(dialog->visibleNoButton);
    EXPECT_EQ(dialog->iconType, ::UI::UIElements::PopupHeaderIconType::Info);
    EXPECT_TRUE(dialog->title.empty() && dialog->Text.empty());
    Confirm();
    Frames(5);
    // The exact list fixes the order: progress is read first, the avatar goes up because the
    // progress has none, then the card, then the start. The overlay is down before the id from the
    // server's answer is stored. No "status" entry appears, as the first request waits a full
    // interval.
    EXPECT_EQ(claim->events,
              (std::vector<std::string>{"dialog ClaimNftPopupView", "loading", "get progress", "avatar",
                                        "card", "start", "loading hidden", "progress id nft_77"}));
    // Analytics are kept apart from the event log, so their order relative to the steps above is
    // not checked here.
    EXPECT_EQ(claim->fired, (std::vector{AnalyticEventId::CharacterClaimStarted}));
    // 150 minus the price of 100.
    EXPECT_EQ(Blood(), 50);
    EXPECT_EQ(claim->tempStatus, TransferStatus::InProgress);
    EXPECT_TRUE(view->_inProgressButtonContainer->ActiveSelf()) << "redrawn at once";

    // One request per 2 s until the third answers Transferred.
    Frames(90);  // 1.8 s more
    // 95 frames after the confirmation is 1.9 s, just short of the interval. The next 15 frames
    // bring it to 2.2 s, past the first request but well before the second.
    EXPECT_EQ(claim->polling->Requests(), 0);
    Frames(15);
    EXPECT_EQ(claim->polling->Requests(), 1);
    // Now 310 frames, or 6.2 s, have passed, which covers the third request at about 6 s.
    Frames(200);
    EXPECT_EQ(claim->polling->Requests(), 3);
    EXPECT_EQ(claim->tempStatus, TransferStatus::Transferred);
    EXPECT_TRUE(claim->transferred);
    EXPECT_EQ(claim->fired, (std::vector{AnalyticEventId::CharacterClaimStarted,
                                         AnalyticEventId::CharacterClaimСompleted}));
    EXPECT_EQ(Toasts("<account/claim_completed> 5.0"), 1);
    EXPECT_TRUE(view->_infoBlockContainer->ActiveSelf());
    // Four more seconds would hold two further requests if the loop had not ended.
    Frames(200);
    EXPECT_EQ(claim->polling->Requests(), 3) << "the polling ends with the transfer";
}

// Any avatar id in the progress is enough to skip that one upload. The card has no such shortcut
// and goes up in each claim that gets this far.
TEST_F(NftCharacterPopupTest, AProgressWithAnAvatarSkipsTheAvatarUploadButNotTheCard) {
    claim->avatarId = "avatar_9";
    auto model = Model();
    Show(model);
    model->OnClaimButtonClicked();
    Confirm();
    Frames(5);
    EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "avatar"), 0);
    EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "card"), 1);
}

// Three cases throw at successive steps before the start, and the fourth gets an empty answer from
// the start itself. The outcome for the player is the same in all four: no price taken, no id
// stored, no analytics, no polling, and the claim button back. Only the log tells a failure from a
// refusal.
TEST_F(NftCharacterPopupTest, AFailureBeforeTheStartOrARefusalClosesTheOverlayAndChangesNothing) {
    struct Case {
        std::string failAt;
        bool refused;
        bool errorLine;
    };
    for (const auto& c : {Case{"progress", false, true}, Case{"avatar", false, true},
                          Case{"card", false, true}, Case{"", true, false}}) {
        SCOPED_TRACE(c.failAt);
        claim->failAt = c.failAt;
        // Nothing restores the answer afterwards, so the refusal lasts for the rest of the test.
        // It belongs to the last case.
        if (c.refused) claim->startAnswer.reset();
        claim->events.clear();
        log->Clear();
        auto model = Model();
        auto* view = Show(model);
        model->OnClaimButtonClicked();
        Confirm();
        // 3 s is longer than one polling interval, so a polling started by mistake would show up
        // as a request.
        Frames(150);
        EXPECT_EQ(claim->loadingsOpen, 0) << "the overlay is down";
        // The failing steps all come before the start, so only the refused case reaches it.
        EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "start"), c.refused ? 1 : 0);
        EXPECT_EQ(claim->tempStatus, TransferStatus::NotTransferred);
        EXPECT_TRUE(claim->progressId.empty());
        EXPECT_TRUE(claim->fired.empty());
        EXPECT_EQ(Blood(), 150);
        EXPECT_EQ(claim->polling->Requests(), 0);
        EXPECT_TRUE(view->_claimButtonContainer->ActiveSelf());
        // A refusal is an ordinary answer and writes no exception line, while a thrown step is
        // caught and logged.
        EXPECT_EQ(log->Contains(Engine::LogType::Error,
                                "RivuruvNftCharacterPopupViewModel ClaimAsync catch exception"),
                  c.errorLine);
        model->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(NftCharacterPopupTest, WithoutThePriceTheNoCurrencyDialogLeadsToTheShopAndNothingIsSent) {
    // One short of the price of 100, the closest amount that must still be turned away.
    player->Inventory().SetItem("currency_blooddrop", 99);
    auto model = Model();
    Show(model);
    model->OnClaimButtonClicked();
    Confirm();
    // The price is checked after the confirmation, so the claim dialog comes first and this one
    // second. Both are there without a frame in between.
    ASSERT_EQ(claim->dialogs.size(), 2u);
    const auto& [id, dialog] = claim->dialogs[1];
    EXPECT_EQ(id, "GenericDialog");
    EXPECT_EQ(dialog->title, "popup/dialog_no_currency_title");
    EXPECT_EQ(dialog->Text, "popup/dialog_no_currency_text");
    EXPECT_TRUE(dialog->visibleYesButton && dialog->visibleNoButton);
    EXPECT_EQ(dialog->iconType, ::UI::UIElements::PopupHeaderIconType::Blood);
    dialog->ProcessClickYes();
    ASSERT_EQ(claim->shops.size(), 1u);
    EXPECT_EQ(claim->shops[0].buttonId, "Claim");
    EXPECT_EQ(claim->shops[0].windowId, "Wallet");
    EXPECT_EQ(claim->shops[0].defaultCategory, ::Core::Purchases::InAppShopCategory::HotOffers);
    EXPECT_TRUE(claim->shops[0].allowedCategories.empty());
    EXPECT_TRUE(claim->shops[0].checkAvailableCategory);
    // The popup's closing needs frames to finish, while the shop request above was already there
    // right after the click.
    Frames(5);
    EXPECT_FALSE(model->View()->IsVisible()) << "the popup closes for the shop";
    // No overlay means that the claim stopped before its first step, so there is nothing to undo.
    EXPECT_EQ(std::count(claim->events.begin(), claim->events.end(), "loading"), 0);
    EXPECT_EQ(Blood(), 99);
}

TEST_F(NftCharacterPopupTest, WithoutALinkedWalletTheClaimButtonLinksOne) {
    environment->logined = false;
    auto model = Model();
    Show(model);
    model->OnClaimButtonClicked();
    // Comparing the whole list shows that linking is the one thing asked of the page environment.
    // The player presses again once a wallet is linked.
    EXPECT_EQ(environment->events, (std::vector<std::string>{"link wallet"}));
    EXPECT_TRUE(claim->dialogs.empty());
}

// The first popup starts the claim and closes, and a second one opens while the transfer runs.
// Both then wait for the same polling, so the finishing steps must not run once for each waiter.
TEST_F(NftCharacterPopupTest, TheClaimAndAReopenedPopupShareOnePollingAndCompleteOnce) {
    claim->statuses = {TransferStatus::InProgress, TransferStatus::InProgress, TransferStatus::Transferred};
    auto first = Model();
    Show(first);
    first->OnClaimButtonClicked();
    Confirm();
    Frames(5);
    first->ProcessClickClose();  // the claim goes on
    Frames(20);
    auto second = Model();
    auto* view = Show(second);
    EXPECT_TRUE(view->_inProgressButtonContainer->ActiveSelf());
    Frames(60);  // about 1.7 s after the start: nothing asked yet
    EXPECT_EQ(claim->polling->Requests(), 0);
    // About 7.7 s since the start in all, enough for the requests at 2, 4 and 6 s. A second loop
    // begun by the reopened popup would add its own.
    Frames(300);
    EXPECT_EQ(claim->polling->Requests(), 3) << "one request per interval, not one per popup";
    EXPECT_EQ(std::count(claim->fired.begin(), claim->fired.end(), AnalyticEventId::CharacterClaimСompleted),
              1);
    // Two view models see the transfer end, yet the player gets a single toast and a single
    // completion event.
    EXPECT_EQ(Toasts("<account/claim_completed>"), 1);
    EXPECT_TRUE(view->_topButtonsContainer->ActiveSelf());
}

TEST_F(NftCharacterPopupTest, ShowingResumesPollingOnlyInProgressAndAFailedRequestLeavesItInProgress) {
    auto idle = Model();
    Show(idle);
    // 3 s in a state without a transfer, longer than one interval, so a needless polling would
    // have asked by now.
    Frames(150);
    EXPECT_EQ(claim->polling->Requests(), 0) << "no transfer, no polling";
    idle->ProcessClickClose();
    Frames(2);

    claim->tempStatus = TransferStatus::InProgress;
    claim->failStatus = true;
    auto model = Model();
    Show(model);
    Frames(110);
    EXPECT_EQ(claim->polling->Requests(), 1);
    // The tail "status refused" is the text of the double's exception, so the log line must carry
    // the cause and not just the place.
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error,
                      "RivuruvNftCharacterPopupViewModel CheckTransferStatusLoopAsync catch exception "
                      "status refused"));
    // A loop that retried by itself would have asked about twice more in these 4 s.
    Frames(200);
    EXPECT_EQ(claim->polling->Requests(), 1) << "the failed polling ended";
    EXPECT_EQ(claim->tempStatus, TransferStatus::InProgress);
    model->ProcessClickClose();
    Frames(2);

    claim->failStatus = false;
    claim->statuses = {TransferStatus::Transferred};
    Show(Model());
    Frames(110);
    // The count runs on over the whole session: one failed request from the earlier showing plus
    // one that answers Transferred.
    EXPECT_EQ(claim->polling->Requests(), 2) << "the next showing polls again";
    EXPECT_EQ(claim->tempStatus, TransferStatus::Transferred);
}

TEST_F(NftCharacterPopupTest, TheSessionsEndStopsThePollingQuietly) {
    claim->tempStatus = TransferStatus::InProgress;
    Show(Model());
    // About 1 s in, so the cancellation lands in the middle of the first wait, before any request.
    Frames(50);
    claim->session.Cancel();
    Frames(200);
    EXPECT_EQ(claim->polling->Requests(), 0);
    EXPECT_FALSE(claim->polling->IsPolling());
    // Cancelling is the normal end of a session and must not be reported like a failed request.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty()) << testing::PrintToString(log->Lines());
}

TEST_F(NftCharacterPopupTest, TheButtonsOpenTheNftPageShareItAndSaveThePhotoToTheGallery) {
    claim->tempStatus = TransferStatus::Transferred;
    // With no id the page and share addresses fall back to the bare store address. The explorer
    // does not use the id at all and opens by wallet.
    environment->nftId = "";
    auto model = Model();
    auto* view = Show(model);
    ASSERT_TRUE(view->_elementButton->Press());
    ASSERT_TRUE(view->_shareButton->Press());
    ASSERT_TRUE(view->_bscScanButton->Press());
    // This is still the last claim event after three presses, because sharing and the explorer go
    // through the page double and its own log. The trailing space is the empty id.
    EXPECT_EQ(claim->events.back(), "nft page ");
    EXPECT_TRUE(std::find(environment->events.begin(), environment->events.end(),
                          "share <account/wallet_share_title> https://store.example/") !=
                environment->events.end());
    EXPECT_TRUE(std::find(environment->events.begin(), environment->events.end(), "blockchain 0xabc123") !=
                environment->events.end());

    struct Case {
        bool failCapture;
        bool failSave;
        std::string toast;
    };
    // Covers a saved photo, a photo that could not be saved and a photo that was never taken. The
    // last two each log one error, but only the failed save tells the player.
    for (const auto& c : {Case{false, false, "<account/toast_save_image_success> 5.0"},
                          Case{false, true, "<account/toast_save_image_error> 5.0"}, Case{true, false, ""}}) {
        claim->failCapture = c.failCapture;
        claim->failSave = c.failSave;
        environment->events.clear();
        claim->saved.clear();
        log->Clear();
        ASSERT_TRUE(view->_downloadButton->Press());
        Frames(2);
        // The double keeps a weak reference, so a view model that held on to the large texture
        // would be noticed here. In the failed capture it still refers to the previous, already
        // released photo.
        EXPECT_TRUE(claim->lastPhoto.expired()) << "the photo is released at once";
        // One toast of the outcome; none when there was no photo to save.
        EXPECT_EQ(Toasts(""), c.toast.empty() ? 0 : 1);
        if (!c.toast.empty()) {
            EXPECT_EQ(Toasts(c.toast), 1) << c.toast;
        }
        EXPECT_EQ(claim->saved.size(), (c.failCapture || c.failSave) ? 0u : 1u);
        if (claim->saved.size() == 1) {
            EXPECT_EQ(claim->saved[0], "<save_image_album>/<save_image_file> 1800");
        }
        EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), (c.failCapture || c.failSave) ? 1u : 0u);
    }
}

// The scheme decides, and the check is strict about the start of the text: an empty address and an
// https address after a leading space are both refused. The log is cleared for each case so that
// its count is that case's own.
TEST(SecureAddressTest, OnlyHttpsAddressesOpenAndAnyOtherWritesOneWarning) {
    Engine::CapturingLogSink log;
    struct Case {
        const char* address;
        bool secure;
    };
    for (const auto& c :
         {Case{"https://bscscan.example/address/0x1", true}, Case{"http://bscscan.example/", false},
          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false},
          Case{" https://x.example", false}}) {
        log.Clear();
        EXPECT_EQ(IsSecureAddress(c.address, "Who"), c.secure) << c.address;
        EXPECT_EQ(log.Lines(Engine::LogType::Warning).size(), c.secure ? 0u : 1u) << c.address;
    }
}

TEST_F(NftCharacterPopupTest, TheHeadlessGalleryKeepsThePhotoInsideItsFolderWhateverTheNames) {
    TestSupport::TempDir data;
    // The data path has to be set before the save, so that the gallery folder lies inside this
    // temporary directory.
    Engine::Application::SetPersistentDataPath(data.Path().string());
    AppNftClaimEnvironment gallery(claim->polling);
    gallery.SaveImageToGallery(Engine::Texture2D(8, 8), "../../Album", "Vlad/../x 12/31/2026 07:30:00");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The search covers the temporary directory only, so a file that got out through the ".."
    // parts would make this 0.
    ASSERT_EQ(files.size(), 1u);
    // The album name with its ".." parts must end up as exactly one folder directly under the
    // gallery.
    EXPECT_EQ(files[0].parent_path().parent_path(),
              std::filesystem::path(AppNftClaimEnvironment::GalleryFolder()));
    // Slashes and colons become underscores and dots stay, so "Vlad/../x" turns into the plain
    // name "Vlad_.._x" and no longer works as a path.
    EXPECT_EQ(files[0].filename().string(), "Vlad_.._x 12_31_2026 07_30_00.png");
    std::ifstream file(files[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    // Decoding the written bytes proves that the file is a real PNG and not merely named like one.
    const auto photo = Engine::DecodePng(bytes);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 8);
}

// Tests the polling without any popup: two waiters per round, a first round that fails and a
// second that succeeds on the same object, which shows that a failure does not use it up.
TEST(NftTransferPollingTest, WaitersShareOneLoopAndAFailureEndsThemAllUntilTheNextWait) {
    Engine::Runtime runtime;
    int requests = 0;
    bool fail = true;
    Tasks::CancellationTokenSource session;
    auto polling = std::make_shared<NftTransferPolling>(
        [&]() -> Tasks::Task<TransferStatus> {
            ++requests;
            if (fail) throw std::runtime_error("down");
            // The counter includes the failed request of the first round, so the second round gets
            // InProgress as request 2 and Transferred as request 3.
            co_return requests >= 3 ? TransferStatus::Transferred : TransferStatus::InProgress;
        },
        session.Token());
    auto first = polling->WaitUntilTransferredAsync();
    auto second = polling->WaitUntilTransferredAsync();
    // 110 steps of 0.02 s make 2.2 s, room for one request. Two loops would have made two.
    for (int i = 0; i < 110; ++i) runtime.Step(0.02f);
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(first.IsFaulted() && second.IsFaulted());
    EXPECT_FALSE(polling->IsPolling());

    fail = false;
    auto third = polling->WaitUntilTransferredAsync();
    auto fourth = polling->WaitUntilTransferredAsync();
    // 5 s hold the two requests still needed, at about 2 and 4 s into this round.
    for (int i = 0; i < 250; ++i) runtime.Step(0.02f);
    EXPECT_EQ(requests, 3);
    EXPECT_TRUE(third.IsCompleted() && !third.IsFaulted());
    EXPECT_TRUE(fourth.IsCompleted() && !fourth.IsFaulted());
    EXPECT_FALSE(polling->IsPolling());
    // A missing request function is refused on construction instead of failing at the first poll.
    EXPECT_THROW(NftTransferPolling(nullptr, {}), std::invalid_argument);
}

}  // namespace
}  // namespace PlayToEarnTests
