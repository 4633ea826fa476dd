#pragma once

#include <typeinfo>

#include "Core/UI/ViewModel/PlaceholderViewModelProvider.h"

namespace Gameplay::Dungeons::UI {

// The lobby's dungeon tab; the dungeon screen comes with the dungeons subsystem.
class DefaultDungeonPopupViewModelProvider final : public Core::UI::ViewModel::PlaceholderViewModelProvider {
public:
    static constexpr const char* ViewId = "DungeonWindow";

    DefaultDungeonPopupViewModelProvider()
        : PlaceholderViewModelProvider(typeid(DefaultDungeonPopupViewModelProvider), ViewId,
                                       "the dungeon screen is not built: the dungeon tab is empty") {}
};

}  // namespace Gameplay::Dungeons::UI
