#pragma once
// One download of the configuration root: whether it answered, the body as received (compressed),
// and how long it took. Made once by the download and not changed afterwards, so one result may be
// read on any thread.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace GameShared::Config {

struct SharedConfigRoot;

class SharedConfigRootResult {
public:
    // The download time of a failed download: slower than any host that answered.
    static constexpr std::int64_t FailedDownloadTime = std::numeric_limits<std::int64_t>::max();

    SharedConfigRootResult(bool isSuccessful, std::optional<std::vector<std::uint8_t>> sharedConfigData,
                           std::int64_t downloadTimeMilliseconds)
        : _isSuccessful(isSuccessful),
          _sharedConfigData(std::move(sharedConfigData)),
          _downloadTimeMilliseconds(downloadTimeMilliseconds) {}

    bool IsSuccessful() const { return _isSuccessful; }
    const std::optional<std::vector<std::uint8_t>>& SharedConfigData() const { return _sharedConfigData; }
    std::int64_t DownloadTimeMilliseconds() const { return _downloadTimeMilliseconds; }

    // Decodes the body (LZ4 block compressed or plain MessagePack) into `config`. On any failure logs
    // "Parse shared config error: <message>\n<stack trace>", leaves `config` all empty and returns false.
    bool TryParseConfig(SharedConfigRoot& config) const;

    // The decoding of TryParseConfig without the log: throws Wire::WireDecodeException, or
    // std::invalid_argument when there is no body. Any thread.
    SharedConfigRoot ParseConfig() const;
    // The line TryParseConfig logs for `error`, with the stack trace of the calling point.
    static void LogParseError(const std::exception& error);

private:
    bool _isSuccessful;
    std::optional<std::vector<std::uint8_t>> _sharedConfigData;
    std::int64_t _downloadTimeMilliseconds;
};

}  // namespace GameShared::Config
