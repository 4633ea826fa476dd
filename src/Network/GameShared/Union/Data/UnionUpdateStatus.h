#pragma once

#include <cstdint>

namespace GameShared::Union::Data {

// What happened to an alliance in an update push.
enum class UnionUpdateStatus : std::uint8_t {
    Incoming = 0,
    Approved = 1,
    Deleted = 2,
};

}  // namespace GameShared::Union::Data
