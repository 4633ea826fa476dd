// The token reward screens: the id parse and the number and date formats, the claim popup's blood check and
// shop road, the MEXC popup's submit, paste and id entry, the VIP token levels, and the row and card drawers
// of one entry following its state.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"
#include "Gameplay/Wallet/UI/ZylRewardFormats.h"
#include "Gameplay/Wallet/UI/ZylRewardLayouts.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Gameplay/Wallet/ZylRewardScreensDouble.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/ValueChangers/TextColorChanger.h"

namespace GameplayTests::Wallet {
namespace {

using namespace Gameplay::Wallet::UI;
using GameShared::Nft::Data::ZylReward;
using Services::Wallets::ZylRewardTransaction;
using Services::Wallets::ZylTransactionState;

// One sign and surrounding whitespace are accepted; everything else has to be a digit. Both ends
// of the 64-bit range parse, and one past the maximum gives no id instead of wrapping or being
// clamped. A valid start is not enough: 12a, 1 2 and 0x10 are refused as a whole.
TEST(ZylRewardFormatsTest, TheMexcIdIsASignedDecimalWithOptionalSpaceAround) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> id;
    };
    const Case cases[] = {
        {" 123 ", 123},
        {"-5", -5},
        {"+7", 7},
        {"\t42\n", 42},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMexcId(c.text), c.id) << '"' << c.text << '"';
}

// Rounding comes before grouping: 999.5 becomes 1000 and only then gets its space. 1234567 is
// small enough for a float to hold exactly, so the last digits are reliable.
TEST(ZylRewardFormatsTest, AmountsAreWholeNumbersInGroupsOfThreeSplitBySpaces) {
    struct Case {
        float amount;
        const char* shown;
    };
    const Case cases[] = {
        {1234.6f, "1 235"}, {0.4f, "0"}, {999.5f, "1 000"}, {1234567.0f, "1 234 567"}, {12.0f, "12"}};
    for (const auto& c : cases) EXPECT_EQ(FormatZylAmount(c.amount), c.shown) << c.amount;
}

TEST(ZylRewardFormatsTest, DatesAreShownInLocalTimeMonthFirstWithSeconds) {
    using namespace std::chrono;
    // Late in the evening in UTC, so a positive offset moves the date to the next day: 23:05 on
    // March 7 plus two hours is 01:05 on March 8.
    const auto utc = sys_days{year{2026} / 3 / 7} + hours{23} + minutes{5} + seconds{9};
    const auto date = time_point_cast<Wire::TimeSpan>(utc);
    Engine::Clock::SetUtcOffset(hours{2});
    EXPECT_EQ(FormatRewardDate(date), "03/08/2026 01:05:09");
    Engine::Clock::SetUtcOffset(hours{-5});
    EXPECT_EQ(FormatRewardDate(date), "03/07/2026 18:05:09");
    // The offset is static state, so it is cleared to keep the following tests from inheriting it.
    Engine::Clock::SetUtcOffset(std::nullopt);
}

// The two configured amounts sit at levels 1 and 2. They show two decimals and comma groups,
// unlike the token amounts of the claim popup, which are rounded to whole numbers.
TEST(ZylRewardFormatsTest, TheVipLevelsAreZeroTheTwoAmountsAndADash) {
    const TokensVIPFAQPopupViewModel model(100.0f, 1250.5f);
    EXPECT_EQ(model.TokenLevels[0], "0");
    EXPECT_EQ(model.TokenLevels[1], "100.00");
    EXPECT_EQ(model.TokenLevels[2], "1,250.50");
    EXPECT_EQ(model.TokenLevels[3], "-");
}

class ZylRewardPopupsTest : public UITests::ShippedUIFixture {
protected:
    // Lets go of the double before the base fixture takes the UI down.
    void TearDown() override {
        environment.reset();
        ShippedUIFixture::TearDown();
    }

    // Opens a popup and lets two frames pass, so the tests act on a view that had time to open.
    // The returned pointer is not owned; the tests still read IsVisible through it after closing.
    template <class TView, class TModel>
    TView* Show(const char* id, std::shared_ptr<TModel> model) {
        auto* view = shipped->ui->ViewShow<TView, TModel>(id, std::move(model));
        Frames(2);
        return view;
    }
    // The ids 77 and 88 and the index 3 all differ, so arguments swapped on the way to the claim
    // would show up.
    ZylRewardWalletPopupView* ShowWallet(std::int32_t price, float amount = 1234.6f) {
        return Show<ZylRewardWalletPopupView>(
            ZylRewardWalletPopupViewModel::ViewId,
            std::make_shared<ZylRewardWalletPopupViewModel>(environment, ZylReward::Repeatable, 77, 88,
                                                            amount, price, 3));
    }
    ZylRewardMexcPopupView* ShowMexc() {
        return Show<ZylRewardMexcPopupView>(ZylRewardMexcPopupViewModel::ViewId,
                                            std::make_shared<ZylRewardMexcPopupViewModel>(environment));
    }

    std::shared_ptr<ZylRewardScreensDouble> environment = std::make_shared<ZylRewardScreensDouble>();
};

// A price of 0 swaps the paid button for the free one and leaves the price text empty; any other
// price here is shown with a minus, as the cost to the player.
TEST_F(ZylRewardPopupsTest, TheClaimPopupShowsTheAmountThePriceAndTheWallet) {
    struct Case {
        std::int32_t price;
        bool free;
        const char* priceText;
    };
    for (const auto& c : {Case{0, true, ""}, Case{50, false, "-50"}}) {
        auto* view = ShowWallet(c.price);
        // A literal pattern takes the place of the localised text, so the result depends only on
        // the value filled in. The redraw below is what applies it.
        view->paramsManagers.front()->SetLiteral("{[value]} ZYL");
        view->Redraw();
        EXPECT_EQ(view->paramsManagers.front()->ShownText(), "1 235 ZYL") << c.price;
        EXPECT_EQ(view->freeClaimButton->ActiveSelf(), c.free) << c.price;
        EXPECT_EQ(view->paidClaimButton->ActiveSelf(), !c.free) << c.price;
        EXPECT_EQ(view->bloodPriceText->GetText(), c.priceText) << c.price;
        EXPECT_EQ(view->walletInputField->GetText(), "0xfeed");
        // Closes the popup and lets it finish before the next row opens the same view again.
        view->Target()->ProcessClickClose();
        Frames(2);
    }
}

// The blood check passes when the blood equals the price, which both rows sit on: 0 against 0 and
// 50 against 50.
TEST_F(ZylRewardPopupsTest, ContinueWithTheBloodClaimsAtOnceAndCloses) {
    struct Case {
        std::int32_t price;
        std::uint32_t blood;
    };
    for (const auto& c : {Case{0, 0}, Case{50, 50}}) {
        // Both rows share one double, so the earlier claim has to be dropped before counting.
        environment->taken.clear();
        auto* view = ShowWallet(c.price);
        ASSERT_TRUE(view->IsVisible());
        // The paid road's button stands for the free one's too: both continue the same way.
        environment->blood = c.blood;
        // The first continue button belongs to the free claim and the last one to the paid claim.
        auto& button = c.price == 0 ? view->continueButtons.front() : view->continueButtons.back();
        ASSERT_TRUE(button->Press());
        // Checked before any frame runs: the press itself starts the claim.
        ASSERT_EQ(environment->taken.size(), 1u) << c.price;
        EXPECT_EQ(environment->taken[0].kind, ZylReward::Repeatable);
        EXPECT_EQ(environment->taken[0].mexcId, 77);
        EXPECT_EQ(environment->taken[0].gateId, 88);
        EXPECT_EQ(environment->taken[0].repeatableIndex, 3);
        Frames(2);
        // The popup closes without waiting for a press elsewhere, and no shop was involved.
        EXPECT_FALSE(view->IsVisible()) << c.price;
        EXPECT_TRUE(environment->stores.empty());
    }
}

TEST_F(ZylRewardPopupsTest, TooLittleBloodOpensTheDialogWhoseYesOpensTheShopAndCloses) {
    // One below the price of 50, the closest amount that must be refused.
    environment->blood = 49;
    auto* view = ShowWallet(50);
    ASSERT_TRUE(view->continueButtons.back()->Press());
    EXPECT_TRUE(environment->taken.empty());
    EXPECT_EQ(environment->events, (std::vector<std::string>{"dialog"}));
    // The dialog alone changes nothing: the popup stays open until the player answers.
    EXPECT_TRUE(view->IsVisible());
    ASSERT_TRUE(environment->dialogYes);
    // Plays the yes. The shop opens within this call, and the popup is gone after the next frames.
    environment->dialogYes();
    ASSERT_EQ(environment->stores.size(), 1u);
    const auto& store = environment->stores[0];
    EXPECT_EQ(store.buttonId, "Claim");
    EXPECT_EQ(store.windowId, "Wallet");
    EXPECT_EQ(store.defaultCategory, ::Core::Purchases::InAppShopCategory::HotOffers);
    EXPECT_TRUE(store.allowedCategories.empty());
    EXPECT_TRUE(store.checkAvailableCategory);
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
    // Going to the shop does not leave a claim behind that would run later.
    EXPECT_TRUE(environment->taken.empty());
}

TEST_F(ZylRewardPopupsTest, SubmitIsEnabledExactlyWhileTheIdFieldHasText) {
    auto* view = ShowMexc();
    EXPECT_FALSE(view->submitButton->Interactable());
    Engine::Clipboard::SetText("31337");
    // Pasting has to reach the same change handling as typing, or the button would stay disabled
    // with text in the field.
    ASSERT_TRUE(view->pasteButton->Press());
    EXPECT_EQ(view->inputField->GetText(), "31337");
    EXPECT_TRUE(view->submitButton->Interactable());
    view->inputField->SetText("");
    EXPECT_FALSE(view->submitButton->Interactable());
    // A disabled button reports that the press did nothing, and no claim is sent.
    EXPECT_FALSE(view->submitButton->Press());
    EXPECT_TRUE(environment->taken.empty());
    // The clipboard is static, so the pasted text would otherwise reach later tests.
    Engine::Clipboard::Reset();
}

// Three outcomes: an id the server accepts, one it refuses, and text that never becomes an id. A
// negative number is still a number, so -5 is sent and left to the server to refuse.
TEST_F(ZylRewardPopupsTest, SubmitSendsANumberUnderTheOverlayAndClosesOnlyOnSuccess) {
    struct Case {
        const char* text;
        bool result;
        // Empty when the text must be rejected before any claim; the row's result is then never
        // used.
        std::optional<std::int64_t> sent;
        bool closes;
    };
    const Case cases[] = {
        {" 123 ", true, 123, true},
        {"-5", false, -5, false},
        {"12a", true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // A new double per row starts the messages and overlay counters at zero. It is set before
        // ShowMexc, because the popup's model takes the environment when it is created.
        environment = std::make_shared<ZylRewardScreensDouble>();
        environment->takeResult = c.result;
        // Holds the claim open, so the overlay can be checked while the claim is still running.
        environment->pendingTake = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        auto* view = ShowMexc();
        view->inputField->SetText(c.text);
        ASSERT_TRUE(view->submitButton->Press()) << c.text;
        Frames(1);
        if (!c.sent) {
            EXPECT_TRUE(environment->taken.empty()) << c.text;
            // The same key that the service shows when the server does not find the id, so the
            // player sees one message for both.
            EXPECT_EQ(environment->messages,
                      (std::vector<std::string>{"account/zyl_reward_mexc_error_not_found"}));
            // Text that does not parse stops before the overlay goes up.
            EXPECT_EQ(environment->loadingShown, 0);
        } else {
            ASSERT_EQ(environment->taken.size(), 1u) << c.text;
            EXPECT_EQ(environment->taken[0].kind, ZylReward::RegisterMexc);
            EXPECT_EQ(environment->taken[0].mexcId, c.sent);
            EXPECT_EQ(environment->taken[0].gateId, std::nullopt);
            EXPECT_EQ(environment->taken[0].repeatableIndex, std::nullopt);
            EXPECT_EQ(environment->loadingShown, 1);
            EXPECT_EQ(environment->loadingHidden, 0) << "the overlay stays up while the claim runs";
            EXPECT_TRUE(view->IsVisible());
            // Ends the claim with the row's result; the frames after it let the popup react.
            environment->pendingTake->TrySetResult(c.result);
            Frames(2);
            EXPECT_EQ(environment->loadingHidden, 1);
            // A refused claim brings no message from the popup itself.
            EXPECT_TRUE(environment->messages.empty());
        }
        // Only the accepted id closes the popup. After a refusal or bad text it stays, so that the
        // id can be corrected.
        EXPECT_EQ(view->IsVisible(), !c.closes) << c.text;
        if (view->IsVisible()) view->Target()->ProcessClickClose();
        Frames(2);
    }
}

// The text makes a round trip: 12 goes from the popup into the entry, becomes 1234 by typing and
// 999 by pasting, and comes back when the entry closes.
TEST_F(ZylRewardPopupsTest, TheIdFieldOpensTheEntryWhoseCloseWritesTheTextBack) {
    auto* view = ShowMexc();
    view->inputField->SetText("12");
    // Raises the selection by hand, as focusing the field would.
    view->inputField->OnSelectEvent().Invoke("12");
    ASSERT_TRUE(environment->idInput);
    EXPECT_EQ(environment->idInput->Text, "12");
    // The double only stores the model it is given, so the test opens the entry view with it.
    auto* entry =
        Show<ZylRewardMexcIdInputPopupView>(ZylRewardMexcIdInputPopupViewModel::ViewId, environment->idInput);
    EXPECT_EQ(entry->inputField->GetText(), "12");
    // Where there is no event system both sides are null and the check passes; otherwise the
    // entry's field must have taken the focus.
    EXPECT_EQ(Engine::EventSystem::Current() ? Engine::EventSystem::Current()->CurrentSelectedGameObject()
                                             : nullptr,
              Engine::EventSystem::Current() ? entry->inputField->GetGameObject() : nullptr);
    entry->inputField->SetText("1234");
    // The model follows each edit at once and does not wait for the close, so closing has the
    // latest text to return.
    EXPECT_EQ(environment->idInput->Text, "1234");
    Engine::Clipboard::SetText("999");
    ASSERT_TRUE(entry->pasteButton->Press());
    EXPECT_EQ(environment->idInput->Text, "999");
    EXPECT_EQ(entry->inputField->GetText(), "999");
    ASSERT_TRUE(entry->closeButtons.front()->Press());
    Frames(2);
    EXPECT_FALSE(entry->IsVisible());
    EXPECT_EQ(view->inputField->GetText(), "999");
    // Text written back by the entry counts like typed text and enables the submit.
    EXPECT_TRUE(view->submitButton->Interactable());
    Engine::Clipboard::Reset();
}

TEST_F(ZylRewardPopupsTest, TheEntrysSubmitHandsTheTextBackOnce) {
    std::vector<std::string> returned;
    // The callback writes to a vector declared before the model, so the vector outlives it.
    auto model = std::make_shared<ZylRewardMexcIdInputPopupViewModel>(
        "", [&](const std::string& text) { returned.push_back(text); });
    auto* entry = Show<ZylRewardMexcIdInputPopupView>(ZylRewardMexcIdInputPopupViewModel::ViewId, model);
    entry->inputField->OnSubmit().Invoke("555");
    Frames(2);
    EXPECT_FALSE(entry->IsVisible());
    // The submit has already closed the entry. A second close must not call back again, or 555
    // would be listed twice.
    model->ProcessClickClose();
    EXPECT_EQ(returned, (std::vector<std::string>{"555"}));
}

TEST_F(ZylRewardPopupsTest, TheMexcPopupsOtherButtonsReachTheExchangeAndTheTutorial) {
    auto* view = ShowMexc();
    ASSERT_TRUE(view->visitExchangeButton->Press());
    ASSERT_TRUE(view->tooltipButton->Press());
    EXPECT_EQ(environment->events, (std::vector<std::string>{"exchange", "tutorial"}));
    // Neither button closes the popup, so the player can come back and enter the id.
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(ZylRewardPopupsTest, EveryVipLevelTextGetsItsAmountAndDashesPastTheFourth) {
    auto* view = Show<TokensVIPFAQPopupView>("TokensVIPFAQPopupView",
                                             std::make_shared<TokensVIPFAQPopupViewModel>(100.0f, 250.0f));
    // Adds a label beyond the ones in the layout, to see what a level without an amount shows.
    auto* extra = ::UI::uGUIManager::LayoutBuilders::LocalizedLabel(view->GetTransform(), "Level4");
    view->levelsZYL.emplace_back(extra);
    for (auto& level : view->levelsZYL) level->SetLiteral("{[zyl]}");
    view->Redraw();
    std::vector<std::string> shown;
    for (auto& level : view->levelsZYL) shown.push_back(level->ShownText());
    // The fourth text is the model's own dash at level 3; the fifth belongs to the added label,
    // which is past those levels.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "100.00", "250.00", "-", "-"}));
}

// Leaves the timestamp and the expiry date unset; tests that need them set them before binding.
std::shared_ptr<ZylRewardTransaction> Entry(ZylReward kind, ZylTransactionState state, float zyl,
                                            std::uint32_t blood) {
    auto entry = std::make_shared<ZylRewardTransaction>(kind, "account/zyl_reward_first_level", state);
    entry->Transaction.ZylAmount = zyl;
    entry->Transaction.BloodAmount = blood;
    return entry;
}

class ZylRewardDrawersTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Engine::GameObject::Create<Engine::RectTransform>("Root", nullptr);
        // Only these two kinds have a configuration, so the drawer tests bind no others.
        environment->configs = {
            {"account/first_title", "account/first_text", "first_bg", "first_icon", ZylReward::FirstLevel},
            {"account/repeat_title", "account/repeat_text", "repeat_bg", "repeat_icon",
             ZylReward::Repeatable},
        };
    }
    // Destroying the root takes its cards and rows along. A frame passes before the base teardown,
    // for destruction that waits until the frame ends.
    void TearDown() override {
        Engine::Object::Destroy(root);
        Frames(1);
        EngineFixture::TearDown();
    }
    WalletRewardCardView* Card() {
        // Made by the layout builder, so the drawer's references are filled as the views expect.
        auto* card = ZylRewardLayouts::RewardCard(root->GetTransform())->GetComponent<WalletRewardCardView>();
        // Has to come before Bind, which looks up titles, texts and sprites through the
        // environment.
        card->SetEnvironment(environment);
        for (auto& text : card->_expireDate) text->SetLiteral("{[expire_date]}");
        return card;
    }
    // The first object of each group stands for the whole group. The order must match the groups
    // column of the table below.
    static std::vector<bool> Groups(const WalletRewardCardView& card) {
        return {card.claimStateObjects[0]->ActiveSelf(),      card.expiredStateObjects[0]->ActiveSelf(),
                card.inProgressStateObjects[0]->ActiveSelf(), card.successStateObjects[0]->ActiveSelf(),
                card.expiresTextObjects[0]->ActiveSelf(),     card.expiredTextObjects[0]->ActiveSelf()};
    }
    static Engine::Color TitleColor(const WalletRewardCardView& card) {
        return card._title->GetGameObject()->GetComponent<Engine::Text>()->GetColor();
    }

    Engine::GameObject* root = nullptr;
    std::shared_ptr<ZylRewardScreensDouble> environment = std::make_shared<ZylRewardScreensDouble>();
};

TEST_F(ZylRewardDrawersTest, ACardShowsItsKindsConfigurationAndTheGroupsOfItsState) {
    using S = ZylTransactionState;
    struct Case {
        ZylReward kind;
        S state;
        // Whether the entry has an expiry date. Having one is not enough to show a text: it
        // appears for claimable and expired cards, not for one in progress. An expired card
        // without a date shows neither text.
        bool expiry;
        std::vector<bool> groups;  // claim, expired, in progress, success, expires text, expired text
        // Expired and successful cards use the inactive title colour, the other states keep the
        // layout's colour.
        bool activeColours;
        const char* title;
    };
    const Case cases[] = {
        {ZylReward::FirstLevel,
         S::ReadyToClaim,
         true,
         {true, false, false, false, true, false},
         true,
         "account/first_title"},
        {ZylReward::Repeatable,
         S::Expired,
         true,
         {false, true, false, false, false, true},
         false,
         "account/repeat_title"},
        {ZylReward::Repeatable,
         S::InProgress,
         true,
         {false, false, true, false, false, false},
         true,
         "account/repeat_title"},
        {ZylReward::FirstLevel,
         S::Success,
         false,
         {false, false, false, true, false, false},
         false,
         "account/first_title"},
        {ZylReward::FirstLevel,
         S::Expired,
         false,
         {false, true, false, false, false, false},
         false,
         "account/first_title"},
    };
    for (const auto& c : cases) {
        auto* card = Card();
        // Read before Bind, which may recolour the title.
        const auto defaultColour = TitleColor(*card);
        auto entry = Entry(c.kind, c.state, 1234.6f, 30);
        // A default date is enough here, since only the presence of a value and its formatted text
        // matter.
        if (c.expiry) entry->Transaction.ExpireDate = Wire::DateTime{};
        card->Bind(entry);
        const auto at = static_cast<int>(c.state);
        EXPECT_EQ(Groups(*card), c.groups) << at;
        EXPECT_EQ(card->_title->Term(), c.title) << at;
        const bool repeat = c.kind == ZylReward::Repeatable;
        EXPECT_EQ(card->_description->Term(), repeat ? "account/repeat_text" : "account/first_text");
        ASSERT_TRUE(card->_icon->GetSprite());
        EXPECT_EQ(card->_icon->GetSprite()->Name(), repeat ? "repeat_icon" : "first_icon");
        const auto& background = card->_backgroundDrawer->Target();
        ASSERT_TRUE(background);
        EXPECT_EQ(background->Name(), repeat ? "repeat_bg" : "first_bg");
        // Without a date the parameter is never supplied, so the pattern stays as it was set in
        // Card.
        EXPECT_EQ(card->_expireDate[0]->ShownText(),
                  c.expiry ? FormatRewardDate(Wire::DateTime{}) : std::string("{[expire_date]}"))
            << at;
        const auto colour = TitleColor(*card);
        const auto expected = c.activeColours ? defaultColour : card->_notActiveColor;
        // Only red, green and blue are compared; a difference in alpha does not fail the test.
        EXPECT_TRUE(colour.r == expected.r && colour.g == expected.g && colour.b == expected.b) << at;
    }
}

// Items drop the fraction, so 1234.6 tokens count as 1234 although the amount text elsewhere
// rounds to 1 235, and 2.9 counts as 2. A zero amount gives no item at all, and blood comes first
// when both are present.
TEST_F(ZylRewardDrawersTest, ACardsRewardsAreTheBloodThenTheTruncatedTokens) {
    struct Case {
        float zyl;
        std::uint32_t blood;
        std::vector<std::pair<std::string, std::int32_t>> items;
    };
    const Case cases[] = {
        {1234.6f, 30, {{"currency_blooddrop", 30}, {"currency_zyl", 1234}}},
        {0.0f, 5, {{"currency_blooddrop", 5}}},
        {2.9f, 0, {{"currency_zyl", 2}}},
    };
    for (const auto& c : cases) {
        auto* card = Card();
        card->Bind(Entry(ZylReward::FirstLevel, ZylTransactionState::ReadyToClaim, c.zyl, c.blood));
        std::vector<std::pair<std::string, std::int32_t>> shown;
        for (const auto& item : card->_rewardsView->CurrencyItems())
            shown.emplace_back(item->Id(), item->Count());
        EXPECT_EQ(shown, c.items) << c.zyl;
    }
}

TEST_F(ZylRewardDrawersTest, AStateChangeRedrawsAndReachesTheCollectionsCallbackOnly) {
    auto* collection = ::UI::uGUIManager::LayoutBuilders::List<WalletRewardCardsCollection>(
        root->GetTransform(), "Cards", &ZylRewardLayouts::RewardCard);
    // Set before Bind, because the collection passes it on to the cards that draw the entries.
    collection->environment = environment;
    std::vector<WalletRewardCardView*> changed;
    collection->Init([&](WalletRewardCardView& card) { changed.push_back(&card); });
    auto first = Entry(ZylReward::FirstLevel, ZylTransactionState::ReadyToClaim, 4, 0);
    auto second = Entry(ZylReward::Repeatable, ZylTransactionState::ReadyToClaim, 6, 0);
    collection->Bind(std::make_shared<std::vector<std::shared_ptr<ZylRewardTransaction>>>(
        std::vector<std::shared_ptr<ZylRewardTransaction>>{first, second}));
    const auto items = collection->Items();
    ASSERT_EQ(items.size(), 2u);
    auto* card = dynamic_cast<WalletRewardCardView*>(items[1]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_title->Term(), "account/repeat_title") << "the card got the collection's environment";

    second->Transaction.ZylTransactionState.SetValue(ZylTransactionState::InProgress);
    // Exactly one call, for the card whose entry changed: binding had not triggered the callback,
    // and the first card stays quiet.
    EXPECT_EQ(changed, (std::vector<WalletRewardCardView*>{card}));
    EXPECT_TRUE(card->inProgressStateObjects[0]->ActiveSelf());
    EXPECT_FALSE(card->claimStateObjects[0]->ActiveSelf());

    // Has to end the card's subscription; otherwise the next change would draw and report a card
    // that no longer shows this entry.
    card->Clear();
    second->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
    EXPECT_EQ(changed.size(), 1u) << "an unbound card no longer watches the entry";
}

// Card and row share the same road: the button passes on the bound entry itself, and the service
// decides what the tap does.
TEST_F(ZylRewardDrawersTest, TheClaimButtonHandsTheEntryToTheRewardService) {
    auto* card = Card();
    auto entry = Entry(ZylReward::FirstLevel, ZylTransactionState::ReadyToClaim, 4, 0);
    card->Bind(entry);
    ASSERT_TRUE(card->claimButton->Press());
    ASSERT_EQ(environment->clicked.size(), 1u);
    // Compares pointers, so a copy of the entry would fail.
    EXPECT_EQ(environment->clicked[0], entry);

    auto* row = ZylRewardLayouts::RewardRow(root->GetTransform())->GetComponent<RewardTransactionView>();
    row->SetEnvironment(environment);
    row->Bind(entry);
    ASSERT_TRUE(row->claimButton->Press());
    EXPECT_EQ(environment->clicked.size(), 2u);
}

TEST_F(ZylRewardDrawersTest, ARowShowsTheAmountsDatesAndExpiryItHas) {
    using namespace std::chrono;
    // A zero offset makes the shown dates equal to the UTC times built below.
    Engine::Clock::SetUtcOffset(hours{0});
    auto* row = ZylRewardLayouts::RewardRow(root->GetTransform())->GetComponent<RewardTransactionView>();
    row->SetEnvironment(environment);
    row->zylAmountTexts[0]->SetLiteral("{[value]}");
    row->localizationParams[0]->SetLiteral("until {[expire_date]}");
    int changes = 0;
    // The callback is given before Bind, so a call made by binding would be counted and spoil the
    // count of 1 below.
    row->Init([&](RewardTransactionView&) { ++changes; });

    auto full = Entry(ZylReward::FirstLevel, ZylTransactionState::ReadyToClaim, 1234.6f, 12);
    full->Transaction.Timestamp = time_point_cast<Wire::TimeSpan>(sys_days{year{2026} / 1 / 2} + hours{3});
    full->Transaction.ExpireDate = time_point_cast<Wire::TimeSpan>(sys_days{year{2026} / 1 / 9} + hours{3});
    row->Bind(full);
    EXPECT_EQ(row->nameTexts[0]->Term(), "account/zyl_reward_first_level");
    EXPECT_TRUE(row->zylRewardObjects[0]->ActiveSelf());
    EXPECT_EQ(row->zylAmountTexts[0]->ShownText(), "1 235");
    EXPECT_TRUE(row->bloodRewardObjects[0]->ActiveSelf());
    EXPECT_EQ(row->bloodRewardTexts[0]->GetText(), "12");
    EXPECT_TRUE(row->dateTexts[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(row->dateTexts[0]->GetText(), "01/02/2026 03:00:00");
    EXPECT_TRUE(row->expireObjects[0]->ActiveSelf());
    EXPECT_EQ(row->localizationParams[0]->ShownText(), "until 01/09/2026 03:00:00");
    std::vector<bool> states;
    // Each visual stands for one state. The first is the claimable one and the last the expired
    // one, as the two checks show.
    for (const auto& visual : row->stateVisuals) states.push_back(visual._stateObjects[0]->ActiveSelf());
    EXPECT_EQ(states, (std::vector<bool>{true, false, false, false}));

    full->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Expired);
    states.clear();
    for (const auto& visual : row->stateVisuals) states.push_back(visual._stateObjects[0]->ActiveSelf());
    EXPECT_EQ(states, (std::vector<bool>{false, false, false, true}));
    // Counts the change to Expired alone; the first drawing by Bind is not reported as a change.
    EXPECT_EQ(changes, 1);

    auto bare = Entry(ZylReward::Repeatable, ZylTransactionState::Success, 0.0f, 0);
    // Rebinds the same row, so what the full entry switched on has to be switched off again. With
    // zero amounts and no dates, all four parts must hide.
    row->Bind(bare);
    EXPECT_FALSE(row->zylRewardObjects[0]->ActiveSelf());
    EXPECT_FALSE(row->bloodRewardObjects[0]->ActiveSelf());
    EXPECT_FALSE(row->dateTexts[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(row->expireObjects[0]->ActiveSelf());
    // Removes the static offset again for the tests that follow.
    Engine::Clock::SetUtcOffset(std::nullopt);
}

}  // namespace
}  // namespace GameplayTests::Wallet
