#pragma once
// A quest's completion condition, as a quest condition factory makes it (implemented by the quest
// factories of the shared game data model).

#include <optional>
#include <string>

#include "Network/GrainInterfaces/QuestChangedType.h"

namespace GrainInterfaces {

class IQuestCondition {
public:
    virtual ~IQuestCondition() = default;
    virtual GrainInterfaces::QuestChangedType QuestChangedType() const = 0;
    virtual std::optional<std::string> GlobalVariableListen() const = 0;
};

}  // namespace GrainInterfaces
