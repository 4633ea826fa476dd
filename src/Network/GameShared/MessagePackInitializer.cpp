/*
 * Turns one static flag on; a repeated Initialize returns early and changes nothing.
 */
#include "Network/GameShared/MessagePackInitializer.h"

namespace GameShared {

void MessagePackInitializer::Initialize() {
    if (serializerRegistered) return;
    serializerRegistered = true;
}

bool MessagePackInitializer::IsInitialized() {
    return serializerRegistered;
}

}  // namespace GameShared
