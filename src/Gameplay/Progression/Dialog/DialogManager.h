#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Progression::Dialog {

// The dialogs and their global variables. A gameplay service registered by the
// gameplay initializer; the dialogs subsystem fills it.
class DialogManager : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    DialogManager() : Placeholder(typeid(DialogManager), "the dialogs are not built") {}
    void Initialize() {}
    // Plays the dialog dialogId of the group groupId for that location and completes dialogComplete (may
    // be null) when it ends, then runs callback (may be empty). Without dialogs it ends at once.
    virtual void ShowDialog(const std::string& /*groupId*/, const std::string& /*dialogId*/,
                            const std::string& /*backendLocationId*/,
                            std::shared_ptr<Tasks::TaskCompletionSource<void>> dialogComplete,
                            std::function<void()> callback) {
        if (dialogComplete) dialogComplete->TrySetResult();
        if (callback) callback();
    }
    // The global dialog variable equals comparedValue; a variable never set reads as 0 (no dialog sets one
    // yet).
    virtual bool CompareGlobalVariable(const std::string& /*variableId*/, std::int32_t comparedValue) const {
        return comparedValue == 0;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Progression::Dialog
