#pragma once
// A quest's completion action (a marker; implemented by the quest factories of the shared game data
// model).

namespace GrainInterfaces {

class IQuestAction {
public:
    virtual ~IQuestAction() = default;
};

}  // namespace GrainInterfaces
