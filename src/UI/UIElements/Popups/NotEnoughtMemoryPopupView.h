#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"

namespace UI::UIElements::Popups {

// The not-enough-storage popup (UI framework): the megabytes a download needs and those free now. Its view
// asks CheckSpace again when the application comes back (focus, resume); the popup closes, calling
// closeCallback once, when more megabytes are free than required.
class NotEnoughtMemoryPopupViewModel : public Core::UI::ViewModel::BaseViewModel {
public:
    NotEnoughtMemoryPopupViewModel(int spaceRequired, std::function<void()> closeCallback)
        : _spaceRequired(spaceRequired), _closeCallback(std::move(closeCallback)) {}

    int SpaceRequired() const { return _spaceRequired; }
    // Free megabytes of the device's storage.
    std::int64_t FreeSpace() const;
    // True when it closed (now or before).
    bool CheckSpace();

private:
    int _spaceRequired;
    std::function<void()> _closeCallback;
    bool _closed = false;
};

class NotEnoughtMemoryPopupView : public Core::UI::ViewModel::BaseView<NotEnoughtMemoryPopupViewModel> {};

}  // namespace UI::UIElements::Popups
