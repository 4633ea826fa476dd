#pragma once
// The server error code a finished call failed with; nothing when it succeeded or failed otherwise.

#include <optional>

#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {

template <class TTask>
std::optional<GameShared::RpcErrorCode> RefusalOf(TTask& task) {
    try {
        task.Result();
    } catch (const GameShared::ExceptionWithCode& error) {
        return error.Code;
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace NetworkTests
