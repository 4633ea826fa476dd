#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Progression::Dialog {

// The dialogs and their global variables. A gameplay service registered by the
// gameplay initializer; the dialogs subsystem fills it.
class DialogManager : public ::Core::IDisposable {
public:
    void Initialize() {}
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Dialog
