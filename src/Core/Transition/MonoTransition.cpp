/*
 * Keeps a transition blinking: each finished show or hide leads, after a short wait, to another
 * pass that checks visibility anew.
 */
#include "Core/Transition/MonoTransition.h"

#include <chrono>

#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::Transition {

namespace {

Tasks::Task<void> BlinkAgain(MonoTransition* transition, Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(10), token);
    transition->BlinkLoop();
}

}  // namespace

void MonoTransition::BlinkLoop() {
    if (IsVisible()) {
        Hide(true, [this] { InvokeBlinkLoop(); });
    } else {
        Show(true, [this] { InvokeBlinkLoop(); });
    }
}

// Without the wait in BlinkAgain, a Show or Hide that completes at once would recurse into
// BlinkLoop without end.
void MonoTransition::InvokeBlinkLoop() {
    BlinkAgain(this, DestroyCancellationToken()).Forget();
}

}  // namespace Core::Transition
