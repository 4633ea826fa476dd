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
    void Initialize() {}
    std::shared_ptr<ILocationQuest> GetQuest(const std::string&) override { return nullptr; }
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Quest
