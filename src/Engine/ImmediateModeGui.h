#pragma once

// The engine's immediate-mode GUI pass: OnGUI is raised once per frame, after the late-update pass and
// before the end of the frame. The headless engine draws nothing itself; handlers draw into whatever
// renders. A handler that throws is logged and the frame goes on. Main thread.

#include "Engine/Event.h"

namespace Engine {

class ImmediateModeGui {
public:
    static Event<> OnGUI;
};

}  // namespace Engine
