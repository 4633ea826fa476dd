#pragma once

#include <cstdint>
#include <string>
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
    // The global dialog variable equals comparedValue; a variable never set reads as 0 (no dialog sets one
    // yet).
    virtual bool CompareGlobalVariable(const std::string& /*variableId*/, std::int32_t comparedValue) const {
        return comparedValue == 0;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Dialog
