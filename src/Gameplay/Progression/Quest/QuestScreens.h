#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"

namespace Gameplay::Progression::Quest {

// Registered by the gameplay initializer under IQuestScreens until the quest popups ship: it opens nothing.
class QuestScreens final : public IQuestScreens, public ::Core::Placeholder {
public:
    QuestScreens() : Placeholder(typeid(QuestScreens), "the quest completion popups are not built") {}
    void QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest>) override {}
    void QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest>) override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Quest
