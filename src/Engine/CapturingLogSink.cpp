/*
 * Collects log entries in a mutex-guarded buffer that is itself the sink given to Debug. Lines
 * logged through Debug reach Buffer::Write directly, while the outer Write forwards to the same
 * buffer, so both routes end in one list. Each query locks that buffer and returns copies or plain
 * values, so a result does not change when more lines arrive.
 */
#include "Engine/CapturingLogSink.h"

#include <algorithm>
#include <mutex>

namespace Engine {

// Debug holds the buffer rather than the sink, so a write racing the sink's destruction stays safe.
struct CapturingLogSink::Buffer final : ILogSink {
    // Guards entries. Mutable so that the const queries can lock it.
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;

    void Write(LogType type, std::string_view message, std::string_view stackTrace) override {
        std::lock_guard lock(mutex);
        // The views are copied into owned strings, because the caller's text need not outlive the
        // call.
        entries.push_back({type, std::string(message), std::string(stackTrace)});
    }
};

CapturingLogSink::CapturingLogSink() : _buffer(std::make_shared<Buffer>()) {
    // Same object as _buffer, held as an ILogSink pointer, so the destructor hands RemoveSink
    // exactly what AddSink received.
    _installed = _buffer;
    Debug::AddSink(_installed);
}

CapturingLogSink::~CapturingLogSink() {
    Debug::RemoveSink(_installed);
}

// Appends straight to the buffer without passing through Debug, so other sinks do not see the
// line.
void CapturingLogSink::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    _buffer->Write(type, message, stackTrace);
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(_buffer->mutex);
    // The copy is made before the lock is released, since locals are destroyed after the return
    // value is built.
    return _buffer->entries;
}

std::vector<std::string> CapturingLogSink::Lines() const {
    std::lock_guard lock(_buffer->mutex);
    std::vector<std::string> lines;
    lines.reserve(_buffer->entries.size());
    for (const auto& e : _buffer->entries) lines.push_back(e.message);
    return lines;
}

std::vector<std::string> CapturingLogSink::Lines(LogType type) const {
    std::lock_guard lock(_buffer->mutex);
    std::vector<std::string> lines;
    for (const auto& e : _buffer->entries) {
        if (e.type == type) lines.push_back(e.message);
    }
    return lines;
}

// An empty text is found in every message, so this is then true as soon as one entry exists, and
// false on an empty buffer.
bool CapturingLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(_buffer->mutex);
    return std::any_of(_buffer->entries.begin(), _buffer->entries.end(),
                       [text](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool CapturingLogSink::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(_buffer->mutex);
    // Type and text must match in the same entry: a warning "a" and an error "b" do not satisfy a
    // search for error "a".
    return std::any_of(_buffer->entries.begin(), _buffer->entries.end(), [type, text](const LogEntry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

std::size_t CapturingLogSink::Count() const {
    std::lock_guard lock(_buffer->mutex);
    return _buffer->entries.size();
}

std::size_t CapturingLogSink::Count(LogType type) const {
    std::lock_guard lock(_buffer->mutex);
    return static_cast<std::size_t>(std::count_if(_buffer->entries.begin(), _buffer->entries.end(),
                                                  [type](const LogEntry& e) { return e.type == type; }));
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_buffer->mutex);
    _buffer->entries.clear();
}

}  // namespace Engine
