// The play-to-earn tab on its shipped screens: its three pages over one EarnInfo, the wallet page's link
// state and buttons, the QR code of the address and its release, the NFT page's panels and popups, and the
// rewards page's filter and order.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Texture.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Lobby/PlayToEarn/NftClaimDouble.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnDouble.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Wallet/ZylRewardScreensDouble.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "Utils/QRCodeUtils.h"

namespace PlayToEarnTests {
namespace {

using namespace Gameplay::Lobby::PlayToEarn;
using Services::Wallets::ZylRewardTransaction;
using Services::Wallets::ZylRewardTransactionPtr;
using State = Services::Wallets::ZylTransactionState;
using GameShared::Nft::Data::ZylReward;

// The name identifies the entry in the assertions, and the day is a day of January 2026. Passing
// std::nullopt leaves the transaction's timestamp untouched, which is how the tests build an
// undated entry.
ZylRewardTransactionPtr Entry(const char* name, State state, std::optional<int> day) {
    auto entry = std::make_shared<ZylRewardTransaction>(ZylReward::Repeatable, name, state);
    if (day)
        entry->Transaction.Timestamp = std::chrono::time_point_cast<Wire::TimeSpan>(
            std::chrono::sys_days{std::chrono::year{2026} / 1 / *day});
    return entry;
}

// Keeps the order of the input, so comparing the result with an expected list checks the sorting
// as well as the filtering.
std::vector<std::string> Names(const std::vector<ZylRewardTransactionPtr>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry->Transaction.Name);
    return names;
}

// The expected order has three keys: ready entries before all others, then a later date before an
// earlier one, then no date at all. Entries that are equal under these keys must come out in input
// order, so the sort has to be stable.
TEST(RewardsOrderTest, ReadyEntriesLeadThenNewestFirstUndatedLastAndTiesKeepTheirOrder) {
    // tie-a and tie-b share day 10 but differ in state, and another entry stands between them.
    // undated and undated-2 are likewise far apart. A sort that is not stable could swap either
    // pair.
    const std::vector<ZylRewardTransactionPtr> rewards{
        Entry("old", State::Success, 2),
        Entry("undated", State::Expired, std::nullopt),
        Entry("ready-old", State::ReadyToClaim, 1),
        Entry("new", State::InProgress, 20),
        Entry("tie-a", State::Success, 10),
        Entry("ready-undated", State::ReadyToClaim, std::nullopt),
        Entry("tie-b", State::Expired, 10),
        Entry("undated-2", State::Failed, std::nullopt),
    };
    struct Case {
        RewardsFilterState filter;
        std::vector<std::string> order;
    };
    // With All, the ready pair leads even though ready-old is dated day 1 and ready-undated has no
    // date, then come days 20, 10, 10 and 2 and the undated pair. With Claimed only the Success
    // entries stay, so tie-b is dropped although it shares its day with tie-a.
    const Case cases[] = {
        {RewardsFilterState::All,
         {"ready-old", "ready-undated", "new", "tie-a", "tie-b", "old", "undated", "undated-2"}},
        {RewardsFilterState::Claimed, {"tie-a", "old"}},
    };
    // The filter's number is printed on failure, because the loop would not otherwise tell which
    // row broke.
    for (const auto& c : cases)
        EXPECT_EQ(Names(FilterAndSortRewards(rewards, c.filter)), c.order) << static_cast<int>(c.filter);
    // Neither a ready nor an expired entry counts as claimed, so the filtered list is empty and
    // does not fall back to the full one.
    EXPECT_TRUE(FilterAndSortRewards({Entry("ready", State::ReadyToClaim, 1), Entry("x", State::Expired, 1)},
                                     RewardsFilterState::Claimed)
                    .empty());
}

// Holds one player, one environment and one EarnInfo for the whole test, so a change made to the
// player or the environment is meant to reach the pages built on them. GoogleTest makes a new
// fixture object for each test, so nothing set here carries over to the next one.
class PlayToEarnPagesTest : public UITests::ShippedUIFixture {
protected:
    // The address is filled in but the login flag is left alone. A test that needs a linked wallet
    // sets logined itself, and an address alone does not make the wallet page count as connected.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        environment->player = player;
        environment->walletAddress = "0xabc123";
        environment->claim = claim;
    }
    // References are dropped before the base fixture tears down. The two shown lists need an
    // explicit clear because shared pointers in a cycle do not free one another.
    void TearDown() override {
        shownModels.clear();
        // The shown models hold the environments that hold them.
        claim->shown.clear();
        environment->shown.clear();
        ShippedUIFixture::TearDown();
    }
    // Takes the view id from the model's type and runs two frames, so the view has been updated
    // before the caller inspects it. The model is also kept in shownModels, which lets a test pass
    // a temporary and reach it later through the view. The returned pointer does not own the view.
    template <class TView, class TModel>
    TView* Show(std::shared_ptr<TModel> model) {
        shownModels.push_back(model);
        auto* view = shipped->ui->ViewShow<TView, TModel>(TModel::ViewId, model);
        Frames(2);
        return view;
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    std::shared_ptr<NftClaimDouble> claim = std::make_shared<NftClaimDouble>();
    std::shared_ptr<PlayToEarnDouble> environment = std::make_shared<PlayToEarnDouble>();
    // Must stay below environment: members are initialised in the order of their declaration, and
    // this one is built from that pointer. It receives the environment before SetUp has filled in
    // the player and the address.
    std::shared_ptr<EarnInfo> earnInfo = std::make_shared<EarnInfo>(environment);
    // Holds models of different types through their common base, until TearDown.
    std::vector<std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>>> shownModels;
};

// Compares pointers and not contents: two pages with equal but separate EarnInfo objects would
// fail here.
TEST_F(PlayToEarnPagesTest, ThePopupOpensOnTheWalletPageAndItsPagesShareOneEarnInfo) {
    auto screens = std::make_shared<GameplayTests::Wallet::ZylRewardScreensDouble>();
    auto popup = std::make_shared<RivuruvPlayToEarnPopupViewModel>(environment, screens, nullptr);
    std::vector<RivuruvPlayToEarnScreenType> ids;
    for (const auto& tab : popup->Tabs()) ids.push_back(tab->Id());
    EXPECT_EQ(ids, (std::vector{RivuruvPlayToEarnScreenType::Wallet, RivuruvPlayToEarnScreenType::Nft,
                                RivuruvPlayToEarnScreenType::Rewards}));
    auto* view = Show<RivuruvPlayToEarnPopupView>(popup);
    EXPECT_EQ(popup->SelectedTabId(), RivuruvPlayToEarnScreenType::Wallet);
    // The casts give null when a tab's provider returns another model type, so both results are
    // asserted before they are dereferenced.
    auto wallet = std::dynamic_pointer_cast<RivuruvWalletPopupViewModel>(
        popup->Tabs()[0]->ViewModelProvider()->ViewModel());
    auto nft = std::dynamic_pointer_cast<RivuruvNftPopupViewModel>(
        popup->Tabs()[1]->ViewModelProvider()->ViewModel());
    ASSERT_TRUE(wallet && nft);
    EXPECT_EQ(wallet->EarnInfo, popup->EarnInfo());
    EXPECT_EQ(nft->EarnInfo, popup->EarnInfo());
    // Asks the same provider a second time and expects the same object, since a new model for each
    // request would lose the page's state.
    EXPECT_EQ(popup->Tabs()[0]->ViewModelProvider()->ViewModel(), wallet) << "a page is made once";
    auto* walletPage = shipped->ui->GetUiElement<RivuruvWalletPopupView>("RivuruvWalletPopupView", false);
    ASSERT_NE(walletPage, nullptr);
    EXPECT_TRUE(walletPage->IsVisible());
    // walletPage is read again after the switch, so the test relies on the old page being hidden
    // and not destroyed. The rewards page is looked up only once its tab has been selected.
    view->ForceSelectTab(RivuruvPlayToEarnScreenType::Rewards);
    Frames(2);
    EXPECT_FALSE(walletPage->IsVisible());
    auto* rewardsPage = shipped->ui->GetUiElement<RivuruvRewardsPopupView>("RivuruvRewardsPopupView", false);
    ASSERT_NE(rewardsPage, nullptr);
    EXPECT_TRUE(rewardsPage->IsVisible());
}

// The page is shown once and the same view is checked after linking and after unlinking, so any
// change on it must come from the login event.
TEST_F(PlayToEarnPagesTest, TheWalletPageFollowsTheLinkWithoutReopening) {
    auto* page =
        Show<RivuruvWalletPopupView>(std::make_shared<RivuruvWalletPopupViewModel>(earnInfo, nullptr));
    // SetUp has already given the environment an address. The text is still empty, which shows
    // that the page goes by the login flag and not by whether an address exists.
    EXPECT_FALSE(page->_connectedContainer->ActiveSelf());
    EXPECT_TRUE(page->_notConnectedContainer->ActiveSelf());
    EXPECT_EQ(page->_address->GetText(), "");
    // The flag is set before the event is raised because the event carries no value: whoever
    // handles it has to read the flag. No frame runs between Invoke and the checks, so the page
    // must redraw within the call.
    environment->logined = true;
    environment->loginStateChanged.Invoke();
    EXPECT_TRUE(page->_connectedContainer->ActiveSelf());
    EXPECT_FALSE(page->_notConnectedContainer->ActiveSelf());
    EXPECT_EQ(page->_address->GetText(), "0xabc123");
    environment->logined = false;
    environment->loginStateChanged.Invoke();
    EXPECT_TRUE(page->_notConnectedContainer->ActiveSelf());
    EXPECT_EQ(page->_address->GetText(), "");
}

// The environment double writes what it is asked to do into events as text, so most buttons can be
// tested by comparing that log.
TEST_F(PlayToEarnPagesTest, TheWalletPagesButtonsDoWhatTheySay) {
    environment->logined = true;
    environment->gold = 1500.0f;
    environment->platinum = 3000.0f;
    auto* page =
        Show<RivuruvWalletPopupView>(std::make_shared<RivuruvWalletPopupViewModel>(earnInfo, nullptr));
    // A pointer to member lets one table name different button fields, which the loop then applies
    // to the same page.
    struct Case {
        Engine::Ref<Engine::Button> RivuruvWalletPopupView::*button;
        std::vector<std::string> events;
    };
    // Copy is the one row with two entries, and their order counts: the address is copied first
    // and the toast follows.
    const Case cases[] = {
        {&RivuruvWalletPopupView::_buttonCopy, {"copy 0xabc123", "toast copied 0xabc123 2.0"}},
        {&RivuruvWalletPopupView::_buttonBNB, {"blockchain 0xabc123"}},
        {&RivuruvWalletPopupView::_buttonGateIo, {"url TopUpGateIO"}},
        {&RivuruvWalletPopupView::_buttonMexc, {"url TopUpMexc"}},
        {&RivuruvWalletPopupView::_buttonFAQ, {"faq"}},
        {&RivuruvWalletPopupView::_buttonQR, {"qr"}},
    };
    for (const auto& c : cases) {
        // The log is emptied before each press, so the comparison covers that press alone and also
        // fails on an extra event.
        environment->events.clear();
        ASSERT_TRUE((page->*c.button)->Press());
        EXPECT_EQ(environment->events, c.events);
    }
    // shown is not cleared between the rows. The FAQ row comes before the QR row, so the FAQ model
    // is the first one in it; reordering the table would break this index.
    auto faq = std::dynamic_pointer_cast<RivuruvWalletFAQPopupViewModel>(environment->shown.at(0));
    ASSERT_TRUE(faq);
    // The gold and platinum thresholds set at the top, 1500 and 3000, appear as the second and
    // third texts with a thousands separator and two decimals.
    EXPECT_EQ(faq->TokenLevels, (std::array<std::string, 4>{"0", "1,500.00", "3,000.00", "-"}));

    // Both the flag and the address are reset before the event, so the same open page turns to its
    // not-connected side with nothing left to copy.
    environment->logined = false;
    environment->walletAddress = "";
    environment->loginStateChanged.Invoke();
    environment->events.clear();
    ASSERT_TRUE(page->_buttonWalletConnect->Press());
    EXPECT_EQ(environment->events, (std::vector<std::string>{"link wallet"}));
    // Copy is not on the not-connected side; its model still copies and toasts an empty address.
    page->Target()->ProcessClickCopy();
    // Only the last event is compared, since the copy itself is logged before the toast. The two
    // spaces in the text surround the empty address.
    EXPECT_EQ(environment->events.back(), "toast copied  2.0");
}

// Covers the texture's whole life: made for the popup, shared with the view, readable as a code,
// then let go by Dispose.
TEST_F(PlayToEarnPagesTest, TheQRCodeReadsBackAsTheAddressAndIsReleasedOnDispose) {
    auto model = std::make_shared<RivuruvWalletQRPopupViewModel>(environment, nullptr);
    auto* view = Show<RivuruvWalletQRPopupView>(model);
    ASSERT_TRUE(model->WalletQR());
    EXPECT_EQ(view->_walletQR->GetTexture(), model->WalletQR());
    const auto* picture = model->WalletQR().get();
    // Decoding the pixels proves that the picture carries the address, which checking for a
    // non-null texture would not.
    EXPECT_EQ(Utils::QRCodeUtils::DecodeQRCodeFromTexture(picture->GetPixels32(), picture->Width(),
                                                          picture->Height()),
              "0xabc123");
    // A weak pointer can watch the texture without keeping it alive.
    std::weak_ptr<Engine::Texture2D> texture = model->WalletQR();
    // The image is cleared first so that a reference held by the view cannot keep the texture
    // alive. The fixture still holds the model, so the expiry that follows must come from Dispose
    // and not from the model's destruction.
    view->_walletQR->SetTexture(nullptr);
    model->Dispose();
    EXPECT_EQ(model->WalletQR(), nullptr);
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(environment->cleaned, 1);
}

TEST_F(PlayToEarnPagesTest, TheNftPageShowsThePanelsOfWhatThePlayerHas) {
    struct Case {
        bool created;
        bool earn;
    };
    // The order of the rows matters: the player is shared by both and nothing removes the NFT that
    // the second row adds, so the empty case has to run first.
    for (const auto& c : {Case{false, false}, Case{true, true}}) {
        player->SetCharacterCreated(c.created);
        if (c.earn) player->EarnNfts.Add("earn-7");
        auto* page = Show<RivuruvNftPopupView>(std::make_shared<RivuruvNftPopupViewModel>(earnInfo, nullptr));
        page->Redraw();
        EXPECT_EQ(page->_characterGuestPanels[0]->ActiveSelf(), !c.created);
        EXPECT_EQ(page->_characterCreatedPanels[0]->ActiveSelf(), c.created);
        EXPECT_EQ(page->_nftEarnGuestPanels[0]->ActiveSelf(), !c.earn);
        EXPECT_EQ(page->_nftEarnCreatedPanels[0]->ActiveSelf(), c.earn);
        environment->events.clear();
        if (!c.created) {
            // The result of Press is left unchecked here, because what counts is that no event
            // follows, whether or not the button accepts the press.
            page->_nftCharacterGuestButton->Press();
            EXPECT_TRUE(environment->events.empty()) << "the guest character button does nothing";
            ASSERT_TRUE(page->_nftEarnGuestButton->Press());
            EXPECT_EQ(environment->events, (std::vector<std::string>{"earn guest"}));
        } else {
            ASSERT_TRUE(page->_nftEarnCreatedButton->Press());
            EXPECT_EQ(environment->events, (std::vector<std::string>{"earn created"}));
            ASSERT_TRUE(page->_nftCharacterCreatedButton->Press());
            // This button is pressed in the second row only, so one shown popup is the total for
            // the whole test.
            ASSERT_EQ(claim->shown.size(), 1u) << "the character button opens the claim popup";
            EXPECT_EQ(claim->shown[0]->EarnInfo, earnInfo);
        }
        // The page is closed through its model and given two frames, so the next row opens it
        // anew.
        page->Target()->ProcessClickClose();
        Frames(2);
    }
}

// With two NFTs owned, both popups and their events are expected to use the first one, earn-7.
TEST_F(PlayToEarnPagesTest, TheEarnPopupsShowTheIdAndTheExplorerOnlyWithALinkedWallet) {
    player->EarnNfts.Add("earn-7");
    player->EarnNfts.Add("earn-8");
    // The unlinked case runs first and leaves logined true when the loop ends. The presses after
    // the loop depend on that, since the explorer button is hidden without a linked wallet.
    for (const bool logined : {false, true}) {
        environment->logined = logined;
        auto* created = Show<RivuruvNftEarnCreatedPopupView>(
            std::make_shared<RivuruvNftEarnCreatedPopupViewModel>(earnInfo, nullptr));
        // The text gets its own template with the nft_id placeholder, so the check does not depend
        // on a translation. Redraw then fills it in, turning "#{[nft_id]}" into "#earn-7".
        created->nftEarnIdTexts[0]->SetLiteral("#{[nft_id]}");
        created->Redraw();
        EXPECT_EQ(created->nftEarnIdTexts[0]->ShownText(), "#earn-7");
        EXPECT_EQ(created->_bscScanButtonContainer->ActiveSelf(), logined);
        auto* guest = Show<RivuruvNftEarnGuestPopupView>(
            std::make_shared<RivuruvNftEarnGuestPopupViewModel>(earnInfo, nullptr));
        EXPECT_EQ(guest->_bscScanButtonContainer->ActiveSelf(), logined);
        created->Target()->ProcessClickClose();
        guest->Target()->ProcessClickClose();
        Frames(2);
    }
    environment->events.clear();
    auto* created = Show<RivuruvNftEarnCreatedPopupView>(
        std::make_shared<RivuruvNftEarnCreatedPopupViewModel>(earnInfo, nullptr));
    ASSERT_TRUE(created->_elementButton->Press());
    ASSERT_TRUE(created->_bscScanButton->Press());
    ASSERT_TRUE(created->_shareButton->Press());
    // One entry per button, in the order pressed: the NFT's id, the wallet's address, and a share
    // text whose link ends in the same id.
    EXPECT_EQ(environment->events,
              (std::vector<std::string>{"nft earn earn-7", "blockchain 0xabc123",
                                        "share <account/wallet_share_title> https://nft.example/earn-7"}));
    environment->events.clear();
    auto* guest = Show<RivuruvNftEarnGuestPopupView>(
        std::make_shared<RivuruvNftEarnGuestPopupViewModel>(earnInfo, nullptr));
    ASSERT_TRUE(guest->_readMoreButton->Press());
    ASSERT_TRUE(guest->_webButton->Press());
    // The info event lists the three localization keys for the title, the text and the button, so
    // a swapped pair would fail.
    EXPECT_EQ(environment->events,
              (std::vector<std::string>{
                  "info account/info_nftearn_title account/info_nftearn_text account/info_nftearn_button",
                  "buy nft earn"}));
}

TEST_F(PlayToEarnPagesTest, TheRewardsPageFiltersSortsAndRedrawsOnlyOnAChange) {
    const auto ready = Entry("ready", State::ReadyToClaim, 1);
    const auto claimed = Entry("claimed", State::Success, 5);
    const auto expired = Entry("expired", State::Expired, 9);
    // Neither the dates nor the states are in display order here, so the order of the cards has to
    // come from the page's sorting.
    environment->rewards = {claimed, expired, ready};
    auto model = std::make_shared<RivuruvRewardsPopupViewModel>(environment, nullptr);
    // Assigned before Show, so that it is in place when the page first binds its cards.
    model->ScreensEnvironment = std::make_shared<GameplayTests::Wallet::ZylRewardScreensDouble>();
    auto* page = Show<RivuruvRewardsPopupView>(model);
    // Reads the names from the drawers themselves and not from the model. A drawer of another type
    // or without a target gives "?", which shows up as a mismatch in place of a null dereference.
    const auto cards = [&] {
        std::vector<std::string> names;
        for (auto* drawer : page->_rewardCardsCollection->Items()) {
            auto* card = dynamic_cast<Gameplay::Wallet::UI::WalletRewardCardView*>(drawer);
            names.push_back(card && card->Target() ? card->Target()->Transaction.Name : "?");
        }
        return names;
    };
    // Order: all-active, all-inactive, claimed-active, claimed-inactive. Exactly one of each pair
    // should be on, so All gives true, false, false, true and Claimed gives the reverse.
    const auto containers = [&] {
        return std::vector<bool>{page->_allRewardsButtonContainer->ActiveSelf(),
                                 page->_allRewardsInactiveButtonContainer->ActiveSelf(),
                                 page->_claimedRewardsButtonContainer->ActiveSelf(),
                                 page->_claimedRewardsInactiveButtonContainer->ActiveSelf()};
    };
    EXPECT_EQ(page->CurrentState(), RewardsFilterState::All);
    // ready leads although its day 1 is the oldest; the rest follow by date, day 9 before day 5.
    EXPECT_EQ(cards(), (std::vector<std::string>{"ready", "expired", "claimed"}));
    EXPECT_EQ(containers(), (std::vector<bool>{true, false, false, true}));

    // Moves the list away from its starting position first, otherwise the reset to 1 after the
    // filter change could not be told from no reset.
    page->_scroll->SetVerticalNormalizedPosition(0.3f);
    ASSERT_TRUE(page->_claimedRewardsInactiveButton->Press());
    EXPECT_EQ(page->CurrentState(), RewardsFilterState::Claimed);
    EXPECT_EQ(cards(), (std::vector<std::string>{"claimed"}));
    EXPECT_EQ(containers(), (std::vector<bool>{false, true, true, false}));
    EXPECT_FLOAT_EQ(page->_scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(page->_scroll->HorizontalNormalizedPosition(), 0.0f);

    // rewardsAsked goes up when the page fetches the rewards, so the tests use it as a count of
    // redraws.
    const int asked = environment->rewardsAsked;
    ASSERT_TRUE(page->_claimedRewardsButton->Press());
    EXPECT_EQ(environment->rewardsAsked, asked) << "the active filter's button does not redraw";

    // A card reporting its state redraws the list: the ready entry, once claimed, sorts by its date.
    ASSERT_TRUE(page->_allRewardsInactiveButton->Press());
    EXPECT_EQ(cards(), (std::vector<std::string>{"ready", "expired", "claimed"}));
    // The entry is shared with the page, so setting its state here notifies the card that shows
    // it. Once it is Success it loses its lead, and its day 1 puts it behind days 9 and 5. No
    // frame is run, so the redraw happens inside SetValue.
    ready->Transaction.ZylTransactionState.SetValue(State::Success);
    EXPECT_EQ(cards(), (std::vector<std::string>{"expired", "claimed", "ready"}));
}

// The page rebinds its whole collection from inside a card's own state callback: the card that reports is
// itself replaced while it reports. Every later change still redraws exactly once, by the new cards only.
TEST_F(PlayToEarnPagesTest, RedrawingFromInsideACardsCallbackKeepsOneLiveSubscriptionPerEntry) {
    const auto first = Entry("first", State::ReadyToClaim, 1);
    const auto second = Entry("second", State::ReadyToClaim, 2);
    environment->rewards = {first, second};
    auto model = std::make_shared<RivuruvRewardsPopupViewModel>(environment, nullptr);
    model->ScreensEnvironment = std::make_shared<GameplayTests::Wallet::ZylRewardScreensDouble>();
    auto* page = Show<RivuruvRewardsPopupView>(model);
    // Pairs each name with its state, so a card in the right place but bound to an outdated entry
    // is noticed. Everything other than Success is written as ready, which is enough because the
    // steps use just these two states.
    const auto shownStates = [&] {
        std::vector<std::string> shown;
        for (auto* drawer : page->_rewardCardsCollection->Items()) {
            auto* card = dynamic_cast<Gameplay::Wallet::UI::WalletRewardCardView*>(drawer);
            if (!card || !card->Target()) continue;
            const bool success = card->Target()->Transaction.ZylTransactionState.Value() == State::Success;
            shown.push_back(card->Target()->Transaction.Name + (success ? " done" : " ready"));
        }
        return shown;
    };
    struct Step {
        ZylRewardTransactionPtr entry;
        State state;
        std::vector<std::string> shown;
    };
    // After the first step second is the one ready entry and leads. After the second both are
    // done, and day 2 comes before day 1. The third makes first ready again, so it returns to the
    // front, and the fourth repeats the change of the first step after three redraws have replaced
    // the cards.
    const std::vector<Step> steps{
        {first, State::Success, {"second ready", "first done"}},
        {second, State::Success, {"second done", "first done"}},
        {first, State::ReadyToClaim, {"first ready", "second done"}},
        {first, State::Success, {"second done", "first done"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The count is taken anew for each step. A replaced card that still listened would make it
        // rise by two, and a new card that failed to subscribe would leave it unchanged.
        const int asked = environment->rewardsAsked;
        steps[i].entry->Transaction.ZylTransactionState.SetValue(steps[i].state);
        EXPECT_EQ(environment->rewardsAsked, asked + 1) << "step " << i << ": one redraw per change";
        EXPECT_EQ(shownStates(), steps[i].shown) << "step " << i;
        // The frame comes after the checks, so the count and the cards must be right as soon as
        // SetValue returns.
        Frames(1);
    }
}

}  // namespace
}  // namespace PlayToEarnTests
