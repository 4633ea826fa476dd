#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Debug.h"

namespace Engine {

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

// Records logged lines for tests. Installs itself into Debug when constructed and removes itself when
// destroyed (do not AddSink it again). Thread-safe.
class CapturingLogSink final : public ILogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogType type, std::string_view message, std::string_view stackTrace) override;

    std::vector<LogEntry> Entries() const;
    // The messages, in logging order.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogType type) const;
    // True when some message contains text.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count() const;
    std::size_t Count(LogType type) const;
    void Clear();

private:
    struct Buffer;
    std::shared_ptr<Buffer> _buffer;
    std::shared_ptr<ILogSink> _installed;
};

}  // namespace Engine
