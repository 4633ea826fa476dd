// The mailbox in the whole client against the loopback server: the gameplay start loads the guest's empty
// mailbox, a letter with a reward that the double sends arrives with push 70, marks the lobby's mail
// button, is opened from the mail tab (which marks it read on the server) and its reward is taken: the
// blood reaches the player at once and the server's progress with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Mail/IMailService.h"
#include "Gameplay/Mail/UI/MailAlarmMark.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
namespace MailUI = Gameplay::Mail::UI;

constexpr const char* Device = "4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d";

class MailRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    std::int32_t Blood() {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("currency_blooddrop")->Count();
    }
    bool Called(const std::string& call) {
        const auto calls = server.MailCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(MailRunTest, ALetterWithARewardArrivesIsReadAndItsRewardReachesTheProgress) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    const auto mail = GameplayServices::MailService();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->Messages().empty());
    EXPECT_TRUE(Called("GetMailCommand 0"));
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());

    // The lobby's mail button carries the mark; nothing is unread yet.
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    auto marks = navigation->GetGameObject()->GetComponentsInChildren<MailUI::MailAlarmMark>(true);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->iconImage->GetSprite(), marks[0]->spriteMain);

    GameShared::Mail::Data::MailPayloadDto letter;
    letter.Category = GameShared::Mail::Data::MailCategory::Reward;
    letter.Title = GameShared::Mail::Data::TextWithParameters("server/rating_reward_title");
    letter.Body = GameShared::Mail::Data::TextWithParameters("server/site_shop_buy_push_body");
    letter.Reward = GameShared::Config::RewardConfig::FromCurrency("currency_blooddrop", 25);
    const auto id = server.SendMail(*address, letter);
    ASSERT_TRUE(FramesUntil([&] { return mail->Messages().size() == 1; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(Called("GetMailCommand 0"));
    EXPECT_EQ(mail->Messages()[0]->Id(), id);
    EXPECT_EQ(mail->GetOrCreateUnreadCountByCategory(Gameplay::Mail::MailCategoryType::Inbox)->Value(), 1);
    EXPECT_EQ(marks[0]->iconImage->GetSprite(), marks[0]->spriteAlarm);

    // The mail tab lists it.
    auto open = mail->OpenMailPopupView();
    Await(open);
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Mail);
    MailUI::MailPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            popup = Shown<MailUI::MailPopupView>(MailUI::MailPopupViewModel::ViewId);
            return popup != nullptr && popup->messagesCollectionDrawer->Items().size() == 1;
        },
        200));
    auto* row = dynamic_cast<MailUI::MailMessageDrawer*>(popup->messagesCollectionDrawer->Items()[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->unreadStateObjects[0]->ActiveSelf());

    // Opening it marks it read here at once and on the server after.
    row->openButtons[0]->OnClick().Invoke();
    MailUI::MailMessagePopupView* message = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            message = Shown<MailUI::MailMessagePopupView>(MailUI::MailMessagePopupViewModel::ViewId);
            return message != nullptr;
        },
        200));
    EXPECT_EQ(marks[0]->iconImage->GetSprite(), marks[0]->spriteMain);
    ASSERT_TRUE(FramesUntil(
        [&] { return !server.Mailbox(*address).empty() && server.Mailbox(*address)[0].IsRead; }, 300));
    EXPECT_TRUE(message->getRewardButton->GetGameObject()->ActiveSelf());

    // Its reward: the blood at once, the server's progress after.
    const auto before = Blood();
    message->getRewardButton->OnClick().Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Blood() == before + 25; }, 300))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_FALSE(message->getRewardButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return server.Mailbox(*address)[0].RewardTaken; }, 300));
    auto refresh = Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    Await(refresh);
    refresh.Result();
    EXPECT_EQ(Blood(), before + 25);
    EXPECT_TRUE(Called("SetMailReadCommand " + std::to_string(id)));
    EXPECT_TRUE(Called("TakeMailRewardCommand " + std::to_string(id)));
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
