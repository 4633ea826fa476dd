#pragma once
// Makes a quest record's completion actions from their configuration (implemented by the quest
// factories of the shared game data model; the registry falls back to MockQuestActionFactory).

#include <memory>

#include "Network/GrainInterfaces/IQuestAction.h"

namespace GameShared::Config {
struct QuestActionConfig;
}

namespace GrainInterfaces {

class IQuestActionFactory {
public:
    virtual ~IQuestActionFactory() = default;
    virtual std::shared_ptr<IQuestAction> Create(const GameShared::Config::QuestActionConfig& config) = 0;
};

// Place-holder actions that do nothing.
class MockQuestAction final : public IQuestAction {};

class MockQuestActionFactory final : public IQuestActionFactory {
public:
    std::shared_ptr<IQuestAction> Create(const GameShared::Config::QuestActionConfig&) override {
        return std::make_shared<MockQuestAction>();
    }
};

}  // namespace GrainInterfaces
