// The story location's main quest in the whole client against the loopback server: the guest arrives with
// the quest pinned, wins the battle of the battle road, the server's push completes the quest, its
// completion popup opens once with the reward claimed, and its button lets the location, whose complete
// mode follows its main quest, finish on the server and take the player to the lobby. A refused claim
// grants nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Battle/AppNewBattleEnvironment.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UI/Hud/MissionsPanel.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* MainQuest = "q_location1_main";
constexpr const char* PopupId = "QuestCompletedPopupView";
// Enough frames (of 0.05 s) for the walk, the opening and a battle of a handful of rounds.
constexpr int BattleFrames = 6000;

class QuestRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a");
        ServeStoryLocation(server);
        Start();
    }
    // A start of the client as guest with the location player switched off until the test lets it play.
    void Start() {
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        object->SetActive(false);
        player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        Engine::Object::DontDestroyOnLoad(object);
    }

    std::shared_ptr<Gameplay::Progression::Quest::IQuestService> Quests() {
        return GameplayServices::Instance()
            ->Services()
            .GetService<Gameplay::Progression::Quest::IQuestService>();
    }
    int CallCount(const std::string& command) const {
        int count = 0;
        for (const auto& call : server.Calls()) count += call.CommandName == command ? 1 : 0;
        return count;
    }
    int LinesStartingWith(const std::string& text) const {
        int count = 0;
        for (const auto& line : log->Lines()) count += line.rfind(text, 0) == 0 ? 1 : 0;
        return count;
    }
    // Lets the location player fight and frames until the battle ended; true for a win.
    bool WinTheBattle() {
        player->GetGameObject()->SetActive(true);
        FramesUntil([&] { return log->Contains("LocationEvents BattleEnded "); }, BattleFrames);
        return log->Contains("LocationEvents BattleEnded Win");
    }
    // The player taps the win splash's button: the location's controls come back.
    void CloseTheWinSplash() {
        using Splash = Gameplay::NewBattle::View::UI::Popups::SplashWinPopupView;
        Splash* splash = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* view = Core::App::UIManager()->GetUiElement<Splash>(
                    Gameplay::NewBattle::View::UI::Popups::SplashWinPopupViewModel::ViewId, false, nullptr,
                    -1);
                splash = view && view->IsVisible() ? view : nullptr;
                return splash != nullptr;
            },
            200));
        ASSERT_FALSE(splash->closeButtons.empty());
        Engine::Button* close = splash->closeButtons.front().Get();
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(FramesUntil(
            [&] {
                return close->GetGameObject()->ActiveInHierarchy() && close->OnClick().ListenerCount() > 0;
            },
            200));
        ASSERT_TRUE(close->Press());
    }
    template <class View>
    View* Shown(const char* id) {
        auto* view = Core::App::UIManager()->GetUiElement<View>(id, false, nullptr, -1);
        return view && view->IsVisible() ? view : nullptr;
    }
    bool InTheLobby() const { return log->Contains("LocationTransitionedAsync location1 => "); }

    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player;
};

TEST_F(QuestRunTest,
       TheWonBattleCompletesTheMainQuestWhoseRewardIsClaimedOnceAndTheLocationFinishesToTheLobby) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    const auto quests = Quests();
    const auto main = quests->GetQuest(MainQuest);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_FALSE(main->Completed());
    EXPECT_EQ(main->Target(), 1u);
    std::vector<std::string> pinned;
    for (const auto& quest : quests->CurrentLocationPinnedQuests()) pinned.push_back(quest->ID());
    EXPECT_EQ(pinned, std::vector<std::string>{MainQuest}) << "the hidden exit quest is not pinned";
    EXPECT_TRUE(quests->PinnedQuestsActorsIds().contains(TestServer::StoryEnemyId));
    EXPECT_NE(Shown<Gameplay::Progression::UI::Hud::MissionsPanel>(
                  Gameplay::Progression::UI::Hud::MissionsPanel::Id),
              nullptr)
        << "the missions panel is on the location's HUD";

    ASSERT_TRUE(WinTheBattle()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return main->Completed(); }, 200));
    EXPECT_TRUE(
        log->Contains("Quest updated q_location1_main, progress: Completed: True, total: 1, current 1"));
    EXPECT_FALSE(main->RewardTaken()) << "claimed only once the location's controls are back";

    CloseTheWinSplash();
    if (HasFatalFailure()) return;
    // The battle's own reward comes with the splash's close, before the next 1 s check claims the quest's.
    Frame();
    ASSERT_EQ(CallCount("TakeQuestLocationRewardCommand"), 0);
    const auto gold = GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count();
    // The quest's completion popup, queued with the claim; the location waits while it is up.
    using Popup = Gameplay::Progression::UI::Popup::QuestCompletedPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (popup = Shown<Popup>(PopupId)) != nullptr; }, 200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return CallCount("TakeQuestLocationRewardCommand") == 1; }, 100));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(InTheLobby()) << "the popup holds the location";
    EXPECT_NE(Shown<Popup>(PopupId), nullptr);
    ASSERT_NE(popup->questDrawer.Get(), nullptr);
    // The popup's button: the card's buttons whose object is shown.
    Engine::Button* collect = nullptr;
    for (const auto& button : popup->questDrawer->collectRewardButtons)
        if (auto* live = button.Get(); live && live->GetGameObject()->ActiveInHierarchy()) collect = live;
    ASSERT_NE(collect, nullptr) << "the popup shows no button to take the reward";
    ASSERT_TRUE(FramesUntil(
        [&] {
            return collect->GetGameObject()->ActiveInHierarchy() && collect->OnClick().ListenerCount() > 0;
        },
        100))
        << "the popup's button is not shown or does nothing";
    ASSERT_TRUE(collect->Press());

    ASSERT_TRUE(FramesUntil([&] { return InTheLobby(); }, 1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(LinesStartingWith(std::string("UIManager ViewShow ") + PopupId), 1) << "the popup opened once";
    EXPECT_EQ(server.TakenQuestRewards(), std::vector<std::string>{"location1 q_location1_main"});
    EXPECT_EQ(CallCount("TakeQuestLocationRewardCommand"), 1);
    EXPECT_TRUE(main->RewardTaken());
    EXPECT_EQ(GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count(), gold + 20);
    // The location finished once on the server, through its exit point.
    std::vector<std::string> points;
    for (const auto& call : server.Calls())
        if (call.CommandName == "UseActionPointCommand")
            points.push_back(
                TestServer::RequestOf<GameShared::Location::Rpc::UseActionPointRequest>(call).ActionPointId);
    EXPECT_EQ(points, std::vector<std::string>{TestServer::StoryExitId});
    EXPECT_TRUE(GameplayServices::PlayerInfo()->CompleteLocations.Contains("location1"));
    EXPECT_EQ(GameplayServices::LocationManager()->CurrentLocationId(), "");
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "LocationCompleteActor not found"));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "LocationCompleteQuiest not found"));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(CallCount("TakeQuestLocationRewardCommand"), 1) << "claimed once";
    EXPECT_EQ(LinesStartingWith("LocationTransitionedAsync location1 => "), 1);
}

TEST_F(QuestRunTest, ARefusedRewardClaimGrantsNothingAndLeavesTheServersRewardState) {
    server.SetRefuseQuestRewards(true);
    PlayIn("location1");
    if (HasFatalFailure()) return;
    const auto main = Quests()->GetQuest(MainQuest);
    ASSERT_NE(main, nullptr);
    const auto gold = GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count();
    ASSERT_TRUE(WinTheBattle()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    CloseTheWinSplash();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return CallCount("TakeQuestLocationRewardCommand") > 0; }, 400));
    ASSERT_TRUE(FramesUntil(
        [&] {
            return log->Contains(Engine::LogType::Error,
                                 "OnlineQuestService TakeQuestReward q_location1_main refused");
        },
        200));
    // The refresh that follows brings the server's state back: the reward is not taken.
    ASSERT_TRUE(FramesUntil([&] { return !main->RewardTaken(); }, 200));
    EXPECT_TRUE(server.TakenQuestRewards().empty());
    EXPECT_EQ(GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count(), gold);
}

TEST_F(QuestRunTest, ARefusedKillShowsTheErrorPopupInsteadOfTheWinAndKeepsTheHunterAndTheQuestOpen) {
    server.OnCall("KillLocationEnemyCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "kill refused");
    });
    PlayIn("location1");
    if (HasFatalFailure()) return;
    const auto main = Quests()->GetQuest(MainQuest);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WinTheBattle()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    using Info = UI::UIElements::Popups::InfoPopupView;
    Info* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (popup = Shown<Info>("InfoPopup")) != nullptr; }, 200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_NE(popup->Target(), nullptr);
    EXPECT_EQ(popup->Target()->Text, Gameplay::NewBattle::AppNewBattleEnvironment::OutcomeRefusedTextKey);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NewBattleManager KillLocationEnemyCommand refused"));
    EXPECT_EQ(LinesStartingWith(std::string("UIManager ViewShow ") +
                                Gameplay::NewBattle::View::UI::Popups::SplashWinPopupViewModel::ViewId),
              0);
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr) << "the battle ended";
    // The hunter stands as the server keeps it (alive, where its chase of the player ended) and the quest
    // stays open.
    auto* hunter = GameplayServices::ActorManager()->Get(TestServer::StoryEnemyId);
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(hunter->States().Current(), nullptr);
    EXPECT_EQ(hunter->States().Current()->Id(), Core::Gameplay::States::StateNames::Pursuit);
    EXPECT_TRUE(server.KilledLocationEnemies().empty());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(main->Completed());
    EXPECT_FALSE(InTheLobby());
    EXPECT_EQ(CallCount("TakeQuestLocationRewardCommand"), 0);
}

// The quest completed in a visit that ended before its popup: the next visit opens the popup at once, and a
// press as soon as it shows lets the location finish by itself.
TEST_F(QuestRunTest, AResumedVisitWhoseQuestPopupIsPressedAtOnceFinishesTheLocation) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WinTheBattle()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return Quests()->GetQuest(MainQuest)->Completed(); }, 200));
    ASSERT_EQ(CallCount("TakeQuestLocationRewardCommand"), 0);
    StopApp();
    if (player) Engine::Object::Destroy(player->GetGameObject());
    log->Clear();
    Start();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    using Popup = Gameplay::Progression::UI::Popup::QuestCompletedPopupView;
    Engine::Button* collect = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* popup = Shown<Popup>(PopupId);
            if (!popup || !popup->questDrawer.Get()) return false;
            for (const auto& button : popup->questDrawer->collectRewardButtons)
                if (auto* live = button.Get();
                    live && live->GetGameObject()->ActiveInHierarchy() && live->OnClick().ListenerCount() > 0)
                    collect = live;
            return collect != nullptr;
        },
        1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(collect->Press());
    ASSERT_TRUE(FramesUntil([&] { return InTheLobby(); }, 1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.TakenQuestRewards(), std::vector<std::string>{"location1 q_location1_main"});
    EXPECT_TRUE(GameplayServices::PlayerInfo()->CompleteLocations.Contains("location1"));
}

// The shipped quest icons reach the location's quests: no warning about missing icons, and the main quest
// carries its look's icon.
TEST_F(QuestRunTest, TheStoryQuestsCarryTheirShippedIcons) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    const auto main = Quests()->GetQuest(MainQuest);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Icon(), nullptr);
    EXPECT_EQ(main->Icon()->Name(), "icon_quest_kill");
    EXPECT_FALSE(log->Contains("OnlineQuestService no quest icons"));
}

}  // namespace
}  // namespace IntegrationTests
