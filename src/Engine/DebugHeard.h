#pragma once

namespace Engine {

// True when a logged line reaches anything (the stderr sink, another sink, or a listener of
// Debug::OnMessageReceived on the main thread): lines costly to make are made only then. Any thread.
bool DebugIsHeard();

}  // namespace Engine
