#pragma once

#include "Network/GameShared/Config/ConditionType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Parameters keep the MessagePack type the server wrote them in; the condition factories read them.
struct QuestConditionConfig {
    Config::ConditionType ConditionType{};
    Wire::List<Wire::Value> Parameters;
};
WIRE_RECORD(QuestConditionConfig, (0, ConditionType), (1, Parameters));

}  // namespace GameShared::Config
