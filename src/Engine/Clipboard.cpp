/*
 * Keeps one string for the whole process behind a mutex. Text returns a copy, so callers never
 * hold a reference into the shared state.
 */
#include "Engine/Clipboard.h"

#include <mutex>

namespace Engine {

namespace {

struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

// Built on first call, so it is ready even during static initialisation.
ClipboardState& State() {
    static ClipboardState state;
    return state;
}

}  // namespace

void Clipboard::SetText(std::string text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.text = std::move(text);
}

std::string Clipboard::Text() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.text;
}

void Clipboard::Reset() {
    SetText({});
}

}  // namespace Engine
