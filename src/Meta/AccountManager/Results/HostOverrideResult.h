#pragma once

#include <optional>
#include <utility>

#include "Network/GameShared/Global/Data/HostOverride.h"

namespace Meta::AccountManager {

// The answer to the redirect query: IsSuccessful when the server answered (with or without a redirect).
struct HostOverrideResult {
    HostOverrideResult(bool isSuccessful, std::optional<GameShared::Global::Data::HostOverride> hostOverride)
        : IsSuccessful(isSuccessful), HostOverride(std::move(hostOverride)) {}

    bool IsSuccessful;
    std::optional<GameShared::Global::Data::HostOverride> HostOverride;
};

}  // namespace Meta::AccountManager
