// The app's side of the location's 1 s checks: the completion check over the location manager, held while
// the complete popup is up or the finish runs, and the quest rewards it can give without quest popups.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Gameplay/Location/AppLocationControllerEnvironment.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"

namespace LocationTests {
namespace {

// Records the popups queued: "mission <id>" or "quest <id>".
class RecordingQuestScreens final : public Gameplay::Progression::Quest::IQuestScreens {
public:
    void QueueMissionCompletedPopup(std::shared_ptr<Gameplay::Progression::Quest::ILocationQuest> quest,
                                    OnShown onShown) override {
        queued.push_back("mission " + quest->ID());
        shown = std::move(onShown);
    }
    void QueueQuestCompletedPopup(std::shared_ptr<Gameplay::Progression::Quest::ILocationQuest> quest,
                                  OnShown onShown) override {
        queued.push_back("quest " + quest->ID());
        shown = std::move(onShown);
    }
    void Dispose() override {}
    std::vector<std::string> queued;
    // What the last queued popup runs once it is on screen.
    OnShown shown;
};

using Gameplay::Location::AppLocationControllerEnvironment;
using Mode = LocationConfig::LocationCompleteMode;

class AppLocationControllerEnvironmentTest : public LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        EnterStory();
        env->log.clear();
    }
    LocationConfig& Story() {
        return const_cast<LocationConfig&>(*module->LocationConfigById("story", false));
    }
    int Popups() const {
        return static_cast<int>(std::count(env->log.begin(), env->log.end(),
                                           "CompletePopup LocationGeneralCompletePopupView story"));
    }
    static LocationQuestInfo Quest(const std::string& id) {
        LocationQuestInfo quest;
        quest.ID = id;
        quest.HasReward = true;
        quest.RewardItems = {Gameplay::Items::InventoryItemPair("currency_blooddrop", 2)};
        return quest;
    }
    std::vector<std::string> RewardsTaken() const {
        std::vector<std::string> taken;
        for (const auto& entry : env->log)
            if (entry.rfind("TakeQuestReward ", 0) == 0) taken.push_back(entry.substr(16));
        return taken;
    }

    bool popupShown = false;
    std::vector<std::string> askedScreens;
    AppLocationControllerEnvironment appEnvironment{manager, {}, [this](const std::string& id) {
                                                        askedScreens.push_back(id);
                                                        return popupShown;
                                                    }};
};

TEST_F(AppLocationControllerEnvironmentTest, TheCompletePopupOpensOnceWhileItIsShownAndWhileTheFinishRuns) {
    auto main = Quest("q_main");
    main.IsVisible = main.IsQuest = main.IsMain = main.Completed = true;
    main.CompletesLocation = true;
    main.InteractActorId = "altar";
    Story().completeMode = Mode::OnCompleteMainQuests;
    env->quests["story"] = {main};

    ASSERT_TRUE(appEnvironment.CheckLocationAutocomplete());
    EXPECT_EQ(Popups(), 1);
    ASSERT_FALSE(askedScreens.empty());
    EXPECT_EQ(askedScreens.back(), "LocationGeneralCompletePopupView");
    ASSERT_TRUE(env->completePopup);

    // The ticks while the player looks at the popup.
    popupShown = true;
    for (int tick = 0; tick < 3; ++tick) EXPECT_TRUE(appEnvironment.CheckLocationAutocomplete()) << tick;
    EXPECT_EQ(Popups(), 1);
    EXPECT_TRUE(appEnvironment.IsCompletionPending());

    // The complete button: the popup goes, the finish waits for the server.
    env->network.holds["UseActionPoint"] = true;
    popupShown = false;
    env->completePopup();
    Step();
    ASSERT_EQ(env->network.Count("UseActionPoint"), 1);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_TRUE(appEnvironment.CheckLocationAutocomplete()) << tick;
        Step();
    }
    EXPECT_EQ(Popups(), 1);

    env->network.holds["UseActionPoint"] = false;
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_TRUE(player->CompleteLocations.Contains("story"));
    EXPECT_EQ(env->network.Count("UseActionPoint story altar"), 1);
    EXPECT_EQ(Popups(), 1);
}

TEST_F(AppLocationControllerEnvironmentTest, NothingIsPendingForALocationNotBeingCompleted) {
    Story().completeMode = Mode::OnCompleteMainQuests;
    EXPECT_FALSE(appEnvironment.IsCompletionPending());
    EXPECT_FALSE(appEnvironment.CheckLocationAutocomplete()) << "no main quest done";
    // Without a complete screen the location finishes at once: there is no popup to wait for.
    Story().locationCompleteScreenId.clear();
    popupShown = true;
    askedScreens.clear();
    EXPECT_FALSE(appEnvironment.IsCompletionPending());
    EXPECT_TRUE(askedScreens.empty());
    EXPECT_TRUE(env->log.empty());
}

TEST_F(AppLocationControllerEnvironmentTest, TheQuestCheckRewardsHiddenQuestsAndDoneMissionsAndOpensNothing) {
    auto hidden = Quest("q_hidden");
    hidden.Completed = true;
    auto noReward = Quest("q_no_reward");
    noReward.HasReward = false;
    noReward.Completed = true;
    auto taken = Quest("q_taken");
    taken.Completed = taken.RewardTaken = true;
    auto open = Quest("q_open");
    auto visible = Quest("q_visible");
    visible.IsVisible = visible.IsQuest = true;
    auto done = Quest("m_done");
    done.Completed = true;
    auto pending = Quest("m_pending");
    visible.Missions = {done, pending};
    env->quests["story"] = {hidden, noReward, taken, open, visible};

    EXPECT_FALSE(appEnvironment.TryOpenQuestComplete());
    EXPECT_EQ(RewardsTaken(), (std::vector<std::string>{"q_hidden", "m_done"}));
    EXPECT_FALSE(env->Logged("CompletePopup LocationGeneralCompletePopupView story"));
}

TEST_F(AppLocationControllerEnvironmentTest,
       AVisibleQuestWithARewardQueuesItsCompletionPopupOnceAndClaimsIt) {
    auto quests = std::make_shared<ProgressionTests::FakeQuestService>();
    auto screens = std::make_shared<RecordingQuestScreens>();
    const auto live = [&](const LocationQuestInfo& info) {
        auto quest = std::make_shared<ProgressionTests::FakeQuest>(info.ID);
        quest->completed = info.Completed;
        quest->rewardTaken = info.RewardTaken;
        quests->quests[info.ID] = quest;
        return quest;
    };
    // A quest whose missions are done and rewarded, one with an open mission, and a plain completed one.
    auto done = Quest("m_done");
    done.Completed = done.RewardTaken = true;
    auto open = Quest("m_open");
    auto parts = Quest("q_parts");
    parts.IsVisible = parts.IsQuest = true;
    parts.Missions = {done};
    auto waiting = Quest("q_waiting");
    waiting.IsVisible = waiting.IsQuest = true;
    waiting.Missions = {open};
    auto plain = Quest("q_plain");
    plain.IsVisible = plain.IsQuest = plain.Completed = true;
    struct Case {
        bool showMissionCompleted;
        std::vector<LocationQuestInfo> quests;
        std::vector<std::string> queued;
    };
    const std::vector<Case> cases = {
        // Only a completed quest opens the mission popup: one with open missions is not claimed early.
        {true, {waiting, plain}, {"mission q_plain"}},
        {false, {waiting, parts}, {"quest q_parts"}},
        {false, {waiting}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queued.empty() ? "nothing" : c.queued[0]);
        quests->quests.clear();
        quests->claims.clear();
        screens->queued.clear();
        for (const auto& quest : c.quests) {
            auto made = live(quest);
            for (const auto& mission : quest.Missions) made->missions.push_back(live(mission));
        }
        env->quests["story"] = c.quests;
        AppLocationControllerEnvironment withPopups{
            manager, {quests, screens, c.showMissionCompleted}, [](const std::string&) { return false; }};
        EXPECT_EQ(withPopups.TryOpenQuestComplete(), !c.queued.empty());
        EXPECT_EQ(screens->queued, c.queued);
        std::vector<std::string> claimed;
        for (const auto& entry : c.queued) claimed.push_back(entry.substr(entry.find(' ') + 1));
        EXPECT_EQ(quests->claims, claimed);
    }
    // The quest popup of a quest is shown once in the session, even while its reward waits.
    screens->queued.clear();
    quests->quests.clear();
    live(parts)->missions.push_back(live(done));
    env->quests["story"] = {parts};
    AppLocationControllerEnvironment again{
        manager, {quests, screens, false}, [](const std::string&) { return false; }};
    EXPECT_FALSE(again.TryOpenQuestComplete());
    EXPECT_TRUE(screens->queued.empty());
}

TEST_F(AppLocationControllerEnvironmentTest, TheLocationCompletesOnlyOnceItsQueuedQuestPopupWasShownAndWent) {
    auto quests = std::make_shared<ProgressionTests::FakeQuestService>();
    auto screens = std::make_shared<RecordingQuestScreens>();
    auto main = Quest("q_main");
    main.IsVisible = main.IsQuest = main.IsMain = main.Completed = true;
    main.CompletesLocation = true;
    main.InteractActorId = "altar";
    Story().completeMode = Mode::OnCompleteMainQuests;
    env->quests["story"] = {main};
    auto live = std::make_shared<ProgressionTests::FakeQuest>("q_main");
    live->completed = true;
    quests->quests["q_main"] = live;
    std::string shownScreen;
    AppLocationControllerEnvironment withPopups{
        manager, {quests, screens, false}, [&](const std::string& id) { return id == shownScreen; }};

    ASSERT_TRUE(withPopups.TryOpenQuestComplete());
    EXPECT_EQ(screens->queued, (std::vector<std::string>{"quest q_main"}));
    // Queued behind another popup: the location waits.
    EXPECT_TRUE(withPopups.CheckLocationAutocomplete());
    // Shown: the frames see it while its block keeps the checks from running.
    shownScreen = "QuestCompletedPopupView";
    (void)withPopups.RefreshInputBlockedByUI();
    EXPECT_EQ(Popups(), 0);
    EXPECT_FALSE(withPopups.TryOpenQuestComplete()) << "once per session";
    // Answered: the location's own completion follows.
    shownScreen.clear();
    EXPECT_TRUE(withPopups.CheckLocationAutocomplete());
    EXPECT_EQ(Popups(), 1);
}

// A resumed visit whose quest popup shows and is answered within one frame, before any poll saw it: the
// screens' notice of its showing lets the location complete all the same.
TEST_F(AppLocationControllerEnvironmentTest, AQuestPopupAnsweredBeforeAnyPollStillLetsTheLocationComplete) {
    auto quests = std::make_shared<ProgressionTests::FakeQuestService>();
    auto screens = std::make_shared<RecordingQuestScreens>();
    auto main = Quest("q_main");
    main.IsVisible = main.IsQuest = main.IsMain = main.Completed = true;
    main.CompletesLocation = true;
    main.InteractActorId = "altar";
    Story().completeMode = Mode::OnCompleteMainQuests;
    env->quests["story"] = {main};
    auto live = std::make_shared<ProgressionTests::FakeQuest>("q_main");
    live->completed = true;
    quests->quests["q_main"] = live;
    AppLocationControllerEnvironment withPopups{
        manager, {quests, screens, false}, [](const std::string&) { return false; }};

    ASSERT_TRUE(withPopups.TryOpenQuestComplete());
    ASSERT_TRUE(screens->shown) << "the popup is queued with a notice of its showing";
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_TRUE(withPopups.CheckLocationAutocomplete()) << "still queued";
    EXPECT_EQ(Popups(), 0);
    screens->shown();  // shown and answered between two polls
    (void)withPopups.RefreshInputBlockedByUI();
    EXPECT_TRUE(withPopups.CheckLocationAutocomplete());
    EXPECT_EQ(Popups(), 1) << "the location's completion follows";
}

}  // namespace
}  // namespace LocationTests
