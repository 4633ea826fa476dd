#include "Core/Flow/UIState.h"

namespace Core::Flow {

void UIState::OpenPanels() {
    // Copy: a Show hook may edit the list.
    const auto elements = uiElements;
    for (const auto& element : elements) {
        if (auto* e = element.Get()) e->Show();
    }
}

void UIState::ClosePanels() {
    const auto elements = uiElements;
    for (const auto& element : elements) {
        if (auto* e = element.Get()) e->Hide();
    }
}

}  // namespace Core::Flow
