/*
 * Provides in-memory quests and a quest service for the UI tests. Tests create quests with
 * MakeQuest and write their public fields; the interface getters return those same fields, so a
 * view reads what the test wrote last. Writing a field raises no event: handlers hear of a change
 * only through UpdateProgress on a quest or SetQuestPinState on the service. The service stores
 * each pin in the quest as well as in its own ordered list, and records some of the calls for
 * tests to check.
 */
#pragma once

// Quests whose tests set every state field, and a quest service over a list of them that records pin
// requests and pins as the real one does within a location run (no limit). Main thread.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Network/GameShared/Config/ItemPair.h"

namespace ProgressionUITests {

using QuestPtr = std::shared_ptr<Gameplay::Progression::Quest::ILocationQuest>;
using GameShared::Config::MandatoryCategory;
using GameShared::Config::MissionCategory;

// Several getters return references into this object, so the quest has to outlive whatever holds
// on to such a reference.
class QuestStub final : public Gameplay::Progression::Quest::ILocationQuest {
public:
    // The texts are built from this->id because the parameter has already been moved from at that
    // point. An id of "open" gives "open/name" and "open/description", which tests can expect
    // without setting them.
    explicit QuestStub(std::string id, ::GameShared::Config::MandatoryCategory category =
                                           ::GameShared::Config::MandatoryCategory::Main)
        : id(std::move(id)),
          name(this->id + "/name"),
          description(this->id + "/description"),
          mandatory(category) {}

    const std::string& ID() const override { return id; }
    std::shared_ptr<Engine::Addressables::Sprite> Icon() const override { return icon; }
    const std::string& Name() const override { return name; }
    const std::string& Description() const override { return description; }
    bool IsVisible() const override { return visible; }
    const std::string& LocationId() const override { return location; }
    const std::string& ScenarioId() const override { return scenario; }
    ::GameShared::Config::MandatoryCategory MandatoryCategory() const override { return mandatory; }
    ::GameShared::Config::MissionCategory MissionCategory() const override { return missionCategory; }
    const std::optional<GameShared::Config::RewardConfig>& RewardConfig() const override { return reward; }
    bool RewardTaken() const override { return rewardTaken; }
    bool Pinned() const override { return pinned; }
    std::shared_ptr<const GrainInterfaces::IQuestCondition> Condition() const override { return condition; }
    const std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>>& CompleteActions()
        const override {
        return actions;
    }
    const std::vector<std::string>& ActorsHighlight() const override { return actors; }
    std::uint32_t CurrentProgress() const override { return current; }
    std::uint32_t Target() const override { return target; }
    bool Completed() const override { return completed; }
    const std::vector<QuestPtr>& Missions() const override { return missions; }
    QuestPtr LastShownMission() const override { return lastShown; }
    void SetLastShownMission(QuestPtr mission) override { lastShown = std::move(mission); }
    const std::vector<QuestPtr>& QuestsBeforeStart() const override { return before; }
    void Initialize() override {}
    // Stores the state and always raises the update, as a server push would.
    void UpdateProgress(std::uint32_t progress, std::uint32_t total, bool isCompleted, bool taken) override {
        // Progress is capped at the total, so 5 of 3 is stored as 3. Completion is not worked out
        // from the numbers: the caller's flag is taken as it is, so a test can have 3 of 3 and
        // still be open.
        current = std::min(progress, total);
        target = total;
        completed = isCompleted;
        rewardTaken = taken;
        // Raised last, so a handler that reads the quest already sees all four new values.
        OnQuestUpdated.Invoke(*this);
    }
    // Raises nothing itself; the pin event comes from the service, which calls this.
    void UpdatePinState(bool isPinned) override { pinned = isPinned; }

    // Until this is called the reward is an empty optional. Calling it with an empty list is
    // different: there is then a reward that holds no items.
    void Reward(std::vector<GameShared::Config::ItemPair> items) {
        reward = GameShared::Config::RewardConfig(std::move(items));
    }

    // Has to stay declared before name and description, since members are initialised in
    // declaration order and both are built from it.
    std::string id;
    std::string name;
    std::string description;
    std::string location = "story";
    std::string scenario;
    std::shared_ptr<Engine::Addressables::Sprite> icon;
    bool visible = true;
    ::GameShared::Config::MandatoryCategory mandatory;
    ::GameShared::Config::MissionCategory missionCategory = ::GameShared::Config::MissionCategory::Quest;
    std::optional<GameShared::Config::RewardConfig> reward;
    bool rewardTaken = false;
    bool pinned = false;
    std::shared_ptr<const GrainInterfaces::IQuestCondition> condition;
    std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>> actions;
    std::vector<std::string> actors;
    std::uint32_t current = 0;
    // With current at 0, a new quest reads as 0 of 1.
    std::uint32_t target = 1;
    bool completed = false;
    std::vector<QuestPtr> missions;
    QuestPtr lastShown;
    std::vector<QuestPtr> before;
};

// Returns the stub type, so the caller can set its fields and still pass it where a QuestPtr is
// expected.
inline std::shared_ptr<QuestStub> MakeQuest(std::string id,
                                            MandatoryCategory category = MandatoryCategory::Main) {
    return std::make_shared<QuestStub>(std::move(id), category);
}

// Works on the quests a test puts into its list, whose entries must not be null, because the
// lookups call each one without a check.
class QuestServiceStub final : public Gameplay::Progression::Quest::IQuestService {
public:
    bool IsQuestJournalUnlocked() override { return journalUnlocked; }
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override { return {}; }
    void Initialize() override {}
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>&) override {}
    // With duplicate ids the first in the list wins; an unknown id gives null.
    QuestPtr GetQuest(const std::string& questId) override {
        for (const auto& quest : quests)
            if (quest->ID() == questId) return quest;
        return nullptr;
    }
    // Records the location id and ignores the second argument. Matches keep the order of the list,
    // and a location without quests gives an empty result.
    std::vector<QuestPtr> GetLocationQuests(const std::string& locationId, const std::string&) override {
        asked.push_back(locationId);
        std::vector<QuestPtr> found;
        for (const auto& quest : quests)
            if (quest->LocationId() == locationId) found.push_back(quest);
        return found;
    }
    // Completes without giving anything and without touching the quest, so a test that needs the
    // reward taken sets that field itself.
    Tasks::Task<void> TakeQuestReward(std::string, bool) override { co_return; }
    // Pins or unpins, keeping pinning order, and raises the pin event.
    void SetQuestPinState(const QuestPtr& quest, bool isPinned) override {
        // Recorded before anything else and without comparing states, so pinning an already pinned
        // quest is recorded too.
        pinRequests.emplace_back(quest->ID(), isPinned);
        quest->UpdatePinState(isPinned);
        // Removing first keeps each quest in the list at most once and moves a repeated pin to the
        // end: with a and b pinned, pinning a again gives b, a.
        std::erase(pinnedOrder, quest);
        if (isPinned) pinnedOrder.push_back(quest);
        // Comes after both the quest and the list have been updated, so a handler that asks for
        // the pinned quests gets the new list.
        OnQuestPinStateChanged.Invoke(*quest, isPinned);
    }
    // Counts each read and returns a copy. The list is filled by SetQuestPinState, so a quest
    // merely created with its pinned flag set does not appear in it.
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override {
        ++pinnedReads;
        return pinnedOrder;
    }
    void Dispose() override {}

    std::vector<QuestPtr> quests;
    std::vector<QuestPtr> pinnedOrder;
    std::vector<std::pair<std::string, bool>> pinRequests;
    std::vector<std::string> asked;
    bool journalUnlocked = true;
    int pinnedReads = 0;
};

}  // namespace ProgressionUITests
