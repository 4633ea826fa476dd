#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Meta::NetworkManager {

// One download of the compressed configuration root: whether it succeeded, the body bytes as received
// and the time it took in whole milliseconds (failed attempts and their waits included; the largest
// 64-bit value when it failed). Decoding the bytes is the configuration root's business.
struct ConfigRootDownload {
    static constexpr std::int64_t FailedDownloadTime = std::numeric_limits<std::int64_t>::max();

    ConfigRootDownload(bool isSuccessful, std::optional<std::string> data, std::int64_t downloadTime)
        : IsSuccessful(isSuccessful), Data(std::move(data)), DownloadTime(downloadTime) {}

    bool IsSuccessful;
    std::optional<std::string> Data;
    std::int64_t DownloadTime;
};

}  // namespace Meta::NetworkManager
