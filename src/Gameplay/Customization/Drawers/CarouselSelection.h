#pragma once

// Where a carousel's selected item is among the item drawers of a collection.

#include <cstddef>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"

namespace Gameplay::Customization::Drawers {

// The position of the first item that is a TSelector whose model is selected; -1 when none is.
template <class TSelector>
int FirstSelectedIndex(const std::vector<Core::UI::Drawers::UIDrawer<>*>& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto* selector = dynamic_cast<TSelector*>(items[index]);
        auto entry = selector ? selector->Target() : nullptr;
        if (entry && entry->selected()) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace Gameplay::Customization::Drawers
