// The alliances in the whole client against the loopback server: with the alliances open to newcomers,
// another vampire asks the new guest for an alliance; the push reaches the client's list, the map's coven
// point is open and opens the unions popup (with the sect statistics panel), whose incoming tab holds the
// request; its accept button makes both allies on the server and in the client's list. With an ally and the
// share-blood reminder enabled, the app going to the background schedules the reminders at the next resets
// of the blood to give.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Integration/AppRunFixture.h"
#include "Integration/UnionsConfigRoot.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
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
        server.SetConfigRoot(Root());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }
    virtual std::vector<std::uint8_t> Root() const { return UnionsForNewcomers(); }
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

// Blood sharing every 6 hours and its reminder enabled.
class ShareBloodReminderRunTest : public UnionsRunTest {
protected:
    static constexpr auto Period = std::chrono::hours(6);

    std::vector<std::uint8_t> Root() const override {
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
        auto json = nlohmann::json::parse(in);
        UnionsOpenToNewcomers(json);
        const auto seconds = [](auto span) {
            return nlohmann::json{
                {"$seconds", std::chrono::duration_cast<std::chrono::seconds>(span).count()}};
        };
        json["19 UnionConfig"] = {{"0 MaxRejected", 3},
                                  {"1 MinutesBetweenUnions", 0},
                                  {"2 PriceForIncreaseUnionsCount", {{"0 Items", nlohmann::json::array()}}},
                                  {"3 IncreaseUnionsCount", 1},
                                  {"4 PriceForUnionsTimeUnlimit", {{"0 Items", nlohmann::json::array()}}},
                                  {"5 RefreshUnionBloodPeriod", seconds(Period)},
                                  {"6 TimeToAcceptUnionBlood", seconds(std::chrono::hours(1))}};
        for (auto& config : json["18 ClientConfigs"])
            if (config["0 StaticId"] == "notifications")
                config["1 JsonData"]["$json"]["Notifications"].push_back(
                    {{"id", "ShareBloodReady"},
                     {"enabled", true},
                     {"title", "notify/share_blood_title"},
                     {"text", "notify/share_blood_text"}});
        return ToCompressedRoot(json);
    }
    // The delivery times of the scheduled share-blood reminders ("... at 2027-01-01 06:00:00 local").
    std::vector<std::time_t> ShareBloodReminderTimes() const {
        std::vector<std::time_t> times;
        const std::string prefix = "LocalNotifications Schedule [progression] \"notify/share_blood_title\"";
        for (const auto& line : log->Lines()) {
            const auto at = line.rfind(" at ");
            if (line.rfind(prefix, 0) != 0 || at == std::string::npos) continue;
            std::tm parts{};
            if (!strptime(line.c_str() + at + 4, "%Y-%m-%d %H:%M:%S", &parts)) continue;
            times.push_back(timegm(&parts));
        }
        return times;
    }
};

TEST_F(ShareBloodReminderRunTest, WithAnAllyThePausedAppSchedulesTheRemindersAtTheNextBloodResets) {
    TravelFromTheFirstLocationToTheLobby();
    const auto account = Account();
    const auto ownId = server.ProgressRivuruvId(account);
    ASSERT_TRUE(ownId);
    // The blood to give was last reset an hour ago (server clock): the next reset is due in 5 hours.
    const auto lastReset =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) - std::chrono::hours(1);
    ASSERT_TRUE(server.EditProgress(account, [&](GameShared::User::Data::PlayerProgressDto& progress) {
        progress.Unions.LastBloodToGiveReset = std::chrono::time_point_cast<Wire::TimeSpan>(lastReset);
    }));
    // Without an ally, going to the background schedules no share-blood reminder.
    Engine::Application::RaisePause(true);
    Frame();
    EXPECT_TRUE(ShareBloodReminderTimes().empty());
    Engine::Application::RaisePause(false);
    Frame();

    server.AddVampire("ally-account", Ally, "Ally", GameShared::User::Data::RivuruvSect::Pluto);
    ASSERT_TRUE(server.AskForUnion("ally-account", *ownId));
    auto unions = GameplayServices::UnionManager();
    ASSERT_TRUE(FramesUntil([&] { return unions->GetUnion(Ally, UnionState::Incoming).has_value(); }));
    GameplayServices::MapService()->TryOpenPinnedLocation(Gameplay::Lobby::Map::PinnedLocationType::Coven);
    UnionPopupView* popup = nullptr;
    ASSERT_TRUE(
        FramesUntil([&] { return (popup = Shown<UnionPopupView>("UnionPopupView")) != nullptr; }, 600));
    popup->Target()->OpenUnionCategory(UnionState::Incoming);
    for (int i = 0; i < 3; ++i) Frame();
    const auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0]->_acceptButton->Press());
    ASSERT_TRUE(FramesUntil([&] { return unions->CountCurrentUnions() == 1; }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));

    // The reminders fire on the device's clock: the server's reset times moved by the offset the client
    // keeps between the clocks (this run's device clock is its own, the double's is the machine's).
    const auto offset =
        Engine::Clock::UtcNow() - Core::App::NetworkManager()->ServerTime().CurrentServerTime();
    Engine::Application::RaisePause(true);
    Frame();
    // Three reminders (the module's count), one period apart from the next reset.
    const auto times = ShareBloodReminderTimes();
    ASSERT_EQ(times.size(), 3u) << testing::PrintToString(log->Lines());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const auto expected = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(lastReset + Period * (i + 1) +
                                                                              offset));
        EXPECT_LE(std::abs(static_cast<long long>(times[i] - expected)), 2) << i;
    }
    Engine::Application::RaisePause(false);
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
