#pragma once

// The system clipboard. The headless engine keeps the copied text in memory for whatever front end
// shows it and for tests. Thread-safe.

#include <string>

namespace Engine {

class Clipboard {
public:
    static void SetText(std::string text);
    // The last text copied; empty when nothing was.
    static std::string Text();
    static void Reset();
};

}  // namespace Engine
