// The mail screens on their shipped layouts: the tabs with their unread counts, the search, the two sort
// orders, the message popup's reward area, the mark on the mail button and the developer send popup.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Mail/MailFixture.h"
#include "Gameplay/Mail/UI/MailAlarmMark.h"
#include "Gameplay/Mail/UI/MailLayouts.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Gameplay/Mail/UI/MailSorters.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace MailTests {
namespace {

using namespace Gameplay::Mail::UI;
using Gameplay::Mail::MailCategoryConfig;
using Gameplay::Mail::MailSortType;

// Monday, Tuesday, Wednesday of one week, as hours after the fixed start.
constexpr int Monday = 0;
// One day apart, so each letter's age is distinct and the date order has no ties.
constexpr int Tuesday = 24;
constexpr int Wednesday = 48;

std::vector<std::int64_t> IdsOf(const std::vector<MailMessagePtr>& messages) {
    std::vector<std::int64_t> ids;
    for (const auto& message : messages) ids.push_back(message->Id());
    return ids;
}

// The input order 1, 3, 2 matches neither expected result, so a sorter that does nothing fails
// both checks. Letter 3 is the newest but already read: it goes last when unread mail leads and
// first when only the date counts. Between the unread letters, Tuesday's 2 comes before Monday's
// 1.
TEST(MailSortersTest, UnreadFirstThenNewestAndDateAloneNewestFirst) {
    const auto monday =
        std::make_shared<Gameplay::Mail::MailMessage>(Letter(1, MailCategory::Other, false, Monday));
    const auto tuesday =
        std::make_shared<Gameplay::Mail::MailMessage>(Letter(2, MailCategory::Other, false, Tuesday));
    const auto wednesday =
        std::make_shared<Gameplay::Mail::MailMessage>(Letter(3, MailCategory::Other, true, Wednesday));
    std::vector<MailMessagePtr> byUnread{monday, wednesday, tuesday};
    UnreadMessageSorter().Sort(byUnread);
    EXPECT_EQ(IdsOf(byUnread), (std::vector<std::int64_t>{2, 1, 3}));
    std::vector<MailMessagePtr> byDate{monday, wednesday, tuesday};
    DateMessageSorter().Sort(byDate);
    EXPECT_EQ(IdsOf(byDate), (std::vector<std::int64_t>{3, 2, 1}));
    // A missing message is smaller than any, a message equal to itself.
    EXPECT_LT(MailMessageDateComparer().Compare(nullptr, monday), 0);
    EXPECT_EQ(MailMessageUnreadComparer().Compare(monday, monday), 0);
}

TEST(MailTextsTest, ParametersFillTheTranslationInOrderAndUnknownOnesStayEmpty) {
    Wire::List<std::shared_ptr<GameShared::Mail::Data::TextParameter>> parameters;
    // Each TextWithParameters is built only to obtain the typed parameter it makes from its
    // argument, a string here and an int below. The key "k" plays no part.
    parameters.push_back(GameShared::Mail::Data::TextWithParameters("k", "Lilith").Parameters[0]);
    parameters.push_back(GameShared::Mail::Data::TextWithParameters("k", 12).Parameters[0]);
    // The base type holds neither a string nor a number, so {2} is replaced by nothing and
    // "drops{2}." becomes "drops.".
    parameters.push_back(std::make_shared<GameShared::Mail::Data::TextParameter>());
    EXPECT_EQ(MailMessageDrawer::GetTranslationText("{0} sent {1} drops{2}.", parameters),
              "Lilith sent 12 drops.");
    EXPECT_EQ(MailMessageDrawer::GetTranslationText("no placeholders", {}), "no placeholders");
}

#if RV_DEVELOPER_COMMANDS
// An argument that yields no parameter is left out and not replaced by a blank one. "twelve" is no
// number, so only the string remains; 99999999999 is above 2,147,483,647, the largest 32-bit int,
// and gives nothing either.
TEST(TestSendMailTextsTest, OnlyANumberGivesAnIntParameterAndOnlyAStringAStringOne) {
    struct Case {
        const char* intText;
        const char* stringText;
        std::size_t parameters;
    };
    for (const auto& test : {Case{"12", "Lilith", 2}, Case{"twelve", "Lilith", 1}, Case{"12", "", 1},
                             Case{"", "", 0}, Case{"99999999999", "", 0}}) {
        const auto text =
            TestSendMailPopupView::GetTextWithParameters("mail/key", test.intText, test.stringText);
        EXPECT_EQ(text.Format.Str(), "mail/key");
        EXPECT_EQ(text.Parameters.size(), test.parameters) << test.intText << " / " << test.stringText;
    }
    const auto both = TestSendMailPopupView::GetTextWithParameters("mail/key", "-4", "x");
    // Stops here on a wrong count, because the next lines index both parameters.
    ASSERT_EQ(both.Parameters.size(), 2u);
    // The number comes first and the string second, which decides whether {0} or {1} shows it. A
    // cast to a reference throws on the wrong type, so a swapped order fails the test.
    EXPECT_EQ(dynamic_cast<GameShared::Mail::Data::IntTextParameter&>(*both.Parameters[0]).Value, -4);
    EXPECT_EQ(dynamic_cast<GameShared::Mail::Data::StringTextParameter&>(*both.Parameters[1]).Value.Str(),
              "x");
}
#endif

// The service on the fake server, with the shipped screens and a mail configuration of four tabs (Starred
// not offered) and both sort options; titles translate through a small dictionary.
class MailScreensTest : public UITests::ShippedUIFixture {
protected:
    // The mailbox has to be filled before Initialize, which loads it. The config stays shared with
    // the tests, so one of them can still change the tabs before it opens the popup.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        config = std::make_shared<Gameplay::Mail::MailModuleConfig>();
        using Offered = std::pair<MailCategoryType, bool>;
        for (auto [type, available] :
             {Offered{MailCategoryType::Inbox, true}, Offered{MailCategoryType::Starred, false},
              Offered{MailCategoryType::Allies, true}, Offered{MailCategoryType::Rewards, true}}) {
            auto tab = std::make_shared<MailCategoryConfig>();
            tab->MailCategoryType = type;
            tab->LocalizationKey = "mail/tab_" + Gameplay::Mail::ToString(type);
            tab->Icon = std::make_shared<Engine::Sprite>(Gameplay::Mail::ToString(type), Engine::Rect{},
                                                         Engine::Vector2{});
            tab->IsAvailable = available;
            config->mailCategoryConfigs.push_back(tab);
        }
        // The position matters: the screens select a sort by index, so 0 is Date and 1 is Unread.
        config->mailSortTypeConfigs = {{MailSortType::Date, "mail/sort_date"},
                                       {MailSortType::Unread, "mail/sort_unread"}};
        MailService::Dependencies dependencies;
        dependencies.environment = environment;
        dependencies.networkMessages = &messages;
        dependencies.config = config;
        service = std::make_shared<MailService>(std::move(dependencies));
        // Keys outside the dictionary give no translation. The lambda captures nothing and its map
        // is static, so it does not depend on the fixture's lifetime.
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            static const std::map<std::string, std::string> words{{"server/blood", "Blood From An Ally"},
                                                                  {"server/raid", "Your Lair Was Raided"},
                                                                  {"server/gift", "A Gift"}};
            const auto found = words.find(term);
            return found == words.end() ? std::nullopt : std::optional(found->second);
        });
        // The expected values in the tests follow from these letters. By date the order is 2, 3,
        // 1; with unread first it is 3, 1, 2. Letters 1 and 3 are unread, so the Inbox starts at
        // 2. The Union letter appears under the Allies tab, and only letter 3 has a reward.
        environment->mailbox = {Letter(1, MailCategory::Union, false, Monday, std::nullopt, "server/blood"),
                                Letter(2, MailCategory::Lair, true, Wednesday, std::nullopt, "server/raid"),
                                Letter(3, MailCategory::Reward, false, Tuesday,
                                       std::vector{Item("currency_blooddrop", 40)}, "server/gift")};
        auto load = service->Initialize({});
        Frames(1);
        load.Result();
    }
    void TearDown() override {
        environment->messagePopups.clear();  // each holds the service, which holds the environment
        service->Dispose();
        service.reset();
        ShippedUIFixture::TearDown();
    }

    // Builds a new view model on each call, so changes to the config or the service must be made
    // before it. The view belongs to the UI manager; callers only borrow the pointer.
    MailPopupView* OpenPopup() {
        auto* view = shipped->ui->ViewShow<MailPopupView, MailPopupViewModel>(
            MailPopupViewModel::ViewId, std::make_shared<MailPopupViewModel>(service, config, environment));
        Frames(2);
        return view;
    }
    MailMessagePopupView* OpenMessage(std::int64_t id) {
        // A popup still on screen is closed first, as its close button would.
        if (auto* shown =
                shipped->ui->GetUiElement<MailMessagePopupView>(MailMessagePopupViewModel::ViewId, false))
            if (shown->IsVisible()) {
                shipped->ui->ViewHide(shown);
                Frames(2);
            }
        // The service hands its view model to the fake environment, which only stores it. The
        // helper therefore takes the newest one and shows it itself, as the real environment's
        // screen would be needed for that. The id must be one the service can open, or back() has
        // no new model to give.
        service->OpenMailMessagePopupView(id);
        auto model = environment->messagePopups.back();
        auto* view = shipped->ui->ViewShow<MailMessagePopupView, MailMessagePopupViewModel>(
            MailMessagePopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Reads the ids from the drawn rows in display order, so filtering and sorting are checked as
    // the player would see them and not in the service's list.
    static std::vector<std::int64_t> Rows(const MailPopupView& view) {
        std::vector<std::int64_t> ids;
        for (auto* item : view.messagesCollectionDrawer->Items())
            ids.push_back(dynamic_cast<MailMessageDrawer*>(item)->Target()->Id());
        return ids;
    }
    // Returns null for a type that has no tab, which is what the test for the unoffered Starred
    // tab relies on.
    static MailCategoryDrawerSelector* Tab(const MailPopupView& view, MailCategoryType type) {
        for (auto* item : view.categoriesCollectionDrawer->Items()) {
            auto* selector = dynamic_cast<MailCategoryDrawerSelector*>(item);
            if (selector && selector->Target()->target->MailCategoryType == type) return selector;
        }
        return nullptr;
    }
    // Looks at the badge's active state before its text, since a hidden label may still hold an
    // old number. "(none)" cannot be confused with a count.
    static std::string Badge(const MailCategoryDrawerSelector& tab) {
        auto* drawer = dynamic_cast<MailCategoryDrawer*>(tab.Drawer());
        return drawer->notificationObjects[0]->ActiveSelf() ? drawer->notificationTexts[0]->GetText()
                                                            : "(none)";
    }

    std::shared_ptr<FakeMailEnvironment> environment = std::make_shared<FakeMailEnvironment>();
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    std::shared_ptr<Gameplay::Mail::MailModuleConfig> config;
    std::shared_ptr<MailService> service;
};

TEST_F(MailScreensTest, TheOfferedTabsShowTheirUnreadCountsAndTheInboxIsSelectedFirst) {
    auto* view = OpenPopup();
    ASSERT_NE(view, nullptr);
    // Four tabs are configured, but Starred is not available, so three are drawn.
    EXPECT_EQ(view->categoriesCollectionDrawer->Items().size(), 3u);
    ASSERT_NE(Tab(*view, MailCategoryType::Inbox), nullptr);
    EXPECT_EQ(Tab(*view, MailCategoryType::Starred), nullptr);
    EXPECT_EQ(Badge(*Tab(*view, MailCategoryType::Inbox)), "2");
    EXPECT_EQ(Badge(*Tab(*view, MailCategoryType::Allies)), "1");
    // The Date sort, newest first.
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{2, 3, 1}));
    // Only the Reward letter, 3, passes this filter. The state objects checked below show that
    // selecting one tab also clears the mark on the previous one.
    Tab(*view, MailCategoryType::Rewards)->Select();
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(Tab(*view, MailCategoryType::Rewards)->_selectedStateElements[0]->ActiveSelf());
    EXPECT_FALSE(Tab(*view, MailCategoryType::Inbox)->_selectedStateElements[0]->ActiveSelf());
}

TEST_F(MailScreensTest, TheUnreadSortAndATrimmedSearchInAnyCaseNarrowTheList) {
    auto* view = OpenPopup();
    // Index 1 is the Unread option from SetUp.
    view->OnSortSelected(1);
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{3, 1, 2}));
    // Trimmed and compared without regard to case, this is "from an", found in "Blood From An
    // Ally" only. The match is on the translated title, as the key "server/blood" does not contain
    // it.
    view->inputField->SetText("  FROM an ");
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{1}));
    // Clearing the search brings all rows back in the unread order, so the chosen sort survives a
    // search.
    view->inputField->SetText("");
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{3, 1, 2}));
}

TEST_F(MailScreensTest, OpeningARowMarksItReadBeforeItsPopupAndDeletingRemovesTheRow) {
    auto* view = OpenPopup();
    // With the server's answers held back, the checks up to ReleaseAll prove that the screen
    // changes at once and does not wait for the server.
    environment->holdActions = true;
    // The rows stand in date order 2, 3, 1, so index 2 is letter 1, the oldest and still unread.
    auto* row = dynamic_cast<MailMessageDrawer*>(view->messagesCollectionDrawer->Items()[2]);
    ASSERT_EQ(row->Target()->Id(), 1);
    row->openButtons[0]->OnClick().Invoke();
    EXPECT_TRUE(row->readStateObjects[0]->ActiveSelf());
    // Letter 3 is now the only unread one, so the badge drops from 2 to 1.
    EXPECT_EQ(Badge(*Tab(*view, MailCategoryType::Inbox)), "1");
    ASSERT_EQ(environment->messagePopups.size(), 1u);
    EXPECT_EQ(environment->messagePopups[0]->MailMessage()->Id(), 1);
    auto* first = dynamic_cast<MailMessageDrawer*>(view->messagesCollectionDrawer->Items()[0]);
    first->deleteButtons[0]->OnClick().Invoke();
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{3, 1}));
    // Opens the gates of both the read and the delete call, and the frames after it let them
    // finish before tear-down. Both calls were recorded when sent, in the order of the clicks.
    environment->ReleaseAll();
    Frames(2);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"read 1", "delete 2"}));
}

TEST_F(MailScreensTest, WithoutAnOfferedInboxNoTabIsSelectedAndTheListIsEmpty) {
    // The first entry is the Inbox. It must go before OpenPopup, which draws the tabs from this
    // config.
    config->mailCategoryConfigs.erase(config->mailCategoryConfigs.begin());
    auto* view = OpenPopup();
    EXPECT_TRUE(Rows(*view).empty());
    // The list is empty only for want of a selection; choosing a tab by hand fills it as usual.
    Tab(*view, MailCategoryType::Allies)->Select();
    EXPECT_EQ(Rows(*view), (std::vector<std::int64_t>{1}));
}

TEST_F(MailScreensTest, TheRewardAreaShowsWhileTheRewardWaitsAndHidesOnceTaken) {
    auto* popup = OpenMessage(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getRewardButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->rewardsGroup->ActiveSelf());
    EXPECT_EQ(popup->mailMessageDrawer->titles[0]->GetText(), "A Gift");
    popup->getRewardButton->OnClick().Invoke();
    // No frame runs between the click and these checks, so the reward area hides within the click
    // itself. The popup stays open, unlike in the play-to-earn case.
    EXPECT_FALSE(popup->getRewardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->rewardsGroup->ActiveSelf());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(environment->grants.size(), 1u);
    // A taken reward shows neither; a mail without one shows neither either.
    auto* again = OpenMessage(3);
    EXPECT_FALSE(again->getRewardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(again->rewardsGroup->ActiveSelf());
    auto* plain = OpenMessage(1);
    EXPECT_FALSE(plain->getRewardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(plain->rewardsGroup->ActiveSelf());
}

// Letter 9 has no reward, yet its button is shown while the rewards group stays hidden. The click
// opens the page once, closes the popup and grants nothing.
TEST_F(MailScreensTest, TheRepeatableTokenMailLeadsToThePlayToEarnPageAndCloses) {
    environment->mailbox.push_back(
        Letter(9, MailCategory::Reward, false, Tuesday, std::nullopt, "server/zyl_repeatable_mail_title"));
    // The letter was added after the first load, so the service must fetch again before it can
    // open it. Asking from id 0 returns the whole mailbox, including letters the service already
    // has.
    auto fetch = service->RefreshMailMessages(0);
    Frames(1);
    auto* popup = OpenMessage(9);
    EXPECT_TRUE(popup->getRewardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->rewardsGroup->ActiveSelf());
    popup->getRewardButton->OnClick().Invoke();
    Frames(2);
    EXPECT_EQ(environment->playToEarnPages, 1);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(environment->grants.empty());
}

TEST_F(MailScreensTest, DeletingFromThePopupClosesIt) {
    auto* popup = OpenMessage(2);
    popup->mailMessageDrawer->deleteButtons[0]->OnClick().Invoke();
    Frames(2);
    EXPECT_FALSE(popup->IsVisible());
    // Letter 2 is already read, so opening it sends no read call and the delete stands alone in
    // the record.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"delete 2"}));
}

TEST_F(MailScreensTest, TheMailButtonsMarkShowsTheAlarmWhileAnyMailIsUnread) {
    auto* holder = Engine::GameObject::Create<Engine::RectTransform>("MailTab", nullptr);
    auto* mark = MailLayouts::AlarmMark(holder->GetTransform());
    mark->Init(service);
    EXPECT_EQ(mark->iconImage->GetSprite(), mark->spriteAlarm);
    // Letter 3 is still unread after this, so the alarm has to stay; it goes out only when the
    // last unread letter is read. No frame runs in between, so the mark follows the count
    // directly.
    auto read1 = service->SetMailRead(1);
    EXPECT_EQ(mark->iconImage->GetSprite(), mark->spriteAlarm);
    auto read3 = service->SetMailRead(3);
    EXPECT_EQ(mark->iconImage->GetSprite(), mark->spriteMain);
    // Gives both read calls a frame to finish before tear-down disposes the service.
    Frames(1);
}

}  // namespace
}  // namespace MailTests
