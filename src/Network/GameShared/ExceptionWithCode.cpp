#include "Network/GameShared/ExceptionWithCode.h"

namespace GameShared {

ExceptionWithCode::ExceptionWithCode(GameShared::RpcErrorCode code)
    : std::runtime_error("Exception of type 'GameShared::ExceptionWithCode' was thrown."), Code(code) {}

ExceptionWithCode::ExceptionWithCode(GameShared::RpcErrorCode code, const std::string& message)
    : std::runtime_error(message), Code(code) {}

std::string ExceptionWithCode::ToString() const {
    return GameShared::ToString(Code) + ": GameShared::ExceptionWithCode: " + what();
}

}  // namespace GameShared
