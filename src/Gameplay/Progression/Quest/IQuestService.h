#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Tasks/Task.h"

namespace Gameplay::Progression::Quest {

// The location quests of the play session, registered in the gameplay service locator: the server's
// quest states (location progress and push 41), the player's pinned quests per location run, the quest
// marks on actors, reward claims and the journal's lock. Implemented by the quests subsystem
// (OnlineQuestService). Main thread.
class IQuestService : public Core::IDisposable {
public:
    using QuestPtr = std::shared_ptr<ILocationQuest>;

    // Raised with the quest whose progress, completion or reward state changed.
    Engine::Event<ILocationQuest&> OnQuestUpdated;
    // Raised after OnQuestUpdated whenever the updated quest is completed.
    Engine::Event<ILocationQuest&> OnQuestCompleted;
    // Raised with the quest and its new pinned flag when SetQuestPinState changed it.
    Engine::Event<ILocationQuest&, bool> OnQuestPinStateChanged;
    // Raised when the quest of the journal's unlock condition is reported complete.
    Engine::Event<> OnQuestJournalUnlocked;

    // The journal's unlock conditions are met.
    virtual bool IsQuestJournalUnlocked() = 0;
    // The highlighted actor ids of the current location's pinned quests.
    virtual std::unordered_set<std::string> PinnedQuestsActorsIds() const = 0;

    // Creates every quest of the static game data, restores the saved pins and subscribes to the pushes.
    virtual void Initialize() = 0;
    // Applies the quest states of a refreshed location progress; never pins automatically.
    virtual void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>& dto) = 0;
    // The quest with that id, or nullptr when the service holds none (an empty id included).
    virtual QuestPtr GetQuest(const std::string& questId) = 0;
    // The location's quests in static data order: with an empty scenario id every quest of the location
    // (its scenarios' included), otherwise only that scenario's; empty for an empty or unknown location.
    virtual std::vector<QuestPtr> GetLocationQuests(const std::string& locationId,
                                                    const std::string& scenarioId) = 0;
    // Claims the quest's reward: marks it taken, unpins it and, when it has a reward, sends the claim and
    // grants the reward once the server accepted it. A refused claim grants nothing and takes the reward
    // state from the refreshed server record; it does not reach the caller. std::out_of_range for an id
    // that is not a quest.
    virtual Tasks::Task<void> TakeQuestReward(std::string questId, bool notify) = 0;
    // Pins or unpins (the journal's pin button); a completed quest or an unchanged state is logged and
    // left alone. Pinning past the limit drops the oldest pin of the location run.
    virtual void SetQuestPinState(const QuestPtr& quest, bool isPinned) = 0;
    // The pinned quests of the current location run in pinning order (default pins on a first visit);
    // empty in the lobby.
    virtual std::vector<QuestPtr> CurrentLocationPinnedQuests() = 0;
};

}  // namespace Gameplay::Progression::Quest
