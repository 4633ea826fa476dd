// Leaving the coven for the lobby in the whole client against the loopback server: a guest of the Pluto
// sect taps the world map's Coven point, enters the coven through the unions popup it opens and stands in
// the room until the server says he is no longer in it; the rooms flow leaves to the menu, the lobby's map
// comes back and the unions popup opens again on its active list, its sect panel titled with the player's
// sect and showing its emblem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Material.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Integration/AppRunFixture.h"
#include "Integration/UnionsConfigRoot.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Unions::UnionState;
using Gameplay::Unions::UI::UnionPopupView;
using State = Gameplay::Online::OnlineRoomsManager::State;

class CovenLeaveRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c");
        server.SetConfigRoot(UnionsForNewcomers());
        // A vampire of a sect gets his portrait taken on his way in.
        UseTheClientsImageService();
        TestServer::AnswerSignInCalls(server);
        // A vampire of a sect has played the story through the basilica: he starts in the lobby.
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f),
                                        {TestServer::ThirdLocationId});
        using namespace GameShared::User::Data;
        server.SetNewProgressLook(RivuruvClan::Integrin, RivuruvGender::Female, RivuruvSect::Pluto, "Nyx");
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    UnionPopupView* ShownUnionsPopup() { return Shown<UnionPopupView>("UnionPopupView"); }
};

TEST_F(CovenLeaveRunTest, TheServerTakingThePlayerOutOfTheCovenBringsBackTheMapAndTheUnionsPopup) {
    Gameplay::Lobby::Map::UI::MapPopupView* map = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Core::App::UIManager() &&
                   (map = Shown<Gameplay::Lobby::Map::UI::MapPopupView>("MapWindow")) != nullptr;
        },
        4000))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    Gameplay::Lobby::Map::UI::PinnedMapLocationView* coven = nullptr;
    for (const auto& pinned : map->pinnedMapLocationViews)
        if (pinned.Get() && pinned->PinnedLocationType() == Gameplay::Lobby::Map::PinnedLocationType::Coven)
            coven = pinned.Get();
    ASSERT_NE(coven, nullptr);
    Tap(coven->button.Get());
    if (HasFatalFailure()) return;
    UnionPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (popup = ShownUnionsPopup()) != nullptr; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    Tap(popup->_openButtons.Get());
    if (HasFatalFailure()) return;
    auto rooms = GameplayServices::OnlineRoomsManager();
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(rooms->IsInCoven());
    EXPECT_EQ(ShownUnionsPopup(), nullptr) << "the room's entry closed the popup";

    // The server no longer has him in the room: his next position report is refused so.
    server.OnCall("SetRoomTransformCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::PlayerNotInRoom, "not in room");
    });
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Leaving room to menu"); }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return (popup = ShownUnionsPopup()) != nullptr; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::NotInRoom; }, 100));
    EXPECT_NE(Shown<Gameplay::Lobby::Map::UI::MapPopupView>("MapWindow"), nullptr)
        << "the lobby's map is back";
    ASSERT_NE(popup->Target(), nullptr);
    EXPECT_EQ(popup->Target()->Selected()->state, UnionState::Active);

    // The sect panel names the player's sect and shows its emblem.
    for (int i = 0; i < 3; ++i) Frame();
    auto* panel = popup->sectStatisticsPopupView.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sectTitle->GetText(), "Sect Pluto");
    ASSERT_NE(panel->icon.Get(), nullptr);
    ASSERT_NE(panel->icon->Target(), nullptr);
    EXPECT_EQ(panel->icon->Target()->Name(), "sect_material_pluto");
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
