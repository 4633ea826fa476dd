#pragma once

#include "Network/GameShared/Config/ActionType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Parameters keep the MessagePack type the server wrote them in; the action factories read them.
struct QuestActionConfig {
    Config::ActionType ActionType{};
    Wire::List<Wire::Value> Parameters;
};
WIRE_RECORD(QuestActionConfig, (0, ActionType), (1, Parameters));

}  // namespace GameShared::Config
