#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Progression/Quest/IQuestService.h"

namespace Gameplay::Progression::Quest {

// Registered by the gameplay initializer under IQuestService; the quests subsystem fills it (until then
// it holds no quest).
class OnlineQuestService : public IQuestService, public ::Core::Placeholder {
public:
    OnlineQuestService()
        : Placeholder(typeid(OnlineQuestService), "the quests are not built: no quest is held") {}
    void Initialize() override {}
    bool IsQuestJournalUnlocked() override { return false; }
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override { return {}; }
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>&) override {}
    QuestPtr GetQuest(const std::string&) override { return nullptr; }
    std::vector<QuestPtr> GetLocationQuests(const std::string&, const std::string&) override { return {}; }
    Tasks::Task<void> TakeQuestReward(std::string, bool) override { co_return; }
    void SetQuestPinState(const QuestPtr&, bool) override {}
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override { return {}; }
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Quest
