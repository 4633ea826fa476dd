#pragma once

#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"

namespace Gameplay::Progression::Dialog {

// The dialogs and their global variables. A gameplay service registered by the
// gameplay initializer; the dialogs subsystem fills it.
class DialogManager : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    DialogManager() : Placeholder(typeid(DialogManager), "the dialogs are not built") {}
    void Initialize() {}
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Dialog
