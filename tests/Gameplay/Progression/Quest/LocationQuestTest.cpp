// One location quest as the quest service makes it: its target, the clamped progress and the events of a
// change, the derived visibility, and the missions and prerequisites it resolves.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Progression/Quest/QuestFixture.h"

namespace QuestTests {
namespace {

class LocationQuestTest : public QuestFixture {};

// The target is taken from the completion condition: the kill count, the number of items or quests
// listed, or 1 for an interaction. A quest with no condition also gets 1, so it can still be
// completed by one step.
TEST_F(LocationQuestTest, TheTargetComesFromTheConditionAndIsOneWithoutIt) {
    struct Case {
        QuestRecord record;
        std::uint32_t target;
    };
    const std::vector<Case> cases = {
        {QuestRecord("none"), 1},
        {QuestRecord("kills").Kills(3), 3},
        {QuestRecord("collect").Collect({"herb_1", "herb_2"}), 2},
        {QuestRecord("talk").InteractWith("elder"), 1},
        {QuestRecord("parts").CompleteQuests({"none", "kills"}), 2},
    };
    std::vector<QuestRecord> records;
    for (const auto& c : cases) records.push_back(c.record);
    // All records go into one Start because the last case names the quests "none" and "kills",
    // which have to exist beside it.
    Start(records);
    for (const auto& c : cases) {
        const auto quest = service->GetQuest(c.record.config.StaticId);
        ASSERT_NE(quest, nullptr) << c.record.config.StaticId;
        EXPECT_EQ(quest->Target(), c.target) << quest->ID();
        EXPECT_EQ(quest->CurrentProgress(), 0u) << quest->ID();
        EXPECT_FALSE(quest->Completed() || quest->RewardTaken() || quest->Pinned()) << quest->ID();
    }
}

TEST_F(LocationQuestTest, StaticReadsComeFromTheRecordAndTheIconIsLookedUpOnce) {
    auto icon = std::make_shared<Engine::Addressables::Sprite>();
    // The icon has to be registered before Start, since the quest looks it up when it is created.
    // Emptying the map afterwards must leave the quest with the same pointer.
    world->icons["visual_known"] = icon;
    Start({QuestRecord("known").Category(MandatoryCategory::Event).Reward("gold", 5).Highlight({"a", "b"}),
           QuestRecord("plain").Mission().Scenario("night")});
    const auto known = service->GetQuest("known");
    EXPECT_EQ(known->Icon(), icon);
    world->icons.clear();
    EXPECT_EQ(known->Icon(), icon) << "kept from its creation";
    EXPECT_EQ(known->MandatoryCategory(), MandatoryCategory::Event);
    ASSERT_TRUE(known->RewardConfig().has_value());
    EXPECT_EQ(known->RewardConfig()->GetAmount("gold"), 5u);
    EXPECT_EQ(known->ActorsHighlight(), (std::vector<std::string>{"a", "b"}));

    const auto plain = service->GetQuest("plain");
    EXPECT_EQ(plain->Icon(), nullptr) << "an unknown key has no icon";
    EXPECT_FALSE(plain->RewardConfig().has_value());
    EXPECT_TRUE(plain->ActorsHighlight().empty());
    EXPECT_EQ(plain->MissionCategory(), MissionCategory::Mission);
    EXPECT_EQ(plain->ScenarioId(), "night");
    EXPECT_EQ(plain->LocationId(), "village");
}

// Two comparisons matter here: the incoming values decide whether the event is raised, while the
// stored progress is the incoming one cut to the total. An update can therefore raise the event
// and leave every stored value as it was.
TEST_F(LocationQuestTest, AnUpdateStoresTheClampedStateAndRaisesOnlyWhenTheIncomingStateDiffers) {
    Start({QuestRecord("q").Kills(3)});
    const auto quest = service->GetQuest("q");
    int raised = 0;
    auto subscription = quest->OnQuestUpdated.Subscribe([&](ILocationQuest&) { ++raised; });
    struct Step {
        std::uint32_t current, total;
        bool completed, rewardTaken;
        bool raises;
        std::uint32_t storedProgress;
    };
    // The steps run in order on one quest, so each row depends on the state left by the row
    // before. For example, 5 of 3 is stored as 3; a following 3 of 3 equals the stored state and
    // raises nothing, and then the reward flag alone is enough to raise. The last row shows that
    // progress may fall and the total may grow.
    const std::vector<Step> steps = {
        {0, 3, false, false, false, 0},  // the state it starts with
        {1, 3, false, false, true, 1},
        {1, 3, false, false, false, 1},
        {5, 3, true, false, true, 3},  // clamped to the total
        // The unchanged-state test compares the incoming progress, so the same over-range state raises again.
        {5, 3, true, false, true, 3},
        {3, 3, true, false, false, 3},
        {3, 3, true, true, true, 3},
        {2, 4, true, true, true, 2},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        // The counter runs on over all steps, so the difference gives the events of this step
        // alone.
        const int before = raised;
        quest->UpdateProgress(s.current, s.total, s.completed, s.rewardTaken);
        EXPECT_EQ(raised - before, s.raises ? 1 : 0) << "step " << i;
        EXPECT_EQ(quest->CurrentProgress(), s.storedProgress) << "step " << i;
        EXPECT_EQ(quest->Target(), s.total) << "step " << i;
        EXPECT_EQ(quest->Completed(), s.completed) << "step " << i;
        EXPECT_EQ(quest->RewardTaken(), s.rewardTaken) << "step " << i;
    }
}

TEST_F(LocationQuestTest, AThrowingListenerIsLoggedAndTheNewStateStays) {
    Start({QuestRecord("q").Kills(2)});
    const auto quest = service->GetQuest("q");
    auto subscription =
        quest->OnQuestUpdated.Subscribe([](ILocationQuest&) { throw std::runtime_error("listener broke"); });
    // The exception must not leave UpdateProgress, or the test would end here. Progress 1 is kept
    // although the listener failed, so a broken listener cannot undo a change.
    quest->UpdateProgress(1, 2, false, false);
    EXPECT_EQ(quest->CurrentProgress(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "LocationQuest q UpdateProgress catch exception listener broke\n"));
}

TEST_F(LocationQuestTest, VisibilityIsDerivedFromTheFlagAndThePrerequisitesOnEveryRead) {
    Start({QuestRecord("first"), QuestRecord("second"), QuestRecord("after").After({"first", "second"}),
           QuestRecord("hidden").Hidden(), QuestRecord("free")});
    const auto after = service->GetQuest("after");
    EXPECT_EQ(Ids(after->QuestsBeforeStart()), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(after->IsVisible());
    // Completion alone satisfies a prerequisite: the reward flag stays false here and in the
    // update of "second" below.
    service->GetQuest("first")->UpdateProgress(1, 1, true, false);
    EXPECT_FALSE(after->IsVisible()) << "one prerequisite is still open";
    int raised = 0;
    auto subscription = after->OnQuestUpdated.Subscribe([&](ILocationQuest&) { ++raised; });
    // The quest "after" becomes visible because its prerequisites are read again on each call. It
    // raises no event of its own, so a view that listens only to that quest would miss the change.
    service->GetQuest("second")->UpdateProgress(1, 1, true, false);
    EXPECT_TRUE(after->IsVisible()) << "without an update of its own";
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(service->GetQuest("hidden")->IsVisible());
    EXPECT_TRUE(service->GetQuest("free")->IsVisible());
}

TEST_F(LocationQuestTest, MissionsAndPrerequisitesResolveInOrderAndIdsWithoutAQuestAreDroppedWithALogLine) {
    // The unknown ids stand between or before known ones, which shows that dropping them keeps the
    // order of the rest. "kills" is there as a quest whose condition lists no quests.
    Start({QuestRecord("m1").Mission(), QuestRecord("m2").Mission(), QuestRecord("before"),
           QuestRecord("main").CompleteQuests({"m1", "ghost_mission", "m2"}).After({"gone", "before"}),
           QuestRecord("kills").Kills(2)});
    const auto main = service->GetQuest("main");
    EXPECT_EQ(Ids(main->Missions()), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(Ids(main->QuestsBeforeStart()), (std::vector<std::string>{"before"}));
    // Three mission ids are listed and two resolve, so the target can be larger than the number of
    // missions returned.
    EXPECT_EQ(main->Target(), 3u) << "the condition's count, dropped ids included";
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "LocationQuest main: no quest ghost_mission for its Missions"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "LocationQuest main: no quest gone for its QuestsBeforeStart"));
    EXPECT_TRUE(service->GetQuest("kills")->Missions().empty())
        << "only a complete-quests condition has missions";
    // Of the two prerequisites only "before" resolves, so completing it is enough to show the
    // quest.
    service->GetQuest("before")->UpdateProgress(1, 1, true, false);
    EXPECT_TRUE(main->IsVisible()) << "a dropped prerequisite does not hold the quest back";
}

}  // namespace
}  // namespace QuestTests
