#pragma once

#include <thread>

namespace Engine {

// The thread that runs the frame loop. Until Set() is called, the first thread that asks (in practice the
// first one to log through Debug) is taken as the main thread.
class MainThread {
public:
    // Makes the calling thread the main thread (the Runtime calls it when it starts).
    static void Set();
    static bool IsMainThread();
    static std::thread::id Id();
    // Forgets the main thread, so that the next thread to ask becomes it (tests).
    static void Reset();
};

}  // namespace Engine
