#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

// The member name: "Log", "Warning", "Error", "Exception", "Assert".
std::string_view ToString(LogType type);

// Receives every logged line, from whichever thread logged it; implementations must be thread-safe.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogType type, std::string_view message, std::string_view stackTrace) = 0;
};

// Writes "[Info] message", "[Warning] ...", "[Error] ...", "[Exception] ..." (plus the stack trace) to
// stderr.
class StderrLogSink final : public ILogSink {
public:
    void Write(LogType type, std::string_view message, std::string_view stackTrace) override;
};

// The engine log. Every function may be called on any thread.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Message "<exception type>: <what()>", with the stack trace of the calling point.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    // Logs at any level; the stack trace is passed through as given.
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // The stderr sink is installed from the start; tests and the client may silence it.
    static void SetDefaultSinkEnabled(bool enabled);
    static bool DefaultSinkEnabled();

    // Lines logged on the main thread only (message, stack trace, type), raised after the sinks got them.
    // Lines from other threads reach the sinks but not this feed.
    static Event<const std::string&, const std::string&, LogType> OnMessageReceived;
};

// The message of a caught failure for a log line: what() of a std::exception, "unknown exception" for
// anything else thrown, "null exception" for no exception at all.
std::string ExceptionMessage(const std::exception_ptr& error);

// Text of the calling thread's stack, one frame a line, innermost first, names demangled. skipFrames drops
// that many innermost frames beyond StackTrace itself.
std::string StackTrace(int skipFrames = 0);

}  // namespace Engine
