/*
 * Converts an exception into the error part of an answer; the object's runtime type, not its
 * static one, decides the code.
 */
#include "Network/GameShared/RpcException.h"

#include "Network/GameShared/ExceptionWithCode.h"

namespace GameShared {

RpcException::RpcException(const std::exception& exception)
    : RpcErrorCode(GameShared::RpcErrorCode::UnhandledException),
      ErrorMessage(std::string(exception.what())) {
    // The cast gives null for other exceptions, which leaves the code from the initialiser list in
    // place.
    if (const auto* withCode = dynamic_cast<const ExceptionWithCode*>(&exception))
        RpcErrorCode = withCode->Code;
}

}  // namespace GameShared
