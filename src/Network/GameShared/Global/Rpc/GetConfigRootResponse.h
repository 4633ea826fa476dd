#pragma once

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The whole configuration root, as the server answers the configuration command.
struct GetConfigRootResponse {
    Config::SharedConfigRoot ConfigRoot;
};
WIRE_RECORD(GetConfigRootResponse, (0, ConfigRoot));

}  // namespace GameShared::Global::Rpc
