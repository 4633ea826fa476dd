/*
 * Carries platform and language in one record; the keys 0 and 1 fix each value's place, so they
 * must survive any renaming of members.
 */
#pragma once

#include "Network/GameShared/User/Data/ClientDeviceType.h"
#include "Network/GameShared/User/Data/Language.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The device's platform and the chosen language.
struct SetUserDeviceSettingsRequest {
    ::GameShared::User::Data::ClientDeviceType Device{};
    ::GameShared::User::Data::Language Language{};
};
WIRE_RECORD(SetUserDeviceSettingsRequest, (0, Device), (1, Language));

}  // namespace GameShared::User::Rpc
