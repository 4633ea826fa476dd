#pragma once

#include <typeinfo>

#include "Core/UI/ViewModel/PlaceholderViewModelProvider.h"

namespace Gameplay::Lobby::Profile::Providers {

// The lobby's profile tab; the player's own profile screen comes with the profile screens.
class DefaultProfilePopupViewModelProvider final : public Core::UI::ViewModel::PlaceholderViewModelProvider {
public:
    static constexpr const char* ViewId = "ProfilePopupView";

    DefaultProfilePopupViewModelProvider()
        : PlaceholderViewModelProvider(typeid(DefaultProfilePopupViewModelProvider), ViewId,
                                       "the profile screen is not built: the profile tab is empty") {}
};

}  // namespace Gameplay::Lobby::Profile::Providers
