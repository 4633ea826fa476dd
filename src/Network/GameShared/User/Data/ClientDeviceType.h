#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// The platform the client runs on, as the server records it.
enum class ClientDeviceType : std::uint8_t {
    Android = 0,
    Ios = 1,
    Desktop = 2,
    Web = 3,
};

}  // namespace GameShared::User::Data
