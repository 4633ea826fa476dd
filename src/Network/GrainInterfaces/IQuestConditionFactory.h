#pragma once
// Makes a quest record's condition from its configuration (implemented by the quest factories of the
// shared game data model; the registry falls back to MockQuestConditionFactory).

#include <memory>
#include <string_view>

#include "Network/GrainInterfaces/IQuestCondition.h"

namespace GameShared::Config {
struct QuestConditionConfig;
}

namespace GrainInterfaces {

class IQuestConditionFactory {
public:
    virtual ~IQuestConditionFactory() = default;
    virtual std::shared_ptr<IQuestCondition> Create(
        std::string_view questId, const GameShared::Config::QuestConditionConfig& config) = 0;
};

// Place-holder conditions that listen to nothing.
class MockQuestCondition final : public IQuestCondition {
public:
    GrainInterfaces::QuestChangedType QuestChangedType() const override {
        return GrainInterfaces::QuestChangedType::None;
    }
    std::optional<std::string> GlobalVariableListen() const override { return std::nullopt; }
};

class MockQuestConditionFactory final : public IQuestConditionFactory {
public:
    std::shared_ptr<IQuestCondition> Create(std::string_view,
                                            const GameShared::Config::QuestConditionConfig&) override {
        return std::make_shared<MockQuestCondition>();
    }
};

}  // namespace GrainInterfaces
