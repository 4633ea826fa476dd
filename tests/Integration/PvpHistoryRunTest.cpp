// The PvP history in the whole client against the loopback double: in the lobby the world map's Arena
// point opens the history popup with the double's fights (won and lost, newest first) and the embedded PvP
// statistics that the double counts, refreshed while the popup is shown; its battle button takes the
// player into the arena. The opponents' VIP categories are asked of the server under the loading overlay
// before the popup opens, and their names carry their icons.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/ArenaConfigRoot.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesRequest.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesResponse.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AccountUtils.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Map::PinnedLocationType;
using Gameplay::Online::UI::PvpHistoryDrawer;
using Gameplay::Online::UI::PvpHistoryPopupView;
using Gameplay::Online::UI::PvpHistoryPopupViewModel;
using State = Gameplay::Online::OnlineRoomsManager::State;

class PvpHistoryRunTest : public AppRunFixture {
protected:
    std::vector<std::string> RowNames(PvpHistoryPopupView& view) {
        std::vector<std::string> names;
        for (auto* item : view._pvpHistoryEntriesDrawer->Items())
            names.push_back(dynamic_cast<PvpHistoryDrawer&>(*item)._nameText->GetText());
        return names;
    }
    // One fight of the server's history: the opponent, whether the player won, how many hours ago.
    struct Fight {
        std::int64_t opponent;
        const char* name;
        bool won;
        int hoursAgo;
    };
    // A new guest of that device, with the arena open to newcomers, in the lobby; the fights kept on the
    // server, in the given order.
    void StartInTheLobbyWith(const char* device, const std::vector<Fight>& fights) {
        // The client's own portraits and cards: the progress handler takes them on its way.
        UseTheClientsImageService();
        StartAsGuest(device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        server.SetConfigRoot(ArenaForNewcomers());
        TravelFromTheFirstLocationToTheLobby();
        if (HasFatalFailure()) return;
        const std::int64_t own = Meta::AccountManager::AccountPrefsManager::RivuruvId();
        ASSERT_NE(own, 0);
        const auto now = std::chrono::system_clock::now();
        for (const auto& fight : fights) {
            const auto at = now - std::chrono::hours(fight.hoursAgo);
            if (fight.won)
                server.AddPvpHistory(own, "Me", fight.opponent, fight.name, at);
            else
                server.AddPvpHistory(fight.opponent, fight.name, own, "Me", at);
        }
    }
    // Frames until the history popup shows (and one more for its draw); nullptr, failing, when it does not.
    PvpHistoryPopupView* WaitForTheHistory() {
        PvpHistoryPopupView* popup = nullptr;
        EXPECT_TRUE(FramesUntil([&] {
            return (popup = Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId)) != nullptr;
        })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
        Frame();
        return popup;
    }
    // The world map's Arena point, pressed as the player would.
    void TapTheArenaPoint() {
        Gameplay::Lobby::Map::UI::MapPopupView* map = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] { return (map = Shown<Gameplay::Lobby::Map::UI::MapPopupView>("MapWindow")) != nullptr; },
            400));
        Gameplay::Lobby::Map::UI::PinnedMapLocationView* arena = nullptr;
        for (const auto& pinned : map->pinnedMapLocationViews)
            if (pinned.Get() && pinned->PinnedLocationType() == PinnedLocationType::Arena)
                arena = pinned.Get();
        ASSERT_NE(arena, nullptr);
        Tap(arena->button.Get());
    }
    // The history's battle button. A first arena entry plays the PvP strategies tour: the player puts a
    // skill in the tour's strategy and closes the screen, and the entry goes on into the arena.
    void EnterTheArenaWithTheBattleButton(PvpHistoryPopupView& popup) {
        ASSERT_TRUE(popup._openButtons->Press());
        using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupView;
        using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupViewModel;
        bool seen = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* strategies = Shown<StrategiesPopupView>(StrategiesPopupViewModel::ViewId);
                if (!strategies) return seen;
                seen = true;
                auto screen = strategies->Target() ? strategies->Target()->ActiveScreen() : nullptr;
                auto strategy = screen ? screen->SelectedStrategy() : nullptr;
                if (!strategy) return false;
                if (strategy->Skills().empty()) {
                    const auto shown = screen->ShownInventory();
                    if (!shown.empty()) screen->AddSkillToStrategySlot(shown.front()->SkillData());
                    return false;
                }
                for (const auto& button : strategies->closeButtons)
                    if (auto* live = button.Get()) live->Press();
                return false;
            },
            400))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        auto rooms = GameplayServices::OnlineRoomsManager();
        ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 800))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        EXPECT_TRUE(rooms->IsInArena());
    }
    bool LoadingShown(const std::string& key) {
        for (const auto& model : Core::App::UIManager()->LoadingManager().ActiveViewModels())
            if (model->LocalizationKey() == key) return true;
        return false;
    }
};

TEST_F(PvpHistoryRunTest, TheArenaPointOpensTheHistoryWithTheServersFightsAndStatistics) {
    // Two fights won and one lost, the server's records oldest first.
    StartInTheLobbyWith(
        "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a",
        {{501, "Old loser", true, 48}, {502, "Winner", false, 24}, {503, "New loser", true, 1}});
    if (HasFatalFailure()) return;
    TapTheArenaPoint();
    if (HasFatalFailure()) return;
    auto* popup = WaitForTheHistory();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->_titleText->Term(), "popup/pvp_history_won");
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"New loser", "Old loser"}));
    auto* lost = dynamic_cast<Gameplay::Online::UI::PvpHistoryTypeSelectorDrawer*>(
        popup->_pvpCategoriesDrawer->Items().at(1));
    ASSERT_NE(lost, nullptr);
    ASSERT_TRUE(lost->_buttons.front()->Press());
    Frame();
    EXPECT_EQ(popup->_titleText->Term(), "popup/pvp_history_lost");
    EXPECT_EQ(RowNames(*popup), std::vector<std::string>{"Winner"});
    ASSERT_EQ(popup->Target()->looses().size(), 1u);
    const auto winner = popup->Target()->looses().front();

    // The statistics the double counts: this one player, online, three fights kept.
    auto* panel = popup->pvpStatisticsPopupView.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->battlesCounter->GetText() == "3"; }, 200));
    EXPECT_EQ(panel->totalPlayersCounter->GetText(), "1");
    EXPECT_EQ(panel->totalOnlineCounter->GetText(), "1");
    EXPECT_EQ(panel->inArenaCounter->GetText(), "0");
    const int asked = server.StatisticsCalls();
    EXPECT_GE(asked, 1);
    // Ten seconds later it asks again.
    ASSERT_TRUE(FramesUntil([&] { return server.StatisticsCalls() > asked; }, 400));

    // The battle button takes the player into the arena; the history closes with the search.
    EnterTheArenaWithTheBattleButton(*popup);
    if (HasFatalFailure()) return;
    auto rooms = GameplayServices::OnlineRoomsManager();
    EXPECT_EQ(Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId), nullptr);
    const int afterClose = server.StatisticsCalls();
    for (int i = 0; i < 300; ++i) Frame();  // 15 s
    EXPECT_EQ(server.StatisticsCalls(), afterClose) << "the hidden history asks nothing";

    // A row reaches the session's profile opener, which asks the server for that vampire (the double
    // knows no other vampires and refuses).
    EXPECT_FALSE(log->Contains("GetOtherRivuruvProgress"));
    winner->GoToProfile();
    EXPECT_TRUE(FramesUntil([&] { return log->Contains("GetOtherRivuruvProgress"); }, 200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_FALSE(log->Contains("no profile opener"));
}

TEST_F(PvpHistoryRunTest, TheOpponentsVipCategoriesAreFetchedUnderTheLoadingOverlayAndShownByTheirNames) {
    StartInTheLobbyWith(
        "5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b",
        {{601, "Gold loser", true, 3}, {602, "Platinum winner", false, 2}, {603, "Plain loser", true, 1}});
    if (HasFatalFailure()) return;
    // The server knows two of them as VIPs; its answer comes a moment late, so the overlay can be seen.
    using GameShared::User::Data::VipCategory;
    server.OnCall("GetVipCategoriesCommand", [](const TestServer::CallInfo& call) {
        const auto request = TestServer::RequestOf<GameShared::Vip::Rpc::GetVipCategoriesRequest>(call);
        GameShared::Vip::Rpc::GetVipCategoriesResponse response;
        for (const auto id : request.RivuruvIds)
            response.VipCategories.push_back(id == 601   ? std::optional(VipCategory::Gold)
                                             : id == 602 ? std::optional(VipCategory::Platinum)
                                                         : std::nullopt);
        auto answer = TestServer::Reply(response);
        answer.Delay = std::chrono::milliseconds(300);
        return answer;
    });

    const auto before = server.Calls().size();
    TapTheArenaPoint();
    if (HasFatalFailure()) return;
    // The ids asked since the tap.
    const auto asked = [&] {
        std::vector<std::int64_t> ids;
        const auto calls = server.Calls();
        for (auto call = calls.begin() + static_cast<std::ptrdiff_t>(before); call != calls.end(); ++call)
            if (call->CommandName == "GetVipCategoriesCommand")
                for (const auto id :
                     TestServer::RequestOf<GameShared::Vip::Rpc::GetVipCategoriesRequest>(*call).RivuruvIds)
                    ids.push_back(id);
        return ids;
    };
    ASSERT_TRUE(FramesUntil([&] { return !asked().empty(); }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(asked(), (std::vector<std::int64_t>{601, 602, 603})) << "every opponent, once";
    EXPECT_TRUE(LoadingShown("loading")) << "the fetch runs under the loading overlay";
    EXPECT_EQ(Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId), nullptr)
        << "not before the answer";

    auto* popup = WaitForTheHistory();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(LoadingShown("loading"));
    const auto gold =
        Utils::AccountUtils::GetLocalizedTextWithSubscriptionIcon("Gold loser", VipCategory::Gold, false);
    ASSERT_NE(gold, "Gold loser") << "a VIP name carries its icon";
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"Plain loser", gold}));
    ASSERT_EQ(popup->Target()->looses().size(), 1u);
    EXPECT_EQ(popup->Target()->looses().front()->VipCategory, std::optional(VipCategory::Platinum));
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

// Inside the arena the location's bar still offers its settings button (its window shows the go-home
// group there); the log-out and delete-account questions, answered yes, leave the room on the server, the
// leave answered, before the push token is forgotten, the account deleted and the socket closed.
class ArenaAccountExitRunTest : public PvpHistoryRunTest {
protected:
    using Dialog = UI::UIElements::Popups::DialogPopupView;
    using Settings = Gameplay::Lobby::Settings::SettingsPopupWindow;

    void LeaveThroughTheSettings(const char* device, Engine::Ref<Engine::Button> Settings::*button,
                                 const char* dialogId, std::vector<std::string> expectedCalls) {
        StartInTheLobbyWith(device, {});
        if (HasFatalFailure()) return;
        TapTheArenaPoint();
        if (HasFatalFailure()) return;
        auto* popup = WaitForTheHistory();
        ASSERT_NE(popup, nullptr);
        EnterTheArenaWithTheBattleButton(*popup);
        if (HasFatalFailure()) return;
        ASSERT_EQ(server.RoomMembers(0).size(), 1u);

        server.OnCall("ForgetFirebasePushTokenCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
        server.OnCall("DeleteAccountCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
        for (auto* guest : Engine::Object::FindObjectsOfType<Meta::AccountManager::GuestPlayer>(true))
            Engine::Object::Destroy(guest->GetGameObject());

        // The bar of the arena's main loop, as the player sees it.
        auto* navigation = GameplayServices::Instance()->NavigationPanel();
        ASSERT_NE(navigation, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return navigation->IsVisible(); }, 200)) << "the arena shows no bar";
        ASSERT_TRUE(navigation->_settingsButton->Press());
        auto* window = Core::App::UIManager()->GetUiElement<Settings>(Settings::ViewId, false);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return window->IsVisible(); }, 50));
        for (int i = 0; i < 3; ++i) Frame();  // it starts, which wires its controls
        EXPECT_TRUE(window->goHomeGroup->ActiveSelf()) << "the arena is a 3D location";
        ASSERT_TRUE((window->*button)->Press());
        Dialog* question = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                question = Core::App::UIManager()->GetUiElement<Dialog>(dialogId, false);
                return question && question->IsVisible();
            },
            50));
        ASSERT_TRUE(FramesUntil([&] { return question->yesButton->OnClick().ListenerCount() > 0; }, 50));
        ASSERT_TRUE(question->yesButton->Press());

        ASSERT_TRUE(FramesUntil(
            [&] {
                for (const auto& call : server.Calls())
                    if (call.CommandName == expectedCalls.back()) return true;
                return false;
            },
            3000))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        std::vector<std::string> order;
        for (const auto& call : server.Calls())
            if (call.CommandName == "LeaveAnyRoomCommand" ||
                call.CommandName == "ForgetFirebasePushTokenCommand" ||
                call.CommandName == "DeleteAccountCommand")
                order.push_back(call.CommandName);
        EXPECT_EQ(order, expectedCalls);
        EXPECT_TRUE(server.RoomMembers(0).empty()) << "the double has nobody in the arena";
        EXPECT_TRUE(log->Contains("Leaving room"));
        EXPECT_TRUE(log->Contains("AccountManager ReturnToLogin"));
        EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
    }
};

TEST_F(ArenaAccountExitRunTest, ALogoutInsideTheArenaLeavesTheRoomFirst) {
    LeaveThroughTheSettings("5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c", &Settings::logoutButton,
                            Settings::LogoutDialogId,
                            {"LeaveAnyRoomCommand", "ForgetFirebasePushTokenCommand"});
}

TEST_F(ArenaAccountExitRunTest, AnAccountDeletionInsideTheArenaLeavesTheRoomFirst) {
    LeaveThroughTheSettings(
        "5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d", &Settings::deleteAccountButton, Settings::DeleteAccountDialogId,
        {"LeaveAnyRoomCommand", "ForgetFirebasePushTokenCommand", "DeleteAccountCommand"});
}

}  // namespace
}  // namespace IntegrationTests
