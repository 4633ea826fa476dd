// The alliances in the whole client against the loopback server: with the alliances open to newcomers,
// another vampire asks the new guest for an alliance; the push reaches the client's list, the map's coven
// point is open and opens the unions popup (with the sect statistics panel), whose incoming tab holds the
// request; its accept button makes both allies on the server and in the client's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Integration/AppRunFixture.h"
#include "Integration/UnionsConfigRoot.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Unions::UnionState;
using Gameplay::Unions::UI::UnionPopupView;

constexpr std::int64_t Ally = 777000;

class UnionsRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a");
        server.SetConfigRoot(UnionsForNewcomers());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }
    std::string Account() const {
        const std::string prefix = "CreateNewProgressCommand ";
        for (const auto& call : server.ProgressCalls())
            if (call.rfind(prefix, 0) == 0) return call.substr(prefix.size());
        return {};
    }
};

TEST_F(UnionsRunTest, AnotherVampiresRequestIsAcceptedFromTheUnionsPopupThatTheCovenPointOpens) {
    TravelFromTheFirstLocationToTheLobby();
    const auto account = Account();
    ASSERT_FALSE(account.empty());
    const auto ownId = server.ProgressRivuruvId(account);
    ASSERT_TRUE(ownId);
    auto unions = GameplayServices::UnionManager();
    ASSERT_NE(unions, nullptr);
    ASSERT_TRUE(unions->IsAvailable());

    server.AddVampire("ally-account", Ally, "Ally", GameShared::User::Data::RivuruvSect::Pluto);
    ASSERT_TRUE(server.AskForUnion("ally-account", *ownId));
    ASSERT_TRUE(FramesUntil([&] { return unions->GetUnion(Ally, UnionState::Incoming).has_value(); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(
        log->Contains("OnUnionUpdatedMessage RivuruvId: " + std::to_string(Ally) + " Status: Incoming"));

    // The coven point is open and opens the unions popup.
    auto map = GameplayServices::MapService();
    ASSERT_NE(map, nullptr);
    using Gameplay::Lobby::Map::PinnedLocationType;
    EXPECT_EQ(map->GetPinnedLocationStatus(PinnedLocationType::Coven),
              Gameplay::Lobby::Map::DestinationState::AVAILABLE);
    map->TryOpenPinnedLocation(PinnedLocationType::Coven);
    UnionPopupView* popup = nullptr;
    ASSERT_TRUE(
        FramesUntil([&] { return (popup = Shown<UnionPopupView>("UnionPopupView")) != nullptr; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_NE(popup->sectStatisticsPopupView.Get(), nullptr);
    EXPECT_TRUE(popup->sectStatisticsPopupView->IsVisible()) << "the sect statistics panel is shown in it";
    auto model = popup->Target();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Selected()->state, UnionState::Active);
    EXPECT_EQ(model->BadgeCount(UnionState::Incoming), 1);

    // The incoming tab lists the request; its accept button asks the server.
    model->OpenUnionCategory(UnionState::Incoming);
    for (int i = 0; i < 3; ++i) Frame();
    const auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0]->Target(), nullptr);
    EXPECT_EQ(rows[0]->Target()->rivuruvId, Ally);
    ASSERT_TRUE(rows[0]->_acceptButton->Press());
    ASSERT_TRUE(FramesUntil([&] { return unions->GetUnion(Ally, UnionState::Active).has_value(); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.ProgressUnions(account, 0), std::vector<std::int64_t>{Ally});
    EXPECT_EQ(server.ProgressUnions("ally-account", 0), std::vector<std::int64_t>{*ownId});
    EXPECT_EQ(unions->CountCurrentUnions(), 1);
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
