#pragma once
// One download of the configuration root: whether it answered, the body as received (compressed),
// and how long it took. Made once by the download and not changed afterwards.

#include <cstddef>
#include <cstdint>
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

    // Told of the root's members as they are read, so that their use can start before the whole root
    // is read.
    class MemberReads {
    public:
        virtual ~MemberReads() = default;
        // On the thread that read it: `member`, a member of the root being parsed into, has been read
        // whole. Must not throw.
        virtual void Read(const void* member) = 0;
        // On the thread that read them: the elements [first, last) of the list `member`, read in
        // slices side by side, have been read; Read(member) follows once all have been.
        virtual void ReadElements(const void* member, std::size_t first, std::size_t last) {}
        // The body was read again in one go: what Read told does not stand, and every member is new.
        virtual void ReadAgain() = 0;
        // On the calling thread, again and again while it waits for the members being read: does one
        // piece of the work that must be done there, if there is one now (false when not). Must not throw.
        virtual bool WorkHere() { return false; }
    };
    // TryParseConfig, telling `reads` of each member as soon as it is read. `config` must be all empty.
    bool TryParseConfig(SharedConfigRoot& config, MemberReads& reads) const;

private:
    bool _isSuccessful;
    std::optional<std::vector<std::uint8_t>> _sharedConfigData;
    std::int64_t _downloadTimeMilliseconds;
};

}  // namespace GameShared::Config
