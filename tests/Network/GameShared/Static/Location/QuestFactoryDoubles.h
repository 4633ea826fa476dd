#pragma once
// Quest factories for tests: conditions that listen to what a table says, actions that remember
// which record they were made from.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Config/QuestActionConfig.h"
#include "Network/GameShared/Config/QuestConditionConfig.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"

namespace QuestFactoryDoubles {

class ListeningCondition final : public GrainInterfaces::IQuestCondition {
public:
    ListeningCondition(GrainInterfaces::QuestChangedType type, std::optional<std::string> variable)
        : _type(type), _variable(std::move(variable)) {}
    GrainInterfaces::QuestChangedType QuestChangedType() const override { return _type; }
    std::optional<std::string> GlobalVariableListen() const override { return _variable; }

private:
    GrainInterfaces::QuestChangedType _type;
    std::optional<std::string> _variable;
};

// Per quest id what its condition listens to; quest ids without an entry listen to nothing.
class ListeningConditionFactory final : public GrainInterfaces::IQuestConditionFactory {
public:
    struct Listen {
        GrainInterfaces::QuestChangedType type = GrainInterfaces::QuestChangedType::None;
        std::optional<std::string> variable;
    };
    std::map<std::string, Listen, std::less<>> byQuest;
    std::vector<std::string> calls;  // quest ids in call order

    std::shared_ptr<GrainInterfaces::IQuestCondition> Create(
        std::string_view questId, const GameShared::Config::QuestConditionConfig&) override {
        calls.emplace_back(questId);
        const auto it = byQuest.find(questId);
        const Listen listen = it == byQuest.end() ? Listen{} : it->second;
        return std::make_shared<ListeningCondition>(listen.type, listen.variable);
    }
};

class RecordedAction final : public GrainInterfaces::IQuestAction {
public:
    explicit RecordedAction(GameShared::Config::QuestActionConfig config) : Config(std::move(config)) {}
    const GameShared::Config::QuestActionConfig Config;
};

// Makes RecordedActions; fails with `failWith` when that is set.
class RecordingActionFactory final : public GrainInterfaces::IQuestActionFactory {
public:
    std::optional<std::string> failWith;

    std::shared_ptr<GrainInterfaces::IQuestAction> Create(
        const GameShared::Config::QuestActionConfig& config) override {
        if (failWith) throw std::runtime_error(*failWith);
        return std::make_shared<RecordedAction>(config);
    }
};

}  // namespace QuestFactoryDoubles
