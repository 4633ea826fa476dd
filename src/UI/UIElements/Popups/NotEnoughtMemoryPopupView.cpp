/*
 * Reads the device's free megabytes and closes the popup the first time they exceed the
 * requirement; equal amounts keep it open.
 */
#include "UI/UIElements/Popups/NotEnoughtMemoryPopupView.h"

#include "Engine/StorageInfo.h"

namespace UI::UIElements::Popups {

std::int64_t NotEnoughtMemoryPopupViewModel::FreeSpace() const {
    return Engine::StorageInfo::FreeMegabytes();
}

bool NotEnoughtMemoryPopupViewModel::CheckSpace() {
    if (_closed) return true;
    if (FreeSpace() <= _spaceRequired) return false;
    // Set before the callback runs, so a CheckSpace made inside it returns early and cannot call
    // it twice.
    _closed = true;
    if (_closeCallback) _closeCallback();
    return true;
}

}  // namespace UI::UIElements::Popups
