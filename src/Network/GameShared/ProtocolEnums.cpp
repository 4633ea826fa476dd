/*
 * Turns message ids and RPC error codes into text and tells whether a value is a known one. Both
 * Name overloads grow their cases from the list macros, so an entry added to a list is covered
 * here too, and two entries with the same value do not compile.
 */
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/RpcErrorCode.h"

namespace GameShared {

namespace {

const char* Name(MessageId id) {
    switch (id) {
#define GAMESHARED_X(name, value) \
    case MessageId::name:         \
        return #name;
        GAMESHARED_MESSAGE_IDS(GAMESHARED_X)
#undef GAMESHARED_X
    }
    // Reached by a number cast to the enum that the list lacks; ToString then prints the number.
    return nullptr;
}

const char* Name(RpcErrorCode code) {
    switch (code) {
#define GAMESHARED_X(name, value) \
    case RpcErrorCode::name:      \
        return #name;
        GAMESHARED_RPC_ERROR_CODES(GAMESHARED_X)
#undef GAMESHARED_X
    }
    return nullptr;
}

}  // namespace

std::string ToString(MessageId id) {
    const char* name = Name(id);
    return name ? std::string(name) : std::to_string(static_cast<unsigned>(id));
}

bool IsDefined(MessageId id) {
    return Name(id) != nullptr;
}

std::string ToString(RpcErrorCode code) {
    const char* name = Name(code);
    return name ? std::string(name) : std::to_string(static_cast<unsigned>(code));
}

bool IsDefined(RpcErrorCode code) {
    return Name(code) != nullptr;
}

}  // namespace GameShared
