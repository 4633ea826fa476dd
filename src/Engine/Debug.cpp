/*
 * Passes a logged message to the sinks and, when it comes from the main thread, to the message
 * event. The Log functions all end in Write, which takes the sink list under the mutex, then calls
 * the sinks and the event with the mutex free. Sink changes build a new list and swap it in, so a
 * line being written keeps the list it started with. Exceptions are reduced to text here as well,
 * and stack traces are captured and demangled for the exception lines.
 */
#include "Engine/Debug.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unwind.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

#include "Engine/DebugHeard.h"
#include "Engine/MainThread.h"
#include "Engine/TypeName.h"

namespace Engine {

Event<const std::string&, const std::string&, LogType> Debug::OnMessageReceived;

namespace {

using Sinks = std::vector<std::shared_ptr<ILogSink>>;

struct LogState {
    // Guards the fields below, for reads too; no sink or event handler is called while it is held.
    std::mutex mutex;
    // Replaced, never changed in place: a line takes the list with one reference count and no copy.
    std::shared_ptr<const Sinks> sinks = std::make_shared<const Sinks>();
    std::shared_ptr<ILogSink> stderrSink = std::make_shared<StderrLogSink>();
    bool stderrEnabled = true;
};

// Function-local so that logging works from any static initialiser.
LogState& State() {
    static LogState state;
    return state;
}

std::string_view Label(LogType type) {
    switch (type) {
        case LogType::Log:
            return "[Info] ";
        case LogType::Warning:
            return "[Warning] ";
        case LogType::Error:
            return "[Error] ";
        case LogType::Exception:
            return "[Exception] ";
        case LogType::Assert:
            return "[Assert] ";
    }
    return "[Info] ";
}

std::string TypeAndMessage(const std::exception& exception) {
    // typeid on a reference to a polymorphic type gives the dynamic type, so a std::runtime_error
    // caught as std::exception is named as itself.
    std::string text = TypeName(typeid(exception));
    text += ": ";
    text += exception.what();
    return text;
}

// "module(mangled+0x1f) [0x...]" -> "demangled+0x1f"; other shapes are kept as they are.
std::string DescribeFrame(const char* symbol) {
    std::string line(symbol);
    const auto open = line.find('(');
    // Searched from the bracket on, so the plus signs in a module name such as libstdc++.so are
    // not taken for the offset.
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    const auto close = line.find(')', open == std::string::npos ? 0 : open);
    // An empty name between bracket and plus, as in "app(+0x1f)", also leaves the line unchanged.
    if (open == std::string::npos || plus == std::string::npos || close == std::string::npos ||
        plus <= open + 1 || close < plus) {
        return line;
    }
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        std::free(demangled);
        return line;
    }
    std::string result = demangled;
    std::free(demangled);
    // With "app(_Z3foov+0x1f) [0x10]" the name gives "foo()", then "+0x1f" and " (app)" follow:
    // "foo()+0x1f (app)".
    result += line.substr(plus, close - plus);
    result += " (" + line.substr(0, open) + ")";
    return result;
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    return "Log";
}

void StderrLogSink::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    std::string line(Label(type));
    line += message;
    line += '\n';
    if (!stackTrace.empty()) {
        line += stackTrace;
        if (line.back() != '\n') line += '\n';
    }
    // One write call per line, so lines of different threads do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& exception) {
    // Skips this function as well, so the trace starts at its caller.
    Write(LogType::Exception, TypeAndMessage(exception), StackTrace(1));
}

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) {
        Write(LogType::Exception, "null exception", StackTrace(1));
        return;
    }
    std::string message;
    try {
        // Rethrown here to reach its content; the trace logged below is that of this call, not of
        // the original throw.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        message = TypeAndMessage(e);
    } catch (...) {
        message = "unknown exception";
    }
    Write(LogType::Exception, message, StackTrace(1));
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    // The first thread to log counts as the main thread until the Runtime sets it.
    const bool onMain = MainThread::IsMainThread();
    // These references keep the list and its sinks alive during the calls, even if another thread
    // removes one; a sink removed meanwhile may still get this line.
    std::shared_ptr<const Sinks> sinks;
    std::shared_ptr<ILogSink> stderrSink;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        if (state.stderrEnabled) stderrSink = state.stderrSink;
    }
    // Sinks run outside the lock: one may log or remove itself without deadlocking.
    if (stderrSink) stderrSink->Write(type, message, stackTrace);
    for (const auto& sink : *sinks) sink->Write(type, message, stackTrace);
    // The count check spares the two string copies when nobody listens.
    if (onMain && OnMessageReceived.Count() > 0) {
        OnMessageReceived.Invoke(std::string(message), std::string(stackTrace), type);
    }
}

bool DebugIsHeard() {
    auto& state = State();
    {
        // Released before the event is asked, which locks a mutex of its own.
        std::lock_guard lock(state.mutex);
        if (state.stderrEnabled || !state.sinks->empty()) return true;
    }
    return MainThread::IsMainThread() && Debug::OnMessageReceived.Count() > 0;
}

void Debug::AddSink(std::shared_ptr<ILogSink> sink) {
    if (!sink) return;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // A copy, since a Write on another thread may be walking the present list. Adding a sink twice
    // makes it get each line twice.
    auto changed = std::make_shared<Sinks>(*state.sinks);
    changed->push_back(std::move(sink));
    state.sinks = std::move(changed);
}

void Debug::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto changed = std::make_shared<Sinks>(*state.sinks);
    // Erases every entry equal to the pointer, so a sink added twice is gone after one call; an
    // unknown sink changes nothing.
    std::erase(*changed, sink);
    state.sinks = std::move(changed);
}

void Debug::SetDefaultSinkEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

bool Debug::DefaultSinkEnabled() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.stderrEnabled;
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return "null exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string StackTrace(int skipFrames) {
    // The unwinder rather than backtrace(): sanitizers wrap backtrace() and add frames of their own.
    struct Frames {
        void* ips[64];
        int count = 0;
    } frames;
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* arg) {
            auto* f = static_cast<Frames*>(arg);
            // The buffer is full: a code other than _URC_NO_REASON ends the walk, so deeper frames
            // are dropped.
            if (f->count == static_cast<int>(std::size(f->ips))) return _URC_END_OF_STACK;
            f->ips[f->count++] = reinterpret_cast<void*>(_Unwind_GetIP(context));
            return _URC_NO_REASON;
        },
        &frames);
    // Returns one malloc'd block holding all the strings, hence the single free at the end; null
    // means failure and gives an empty trace.
    char** symbols = backtrace_symbols(frames.ips, frames.count);
    if (symbols == nullptr) return {};
    std::string text;
    // Frame 0 is StackTrace itself.
    for (int i = 1 + (skipFrames > 0 ? skipFrames : 0); i < frames.count; ++i) {
        text += "  at ";
        text += DescribeFrame(symbols[i]);
        text += '\n';
    }
    std::free(symbols);
    return text;
}

}  // namespace Engine
