#pragma once

#include <typeinfo>

#include "Core/UI/ViewModel/PlaceholderViewModelProvider.h"

namespace Gameplay::Mail::UI {

// The lobby's mail tab; the mailbox screen comes with the mail subsystem's screens.
class DefaultMailPopupViewModelProvider final : public Core::UI::ViewModel::PlaceholderViewModelProvider {
public:
    static constexpr const char* ViewId = "MailPopupView";

    DefaultMailPopupViewModelProvider()
        : PlaceholderViewModelProvider(typeid(DefaultMailPopupViewModelProvider), ViewId,
                                       "the mailbox screen is not built: the mail tab is empty") {}
};

}  // namespace Gameplay::Mail::UI
