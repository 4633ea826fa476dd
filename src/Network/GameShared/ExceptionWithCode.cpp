/*
 * Builds the exception's texts: a default message when only a code is given, and a line that joins
 * code, type and message.
 */
#include "Network/GameShared/ExceptionWithCode.h"

#include <typeinfo>

#include "Engine/TypeName.h"

namespace GameShared {

ExceptionWithCode::ExceptionWithCode(GameShared::RpcErrorCode code)
    : std::runtime_error("Exception of type '" + Engine::FullTypeName<ExceptionWithCode>() + "' was thrown."),
      Code(code) {}

ExceptionWithCode::ExceptionWithCode(GameShared::RpcErrorCode code, const std::string& message)
    : std::runtime_error(message), Code(code) {}

std::string ExceptionWithCode::ToString() const {
    // The class is polymorphic, so typeid(*this) names the type actually thrown, even for a
    // derived class.
    return GameShared::ToString(Code) + ": " + Engine::FullTypeName(typeid(*this)) + ": " + what();
}

}  // namespace GameShared
