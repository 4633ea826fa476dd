/*
 * Tests the lock that keeps a feature closed until the player's level is high enough and either a
 * given location or a given quest is complete. The fixture puts fakes of the player, the locations
 * and the quests into the gameplay service locator, and UnlockConditions fetches them from there
 * at its first query or listener. Tests change the fakes and then look at the answers, at how
 * often the change event was raised, or at how many subscriptions are left. A session therefore
 * has to be started before a lock is first used, though not before it is constructed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Progression/ProgressionFixture.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Network/GameShared/Static/Core/JsonConfigReader.h"

namespace ProgressionTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Progression::UnlockConditions;
using Config = UnlockConditions::Config;

// A gameplay session whose locator holds the doubles.
class UnlockConditionsTest : public ProgressionFixture {
protected:
    // The session is not started here, so a test can build a lock before there is one and see what
    // happens.
    void SetUp() override {
        ProgressionFixture::SetUp();
        quests->quests["q_main"] = quest;
    }
    // The session ends before the base fixture is torn down, in the reverse order of the set-up.
    void TearDown() override {
        GameplayServices::Deinitialize();
        ProgressionFixture::TearDown();
    }
    // Registers each double under its interface type, which is how the lock finds it. The locator
    // starts out empty, so these three are all it holds.
    void StartSession() {
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::IPlayerProgressModel>(player);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(quests);
    }
    // Adds a counting listener the way features do: read, combine, write back.
    void Listen(UnlockConditions& unlock) {
        // Reading the handler is also what makes the lock subscribe to its sources. The first time
        // it may be empty, hence the check before it is called; the copy in the lambda keeps
        // earlier listeners working.
        auto previous = unlock.OnStateChanged();
        unlock.SetOnStateChanged([this, previous] {
            if (previous) previous();
            ++raised;
        });
    }

    std::shared_ptr<FakeQuestService> quests = std::make_shared<FakeQuestService>();
    std::shared_ptr<FakeQuest> quest = std::make_shared<FakeQuest>("q_main");
    int raised = 0;
};

TEST_F(UnlockConditionsTest, TheLockReflectsLevelLocationAndQuest) {
    StartSession();
    struct Case {
        const char* name;
        Config config;
        std::int32_t level;
        bool locationComplete, questComplete;
        bool lockedByLevel, lockedByQuest, available;
    };
    // Level comes first: at level 2 of 3 the lock is by level and not by quest. After that a
    // completed location or a completed quest is enough, so an open quest locks only while the
    // location is open too. A quest the service does not know locks nothing.
    const std::vector<Case> cases = {
        {"level below", {3, "", ""}, 2, false, false, true, false, false},
        {"level reached", {3, "", ""}, 3, false, false, false, false, true},
        {"quest open", {1, "", "q_main"}, 5, false, false, false, true, false},
        {"quest done", {1, "", "q_main"}, 5, false, true, false, false, true},
        {"location done, quest open", {1, "location2_01", "q_main"}, 5, true, false, false, false, true},
        {"location open, quest open", {1, "location2_01", "q_main"}, 5, false, false, false, true, false},
        {"location open, quest done", {1, "location2_01", "q_main"}, 5, false, true, false, false, true},
        {"no quest", {1, "location2_01", ""}, 5, false, false, false, false, true},
        {"unknown quest", {1, "", "q_unknown"}, 5, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles are shared by all cases, so level, locations and quest are all set again,
        // and a new lock is built after that.
        player->level.SetValue(c.level);
        player->completeLocations.clear();
        if (c.locationComplete) player->completeLocations.push_back("location2_01");
        quest->completed = c.questComplete;
        UnlockConditions unlock(c.config);
        EXPECT_EQ(unlock.IsLockedByLevel(), c.lockedByLevel);
        EXPECT_EQ(unlock.IsLockedByQuest(), c.lockedByQuest);
        EXPECT_EQ(unlock.IsAvailable(), c.available);
        EXPECT_EQ(unlock.QuestId(), c.config.QuestID);
    }
}

// At level 1 of 4 the answer is already no, and the quest's completion must not be read at all. At
// level 4 it is read exactly once, and since the quest is open the answer is still no.
TEST_F(UnlockConditionsTest, TheQuestIsAskedOnlyWhenTheLevelDoesNotLock) {
    StartSession();
    player->level.SetValue(1);
    UnlockConditions unlock(Config{4, "", "q_main"});
    EXPECT_FALSE(unlock.IsAvailable());
    EXPECT_EQ(quest->completedReads, 0);
    player->level.SetValue(4);
    EXPECT_FALSE(unlock.IsAvailable());
    EXPECT_EQ(quest->completedReads, 1);
}

TEST_F(UnlockConditionsTest, NothingIsReadUntilTheFirstQueryOrListener) {
    // Constructing the lock without a session works; only the query throws. The failed attempt
    // must not spoil the lock, because the same object is used again after the session starts.
    UnlockConditions unlock(Config{2, "location3", "q_main"});  // no session yet
    EXPECT_THROW(unlock.IsAvailable(), std::logic_error);
    StartSession();
    EXPECT_TRUE(quests->asked.empty());
    Listen(unlock);
    // Adding the listener fetched the quest once and subscribed to the level once; the calls below
    // must leave both numbers as they are.
    EXPECT_EQ(quests->asked, (std::vector<std::string>{"q_main"}));
    EXPECT_EQ(player->level.OnValueChanged.Count(), 1u);
    // Reading the handler again subscribes nothing more.
    unlock.OnStateChanged();
    unlock.IsAvailable();
    EXPECT_EQ(quests->asked.size(), 1u);
    EXPECT_EQ(player->level.OnValueChanged.Count(), 1u);
}

TEST_F(UnlockConditionsTest, OnlyChangesThatCanMoveTheLockRaiseTheEvent) {
    StartSession();
    player->level.SetValue(2);
    UnlockConditions unlock(Config{3, "location3", "q_main"});
    Listen(unlock);
    struct Step {
        const char* name;
        std::function<void()> change;
        int raised;
    };
    // The steps build on each other with one lock that needs level 3. Going from 2 to 3 and from 4
    // to 1 crosses that limit, while 3 to 4 stays above it. Completing the configured location
    // raises the event even though the level is back at 1 and still locks. Removing a location
    // raises nothing.
    const std::vector<Step> steps = {
        {"level to 3", [&] { player->level.SetValue(3); }, 1},
        {"level 3 to 4", [&] { player->level.SetValue(4); }, 0},
        {"level down to 1", [&] { player->level.SetValue(1); }, 1},
        {"another location completed", [&] { player->AddCompleteLocation("location4"); }, 0},
        {"the location completed", [&] { player->AddCompleteLocation("location3"); }, 1},
        {"a location removed", [&] { player->RemoveCompleteLocation("location3"); }, 0},
        {"the quest updated", [&] { quest->OnQuestUpdated.Invoke(*quest); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Reset for each step, so the expected number belongs to that change alone.
        raised = 0;
        step.change();
        EXPECT_EQ(raised, step.raised);
    }
}

TEST_F(UnlockConditionsTest, WithoutAQuestOrLocationSubscribingStillWorks) {
    StartSession();
    UnlockConditions unlock(Config{2, "", ""});
    Listen(unlock);
    player->AddCompleteLocation("");
    EXPECT_EQ(raised, 0);
    // The level still works as a source by itself: reaching the configured 2 raises the event
    // once.
    player->level.SetValue(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(unlock.IsLockedByQuest());
}

TEST_F(UnlockConditionsTest, DisposeEndsTheSubscriptionsAndTheQueries) {
    StartSession();
    UnlockConditions unlock(Config{3, "location3", "q_main"});
    Listen(unlock);
    // Each of the three changes that follow would raise the event on a live lock, so the zero
    // covers the level, the location and the quest separately.
    unlock.Dispose();
    player->level.SetValue(3);
    player->AddCompleteLocation("location3");
    quest->OnQuestUpdated.Invoke(*quest);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(player->level.OnValueChanged.Count(), 0u);
    // After disposal a query throws, as it does without a session, instead of answering from old
    // state.
    EXPECT_THROW(unlock.IsAvailable(), std::logic_error);
    // Reading the handler after disposal subscribes nothing again.
    unlock.OnStateChanged();
    EXPECT_EQ(player->level.OnValueChanged.Count(), 0u);
}

TEST_F(UnlockConditionsTest, AFeatureLockIsMadeFromItsClientConfiguration) {
    namespace Json = GameShared::Static::Core::Json;
    // Filled from JSON with the keys Level, LocationID and QuestID, so the checks below fail if a
    // value does not reach its field.
    Config config;
    Json::Read(nlohmann::json::parse(R"({"Level": 4, "LocationID": "location3", "QuestID": "q_main"})"),
               config, Json::Mode::Fast);
    StartSession();
    player->level.SetValue(4);
    UnlockConditions unlock(config);
    // Level 4 is reached, but both the quest and the location are still open. Completing the
    // location alone then opens the lock, with the quest left unfinished.
    EXPECT_FALSE(unlock.IsAvailable());
    player->AddCompleteLocation("location3");
    EXPECT_TRUE(unlock.IsAvailable());
}

}  // namespace
}  // namespace ProgressionTests
